// quidqt-cli ledger new, add, insert and delete against the loan tracker
// itself: the same answers give the same file, byte for byte, and the same
// refusals; the files are saved as the tracker saves them.
#include "cli/ledger_edit_command.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../tracker/tracker_run.h"
#include "cli/cli_app.h"
#include "cli_test_support.h"
#include "engine/tracker/backup_name.h"
#include "ledger_fixtures.h"
#include "pc/keys/dos_error.h"

namespace {

using cli_test::Bytes;
using tracker_test::TrackerMenuRun;
using tracker_test::Typed;

// Files kept in memory, written as the tracker saves: the file that was
// there copied to the backup first. A write fails with failure when set.
struct Directory {
  std::map<std::string, Bytes> files;
  // A DOS error code that every write returns until it is reset; reads take no notice of it.
  int failure = pc::dos_error::kNone;

  cli::CliHost Host() {
    // Both functions hold this, so a host must not outlive its Directory. Ledger makes a new one
    // for each command.
    return {.read = [this](const std::string& path,
                           std::size_t limit) { return cli_test::ReadFrom(files, path, limit); },
            .write =
                [this](const std::string& path, std::span<const std::uint8_t> bytes,
                       const std::string& backup) {
                  // Tested before anything changes, so a failed write leaves both the file and its
                  // backup as they were.
                  if (failure != pc::dos_error::kNone) return failure;
                  // No backup is made for a new file, without a backup name, or when that name is
                  // the file's own. The copy must come before the overwrite, or the backup would
                  // hold the new bytes.
                  if (files.contains(path) && !backup.empty() && backup != path) {
                    files[backup] = files[path];
                  }
                  files[path] = Bytes(bytes.begin(), bytes.end());
                  return pc::dos_error::kNone;
                }};
  }
  cli::CliRun Ledger(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "ledger");
    return cli::RunCli(arguments, Host());
  }
};

// One edit, as quidqt-cli's arguments after "ledger" and FILE, and as the
// keys that make it in the tracker's F3 menu.
struct Edit {
  std::vector<std::string> arguments;
  std::string keys;
};

// The edits of an existing ledger start with these keys and end with n, so the tracker opens the
// file again each time, as separate runs of the command do.
const std::string kOpen = "{Ctrl-F3}LOAN.DAT{Enter}";

// A date as typed at the tracker's date prompt, which takes no
// year-month-day: 1991-03-01 is typed 3-1-1991.
std::string TrackerDate(const std::string& date) {
  // Ten characters with a dash in fifth place mean year-month-day, and anything else passes
  // unchanged: 04/01/1991 is ten long too, but its fifth character is 1. stoi drops leading zeros.
  if (date.size() != 10 || date[4] != '-') return date;
  return std::to_string(std::stoi(date.substr(5, 2))) + "-" +
         std::to_string(std::stoi(date.substr(8, 2))) + "-" + date.substr(0, 4);
}

Edit New(const std::string& opened, const std::string& principal, const std::string& payment,
         const std::string& rate, const std::string& payments, const std::string& method) {
  // The same strings go to both sides, so each program reads a figure such as 12,000 for itself.
  // The date alone is rewritten for the tracker.
  return {{"new", "LOAN.DAT", "--opened", opened, "--principal", principal, "--payment", payment,
           "--rate", rate, "--payments", payments, "--method", method},
          "{Alt-F3}LOAN.DAT{Enter}" + TrackerDate(opened) + "{Enter}" +
              Typed(principal + "{Enter}") + Typed(payment + "{Enter}") + Typed(rate + "{Enter}") +
              Typed(payments + "{Enter}") + method};
}
Edit Add(const std::string& date, const std::string& amount) {
  return {{"add", "LOAN.DAT", "--date", date, "--amount", amount},
          kOpen + "y" + TrackerDate(date) + "{Enter}" + Typed(amount + "{Enter}") + "n"};
}
// The amount the tracker offers, taken with Enter.
Edit AddOffered(const std::string& date) {
  // The first Enter ends the date and the second accepts the amount; the command does the same
  // when --amount is left out.
  return {{"add", "LOAN.DAT", "--date", date}, kOpen + "y" + TrackerDate(date) + "{Enter}{Enter}n"};
}
Edit Insert(const std::string& above, const std::string& date, const std::string& amount) {
  // The line number is asked for first. The new line goes above the one named, which moves down by
  // one.
  return {{"insert", "LOAN.DAT", "--above", above, "--date", date, "--amount", amount},
          kOpen + "{Ins}" + above + "{Enter}" + TrackerDate(date) + "{Enter}" +
              Typed(amount + "{Enter}") + "n"};
}
Edit Delete(const std::string& line) {
  return {{"delete", "LOAN.DAT", "--line", line}, kOpen + "{Del}" + line + "{Enter}n"};
}

// The ledger file after each edit is the tracker's after the same keys, and
// passes ledger check; the backup is the file before the edit.
void ExpectTheTrackersFiles(const std::vector<Edit>& edits, const std::string& csv = "") {
  // One directory and one tracker serve the whole list, so each edit works on what the last one
  // left. A differing file therefore stops the test: later edits would start from unlike ledgers.
  Directory cli;
  cli.files["PAYMENTS.CSV"] = Bytes(csv.begin(), csv.end());
  TrackerMenuRun tracker;
  tracker.Start();
  for (const Edit& edit : edits) {
    // find, not operator[], which would add an empty LOAN.DAT, and new refuses a path that already
    // exists.
    const auto there = cli.files.find("LOAN.DAT");
    const Bytes before = there == cli.files.end() ? Bytes() : there->second;
    const cli::CliRun run = cli.Ledger(edit.arguments);
    ASSERT_EQ(run.exitCode, cli::kSuccess) << run.err;
    EXPECT_EQ(run.err, "");
    tracker.machine.Keys(edit.keys);
    ASSERT_EQ(cli.files["LOAN.DAT"], tracker.Read("LOAN.DAT")) << edit.arguments[0] << "\n"
                                                               << tracker.machine.Screen();
    // new has no earlier file to keep here, so the backup is compared only after the other edits.
    if (edit.arguments[0] != "new") {
      EXPECT_EQ(cli.files["LOAN.BAK"], before) << edit.arguments[0];
    }
    EXPECT_EQ(cli.Ledger({"check", "LOAN.DAT"}).out, "ok\n") << edit.arguments[0];
  }
}

TEST(LedgerEdits, MethodAGivesTheTrackersFileForTheSameAnswers) {
  ExpectTheTrackersFiles({
      New("1-1-91", "100", "10.60", "12", "10", "a"), Add("2-1-91", "10.60"),
      AddOffered("1991-03-01"), Add("04/01/1991", "25"), Insert("2", "2-15-91", "5"), Delete("1"),
      Insert("3", "3-15-91", "7.25"),
      Delete("4"),  // the last line: nothing after it to compute
  });
}

TEST(LedgerEdits, MethodEGivesTheTrackersFileForTheSameAnswers) {
  // After the insert the lines are 6-20, 7-1, 8-1 and 9-1, so Delete("3") takes out 8-1 from the
  // middle and the line after it has to be computed again. The last payment comes 32 years later.
  ExpectTheTrackersFiles({
      New("6-1-92", "12,000", "595", "9.5", "24", "e"),
      Add("7-1-92", "595"),
      AddOffered("8-1-92"),
      Add("9-1-92", "400"),
      Insert("1", "6-20-92", "100"),
      Delete("3"),
      AddOffered("2024-10-01"),
  });
}

// Many payments at once are the ledger screen's Y after Y; where the loan is
// paid by count the screen leaves, and the rest follow once it is opened
// again.
TEST(LedgerEdits, ACsvFileIsYAfterYAndOpenedAgainWherePaidByCount) {
  // One file with many variations: a byte order mark, CRLF ends, headings in mixed case, a quoted
  // comma, an empty line, three date forms, and amounts with a dollar sign, a minus or
  // parentheses. The keys below show that all the amounts count as positive payments.
  const std::string csv =
      "\xEF\xBB\xBF"
      "Posted,Description,AMOUNT\r\n"
      "04/09/1991,\"LOAN, PAYMENT\",\"($1,000.00)\"\r\n"
      "1991-02-01,Loan payment,-100.74\r\n"
      "\r\n"
      "03-17-91,Loan payment,$67.89\r\n";
  // The payments go in by date, not in the order of the rows: 2-1, 3-17, then 4-9, which is the
  // first row. The loan's count of 2 is reached after the second, so kOpen comes again before the
  // third.
  ExpectTheTrackersFiles(
      {New("1-1-91", "5,000", "123.45", "9.5", "2", "a"),
       {{"add", "LOAN.DAT", "--csv", "PAYMENTS.CSV", "--date-column", "posted"},
        kOpen + "y2-1-1991{Enter}" + Typed("100.74{Enter}") + "y03-17-91{Enter}" +
            Typed("67.89{Enter}") + kOpen + "y04/09/1991{Enter}" + Typed("1,000.00{Enter}") + "n"}},
      csv);
}

// What each edit refuses, with the tracker's messages; nothing is written.
TEST(LedgerEdits, RefuseWhatTheTrackerRefusesAndWriteNothing) {
  Directory dir;
  dir.files["LOAN.DAT"] = cli_test::FixtureBytes("worked_a.dat");  // lines 0-2, 10 payments
  // This backup exists, so the refusal to open it can come from its name alone.
  dir.files["LOAN.BAK"] = dir.files["LOAN.DAT"];
  // The opening line and 480 payments make 481 lines, the most a file holds.
  Bytes full = tracker_test::FileOf(
      tracker_test::LedgerOf(tracker_test::WorkedLoan(0, 480), tracker_test::MonthlyPayments(480)));
  dir.files["FULL.DAT"] = full;
  dir.files["LONG.DAT"] = full;
  // The count is two bytes, low byte first: 226 + 1 * 256 = 482.
  dir.files["LONG.DAT"][27] = 226;  // 482 lines
  dir.files["LONG.DAT"][28] = 1;
  // A line takes 30 bytes. A copy of the last is appended so that the file really holds the 482
  // lines it counts; otherwise it would be a file short of its count, which is a different case.
  const Bytes line(full.end() - 30, full.end());
  dir.files["LONG.DAT"].insert(dir.files["LONG.DAT"].end(), line.begin(), line.end());
  const std::map<std::string, Bytes> files = dir.files;

  const std::vector<std::string> worked = {"1-1-91", "--principal", "100", "--payment",
                                           "10.60",  "--rate",      "12",  "--payments",
                                           "10",     "--method",    "a"};
  const auto create = [&](const std::string& path) {
    std::vector<std::string> arguments = {"new", path, "--opened"};
    arguments.insert(arguments.end(), worked.begin(), worked.end());
    return arguments;
  };
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  const Case cases[] = {
      {{"add", "LOAN.BAK", "--date", "4-1-91"},
       "LOAN.BAK: Will not open Backup (*.BAK) file! Please rename extention (i.e. *.DAT,*.TXT)."},
      {create("NEW.bak"),
       "NEW.bak: Will not open Backup (*.BAK) file! Please rename extention (i.e. *.DAT,*.TXT)."},
      {create("LOAN.DAT"),
       "LOAN.DAT: WARNING:  Path \"LOAN.DAT\" already exists!  --overwrite replaces it, the file "
       "there kept as LOAN.BAK"},
      {{"add", "NONE.DAT", "--date", "4-1-91"}, "NONE.DAT: ERROR:  File not found."},
      {{"add", "LONG.DAT", "--date", "4-1-91"},
       "LONG.DAT: Read only:  the file has 482 lines, more than the 481 a ledger takes."},
      {{"delete", "LONG.DAT", "--line", "481"},
       "LONG.DAT: Read only:  the file has 482 lines, more than the 481 a ledger takes."},
      {{"add", "FULL.DAT", "--date", "4-1-131"},
       "FULL.DAT: Ledger full:  a file holds 481 lines at most."},
      {{"insert", "FULL.DAT", "--above", "2", "--date", "3-1-91", "--amount", "5"},
       "FULL.DAT: Ledger full:  a file holds 481 lines at most."},
      {{"insert", "LOAN.DAT", "--above", "3", "--date", "4-1-91", "--amount", "5"},
       "LOAN.DAT: Cannot insert above line 3"},
      {{"delete", "LOAN.DAT", "--line", "3"}, "LOAN.DAT: Cannot delete line 3"},
      {{"delete", "LOAN.DAT", "--line", "0"},
       "--line: 0 is not from 1 to 480, the lines a ledger can change (the opening line, 0, is "
       "never named)"},
      {{"insert", "LOAN.DAT", "--above", "481", "--date", "4-1-91", "--amount", "5"},
       "--above: 481 is not from 1 to 480, the lines a ledger can change (the opening line, 0, "
       "is never named)"},
      {{"delete", "LOAN.DAT", "--line", "40000"}, "--line: \"40000\" is not a whole number"},
      {{"delete", "LOAN.DAT", "--line", "1.5"}, "--line: \"1.5\" is not a whole number"},
      {{"add", "LOAN.DAT", "--date", "4-31-1900"},
       "--date: \"4-31-1900\" is no date: " + std::string(tracker::kDateRule) +
           "  Or year-month-day: 1991-03-05."},
      {{"add", "LOAN.DAT", "--date", "2-30-91"}, "--date: \"2-30-91\" is not on the calendar"},
      {{"add", "LOAN.DAT", "--date", "2-28-91"},
       "--date: \"2-28-91\" comes before line 2's 3-1-91, the last line"},
      {{"insert", "LOAN.DAT", "--above", "2", "--date", "1-15-91", "--amount", "5"},
       "--date: \"1-15-91\" comes before line 1's 2-1-91"},
      {{"insert", "LOAN.DAT", "--above", "2", "--date", "3-2-91", "--amount", "5"},
       "--date: \"3-2-91\" comes after line 2's 3-1-91, the line it goes above"},
      {{"add", "LOAN.DAT", "--date", "4-1-91", "--amount", "50,000.01"},
       "--amount: 50,000.01 is above 50,000. Please use a value between $0.00 and $50,000."},
      {{"add", "LOAN.DAT", "--date", "4-1-91", "--amount", "ten"},
       "--amount: \"ten\" is not a number"},
      {{"new", "E.DAT", "--opened", "1-1-91", "--principal", "0", "--payment", "1", "--rate", "1",
        "--payments", "1", "--method", "E"},
       "--principal: 0 is not above 0. Again, please..."},
  };
  for (const Case& c : cases) {
    const cli::CliRun run = dir.Ledger(c.arguments);
    EXPECT_EQ(run.exitCode, cli::kBadValue) << c.arguments[1];
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quidqt-cli: " + c.err + "\n");
    // Comparing the whole map catches a changed backup or a stray new file as well as a changed
    // ledger.
    EXPECT_EQ(dir.files, files) << c.arguments[0] << " " << c.arguments[1];
  }

  // The first payment is not offered: the opening line's amount is the loan.
  dir.files["NEW.DAT"] =
      tracker_test::FileOf(tracker_test::LedgerOf(tracker_test::WorkedLoan(0), {}));
  // An offered amount must pass the same limits as a typed one, so this ledger needs --amount for
  // its first payment.
  EXPECT_EQ(dir.Ledger({"add", "NEW.DAT", "--date", "2-1-91"}).err,
            "quidqt-cli: no --amount, and the amount offered, line 0's: -100.00 is not above 0. "
            "Please use a value between $0.00 and $50,000.\n");
}

TEST(LedgerEdits, ASaveThatFailsLeavesTheFileAsItWas) {
  Directory dir;
  dir.files["LOAN.DAT"] = cli_test::FixtureBytes("worked_a.dat");
  dir.failure = pc::dos_error::kDiskFull;
  const cli::CliRun run = dir.Ledger({"delete", "LOAN.DAT", "--line", "1"});
  EXPECT_EQ(run.exitCode, cli::kBadValue);
  EXPECT_EQ(run.err,
            "quidqt-cli: LOAN.DAT: ERROR:  Not saved, disk full. The ledger file on disk is as it "
            "was.\n");
  // A single entry shows that no backup was left behind either.
  EXPECT_EQ(dir.files.size(), 1u);
  EXPECT_EQ(dir.files["LOAN.DAT"], cli_test::FixtureBytes("worked_a.dat"));
}

// A file that counts more lines than it holds is edited and saved with the
// lines it holds, and says so.
TEST(LedgerEdits, AFileShortOfItsCountIsSavedWithTheLinesItHolds) {
  Directory dir;
  Bytes file = cli_test::FixtureBytes("worked_a.dat");  // lines 0-2
  file[27] = 5;                                         // the count
  dir.files["LOAN.DAT"] = file;
  const cli::CliRun run = dir.Ledger({"delete", "LOAN.DAT", "--line", "1"});
  ASSERT_EQ(run.exitCode, cli::kSuccess) << run.err;
  EXPECT_EQ(run.err,
            "quidqt-cli: LOAN.DAT: the file counts 5 lines, of which 3 are read; the file saved "
            "keeps those alone\n");
  // The backup is the old file byte for byte, its count of 5 included, while the saved file has
  // two lines left and passes check.
  EXPECT_EQ(dir.files["LOAN.BAK"], file);
  EXPECT_EQ(dir.Ledger({"check", "LOAN.DAT"}).out, "ok\n");
}

// An existing file replaced by a new ledger is kept as the backup.
TEST(LedgerEdits, OverwriteKeepsTheFileThereAsItsBackup) {
  Directory dir;
  dir.files["loan"] = cli_test::FixtureBytes("car_loan.dat");
  const cli::CliRun run =
      dir.Ledger({"new", "loan", "--opened", "1991-01-01", "--principal", "100", "--payment",
                  "10.60", "--rate", "12", "--payments", "10", "--method", "A", "--overwrite"});
  ASSERT_EQ(run.exitCode, cli::kSuccess) << run.err;
  EXPECT_EQ(dir.files["loan.BAK"], cli_test::FixtureBytes("car_loan.dat"));
  EXPECT_EQ(dir.files["loan"],
            tracker_test::FileOf(tracker_test::LedgerOf(tracker_test::WorkedLoan(0), {})));
  // new prints the ledger it made, ending with the opening line: the 100.00 lent stands as -100.00
  // and takes the balance from 0.00 to 100.00.
  EXPECT_EQ(cli_test::Lines(run.out).back(),
            "     0          1-1-91     $   -100.00     $          0.00      $        100.00");
}

// A bad row is told by its line; nothing is added.
TEST(LedgerEdits, ACsvFileWithABadRowAddsNothing) {
  Directory dir;
  dir.files["LOAN.DAT"] = cli_test::FixtureBytes("worked_a.dat");
  struct Case {
    std::string csv;
    std::vector<std::string> more;
    std::string err;
  };
  const Case cases[] = {
      {"date,amount\n4-1-91,10\n4-31-91,10\n5-1-91,0\n\n6-1-91\n",
       {},
       "quidqt-cli: P.CSV:3: date: \"4-31-91\" is not on the calendar\n"
       "quidqt-cli: P.CSV:4: amount: 0 is not above 0. Please use a value between $0.00 and "
       "$50,000.\n"
       "quidqt-cli: P.CSV:6: no amount\n"},
      {"Date,Amount\n2-1-91,10\n",
       {},
       "quidqt-cli: P.CSV:2: date: \"2-1-91\" comes before line 2's 3-1-91, the ledger's last "
       "line\n"},
      {"when,paid\n4-1-91,10\n",
       {"--amount-column", "paid"},
       "quidqt-cli: P.CSV:1: no column \"date\" among \"when\", \"paid\"\n"},
      {"date,amount\n", {}, "quidqt-cli: P.CSV:1: no payments under the header line\n"},
      {"date,amount\n4-1-91,\"10\n", {}, "quidqt-cli: P.CSV:2: a quoted field is not closed\n"},
  };
  for (const Case& c : cases) {
    dir.files["P.CSV"] = Bytes(c.csv.begin(), c.csv.end());
    std::vector<std::string> arguments = {"add", "LOAN.DAT", "--csv", "P.CSV"};
    arguments.insert(arguments.end(), c.more.begin(), c.more.end());
    const cli::CliRun run = dir.Ledger(arguments);
    EXPECT_EQ(run.exitCode, cli::kBadValue) << c.csv;
    EXPECT_EQ(run.err, c.err + "quidqt-cli: LOAN.DAT: nothing added\n") << c.csv;
    // LOAN.DAT and P.CSV alone: with no backup there, nothing was saved before the rows were
    // refused.
    EXPECT_EQ(dir.files.size(), 2u);
    EXPECT_EQ(dir.files["LOAN.DAT"], cli_test::FixtureBytes("worked_a.dat"));
  }

  // More rows than the ledger has room for: the first that has none.
  std::string rows = "date,amount\n";
  for (int k = 0; k < 479; ++k) rows += "4-1-91,1\n";
  dir.files["P.CSV"] = Bytes(rows.begin(), rows.end());
  EXPECT_EQ(dir.Ledger({"add", "LOAN.DAT", "--csv", "P.CSV"}).err,
            "quidqt-cli: P.CSV:480: Ledger full:  a file holds 481 lines at most.\n"
            "quidqt-cli: LOAN.DAT: nothing added\n");
}

}  // namespace
