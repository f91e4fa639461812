/*
 * Runs the ledger show, export and check commands in process and compares exit code, output and
 * error text with stored fixtures, literal texts and the loan tracker itself, driven by
 * keystrokes. Commands read through a function over an in-memory map, so a test decides what a
 * path holds or which error it gives. The first test ties the fixtures to the tracker by typing
 * each loan in and comparing bytes; later tests lean on those same files. Readers and tracker runs
 * are built afresh, so no state passes between tests.
 */
#include "cli/ledger_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../calc/cash_flow_fixtures.h"
#include "../tracker/rate_ledgers.h"
#include "../tracker/tracker_run.h"
#include "cli_test_support.h"
#include "engine/output/text_fields.h"
#include "engine/tracker/file_errors.h"
#include "engine/tracker/ledger_table.h"
#include "ledger_fixtures.h"

namespace {

using cli_test::Bytes;
using cli_test::CsvRecords;
using cli_test::Files;
using cli_test::FixtureBytes;
using cli_test::FixtureText;
using cli_test::LedgerFixture;
using cli_test::LedgerFixtures;
using cli_test::Lines;
using tracker_test::TrackerMenuRun;
using tracker_test::Typed;

cli::CliRun Ledger(const std::vector<std::string>& arguments, const cli::FileReader& files) {
  std::vector<std::string> command = {"ledger"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return cli::RunCli(command, files);
}

// Every fixture, by its file name.
cli::FileReader FixtureFiles() {
  std::map<std::string, Bytes> files;
  for (const LedgerFixture& fixture : LedgerFixtures()) {
    files[fixture.name + ".dat"] = FixtureBytes(fixture.name + ".dat");
  }
  return Files(files);
}

std::string Amount(double value) { return output::FixedText(value, 0, 2); }

// A CSV text without the last cell of each line (a cell without commas).
std::string WithoutLastColumn(const std::string& csv) {
  std::string text;
  // rfind finds the comma before the last cell, so 1,2,3 becomes 1,2. The heading line is cut too,
  // and a line without a comma stays whole.
  for (const std::string& line : Lines(csv)) text += line.substr(0, line.rfind(',')) + "\n";
  return text;
}

// The keys that create the fixture's ledger in QUIDQT's tracker, enter its
// payments and leave.
std::string TypedLedger(const LedgerFixture& fixture) {
  const tracker::LoanHeader& loan = fixture.ledger.header;
  // The prompts come in a fixed order: path, opening date, principal, payment, rate, number of
  // payments, method. The method is a single key, with no Enter after it.
  std::string keys = "{Alt-F3}LOAN.DAT{Enter}" + loan.dateOpened + "{Enter}" +
                     Typed(Amount(loan.principal) + "{Enter}") +
                     Typed(Amount(loan.scheduledPayment) + "{Enter}") +
                     Typed(Amount(loan.annualRate) + "{Enter}") +
                     Typed(std::to_string(loan.paymentCount) + "{Enter}") +
                     (loan.method == tracker::kFileMethodE ? "e" : "a");
  keys += "{Ctrl-F3}LOAN.DAT{Enter}";
  for (std::size_t k = 1; k < fixture.ledger.lines.size(); ++k) {
    const tracker::LedgerLine& line = fixture.ledger.lines[k];
    keys += "y" + line.date + "{Enter}" + Typed(Amount(line.amount) + "{Enter}");
  }
  return keys + "n";
}

// The fixtures are the files QUIDQT's loan tracker writes when their loans
// and payments are typed in.
TEST(LedgerFixtures, AreTheFilesTheTrackerWritesForThem) {
  for (const LedgerFixture& fixture : LedgerFixtures()) {
    // A new run for each fixture, since they are all typed in under the one name LOAN.DAT.
    TrackerMenuRun run;
    run.Start();
    run.machine.Keys(TypedLedger(fixture));
    EXPECT_EQ(run.Read("LOAN.DAT"), FixtureBytes(fixture.name + ".dat")) << fixture.name << "\n"
                                                                         << run.machine.Screen();
  }
}

// ledger show prints the rows of QUIDQT's ledger screen for the same file,
// every line of the ledger as the screen shows it when scrolled to.
TEST(LedgerShow, PrintsTheRowsOfTheLedgerScreen) {
  for (const LedgerFixture& fixture : LedgerFixtures()) {
    const std::string name = fixture.name + ".dat";
    const cli::CliRun show = Ledger({"show", name}, FixtureFiles());
    ASSERT_EQ(show.exitCode, cli::kSuccess) << show.err;
    EXPECT_EQ(show.err, "");
    const std::vector<std::string> shown = Lines(show.out);
    const std::size_t count = fixture.ledger.lines.size();
    // Eight lines of heading precede the ledger's own. A wrong count stops the test, as the loops
    // below index shown by it.
    ASSERT_EQ(shown.size(), 8 + count) << show.out;

    TrackerMenuRun run;
    run.Write("LOAN.DAT", FixtureBytes(name));
    run.Start();
    run.machine.Keys("{Ctrl-F3}LOAN.DAT{Enter}");
    // Screen rows are padded with blanks, so the trailing ones are cut. On a blank row
    // find_last_not_of gives npos, and npos + 1 wraps to 0, which erases it all.
    const auto row = [&](int r) {
      std::string text = run.machine.Row(r);
      return text.erase(text.find_last_not_of(' ') + 1);
    };
    // The title, the terms, the blank line and the headings of rows 1 to 8,
    // the true rate's row (which the screen has not) after the terms.
    EXPECT_EQ(shown[0], row(1)) << name;
    // Screen row 2 is not printed, so shown[1] and shown[2] are rows 3 and 4. The extra true rate
    // line uses up that offset, and shown[4] is row 5.
    for (std::size_t i = 1; i < 3; ++i) EXPECT_EQ(shown[i], row(static_cast<int>(i) + 2)) << name;
    EXPECT_TRUE(shown[3].starts_with(std::string(32, ' ') + "True Rate:  ")) << shown[3];
    for (std::size_t i = 4; i < 8; ++i) EXPECT_EQ(shown[i], row(static_cast<int>(i) + 1)) << name;
    // The screen shows the last six lines; Up shows one more above them.
    const std::size_t first = count > 6 ? count - 6 : 0;
    for (std::size_t k = first; k < count; ++k) {
      EXPECT_EQ(shown[8 + k], row(static_cast<int>(9 + k - first))) << name << " line " << k;
    }
    for (std::size_t k = first; k-- > 0;) {
      run.machine.Keys("{Up}");
      EXPECT_EQ(shown[8 + k], row(9)) << name << " line " << k;
    }
  }
}

TEST(LedgerExport, TheFixturesGiveTheirCsvAndJournal) {
  for (const LedgerFixture& fixture : LedgerFixtures()) {
    const std::string name = fixture.name + ".dat";
    const cli::CliRun csv = Ledger({"export", name, "--csv"}, FixtureFiles());
    EXPECT_EQ(csv.exitCode, cli::kSuccess) << csv.err;
    EXPECT_EQ(csv.out, FixtureText(fixture.name + ".csv")) << name;
    // show --csv is export --csv with one more column at the end, so cutting that column must give
    // the exported text exactly.
    EXPECT_EQ(WithoutLastColumn(Ledger({"show", name, "--csv"}, FixtureFiles()).out), csv.out)
        << name;
    const cli::CliRun journal = Ledger({"export", name, "--journal"}, FixtureFiles());
    EXPECT_EQ(journal.exitCode, cli::kSuccess) << journal.err;
    EXPECT_EQ(journal.out, FixtureText(fixture.name + ".journal")) << name;
  }
}

// The CSV's figures are the screen's to the cent, and each payment's
// interest and principal split its amount and add up to the balances.
TEST(LedgerExport, CsvFiguresAreTheScreensAndThePaymentsSplitThem) {
  // Whole cents compare exactly where doubles might not: 10.60 becomes 1060. stod throws on an
  // empty cell, so this is for cells that hold a number.
  const auto cents = [](const std::string& text) { return std::llround(std::stod(text) * 100); };
  for (const LedgerFixture& fixture : LedgerFixtures()) {
    const auto records =
        CsvRecords(Ledger({"export", fixture.name + ".dat", "--csv"}, FixtureFiles()).out);
    ASSERT_EQ(records.size(), fixture.ledger.lines.size()) << fixture.name;
    for (std::size_t k = 0; k < records.size(); ++k) {
      SCOPED_TRACE(fixture.name + " line " + std::to_string(k));
      const auto& record = records[k];
      // The row the screen shows, "$" and the money fields, commas dropped.
      std::string row = tracker::LedgerRowText(fixture.ledger.lines[k]);
      // stod stops at a thousands comma and would read 12,000.00 as 12.
      std::erase(row, ',');
      std::istringstream fields(row);
      std::string number, date, dollar, amount, before, after;
      // Extraction splits on blanks: number, date, then "$" before each of the three figures. The
      // signs are read just to step over them.
      fields >> number >> date >> dollar >> amount >> dollar >> before >> dollar >> after;
      EXPECT_EQ(record.at("number"), number);
      EXPECT_EQ(cents(record.at("amount")), cents(amount));
      EXPECT_EQ(cents(record.at("balance_before")), cents(before));
      EXPECT_EQ(cents(record.at("balance_after")), cents(after));
      // The opening line splits no payment, so both cells are empty. Leaving here keeps cents away
      // from empty text and k - 1 from wrapping below 0.
      if (k == 0) {
        EXPECT_EQ(record.at("interest"), "");
        EXPECT_EQ(record.at("principal"), "");
        continue;
      }
      const auto& previous = records[k - 1];
      // For worked_e's first payment: 1.00 + 9.60 = 10.60 paid, 100.00 - 9.60 = 90.40 left, and
      // 101.00 - 100.00 = 1.00 interest. The balance before a payment thus already includes its
      // interest.
      EXPECT_EQ(cents(record.at("interest")) + cents(record.at("principal")),
                cents(record.at("amount")));
      EXPECT_EQ(cents(previous.at("balance_after")) - cents(record.at("principal")),
                cents(record.at("balance_after")));
      EXPECT_EQ(cents(record.at("interest")),
                cents(record.at("balance_before")) - cents(previous.at("balance_after")));
    }
  }
}

TEST(LedgerShow, JsonHoldsTheTermsAndTheLines) {
  const cli::CliRun run = Ledger({"show", "worked_e.dat", "--json"}, FixtureFiles());
  EXPECT_EQ(run.exitCode, cli::kSuccess);
  EXPECT_EQ(
      run.out,
      "{\n"
      "  \"loan\": {\"date_opened\": \"1991-01-01\", \"principal\": 100.00, "
      "\"scheduled_payment\": 10.60, \"rate\": 12.00, \"true_rate\": 13.03341789, \"payments\": "
      "10, "
      "\"method\": \"E\"},\n"
      "  \"lines\": [\n"
      "    {\"number\": 0, \"date\": \"1991-01-01\", \"amount\": -100.00, \"interest\": null, "
      "\"principal\": null, \"balance_before\": 0.00, \"balance_after\": 100.00, "
      "\"scheduled_balance\": 100.00},\n"
      "    {\"number\": 1, \"date\": \"1991-02-01\", \"amount\": 10.60, \"interest\": 1.00, "
      "\"principal\": 9.60, \"balance_before\": 101.00, \"balance_after\": 90.40, "
      "\"scheduled_balance\": 90.00},\n"
      "    {\"number\": 2, \"date\": \"1991-03-01\", \"amount\": 10.60, \"interest\": 0.90, "
      "\"principal\": 9.70, \"balance_before\": 91.30, \"balance_after\": 80.70, "
      "\"scheduled_balance\": 80.00}\n"
      "  ]\n"
      "}\n");
}

// Beside the nominal rate, the true rate of the payments as made: in text
// under "Rate:" to 4 decimals, in JSON after the rate, in CSV on the last
// line; the spreadsheets' XIRR of the ledger's flows.
TEST(LedgerShow, GivesTheTrueRateBesideTheNominalRate) {
  std::map<std::string, Bytes> files;
  for (const tracker_test::RateLedger& fixture : tracker_test::RateLedgers()) {
    files[fixture.name + ".dat"] = tracker_test::FileOf(fixture.ledger);
  }
  int counted = 0;
  for (const calc_test::CashFlowCase& c : calc_test::CashFlowCases()) {
    if (c.kind != "ledger" || !c.name.starts_with("tracker/")) continue;
    ++counted;
    const std::string name = c.name.substr(c.name.rfind('/') + 1);
    SCOPED_TRACE(name);
    const cli::CliRun text = Ledger({"show", name}, Files(files));
    ASSERT_EQ(text.exitCode, cli::kSuccess) << text.err;
    EXPECT_EQ(Lines(text.out).at(3), std::string(32, ' ') +
                                         "True Rate:  " + output::FixedText(c.expected, 7, 4) +
                                         "%  XIRR of the payments made");
    const cli::CliRun json = Ledger({"show", name, "--json"}, Files(files));
    // The search text includes the nominal rate, 10.00 in each of these loans, so a hit also
    // proves that the true rate comes right after it.
    const std::string beside = "\"rate\": 10.00, \"true_rate\": ";
    const std::size_t at = json.out.find(beside);
    ASSERT_NE(at, std::string::npos) << json.out;
    // JSON gives eight decimals, so rounding alone can put the figure up to 5e-9 off.
    EXPECT_NEAR(std::stod(json.out.substr(at + beside.size())), c.expected, 5e-9);
    const auto records = CsvRecords(Ledger({"show", name, "--csv"}, Files(files)).out);
    ASSERT_GE(records.size(), 2u);
    for (std::size_t k = 0; k + 1 < records.size(); ++k) EXPECT_EQ(records[k].at("true_rate"), "");
    EXPECT_NEAR(std::stod(records.back().at("true_rate")), c.expected, 5e-9);
  }
  // Without this count, a change in the case names could leave the loop with nothing to test, and
  // it would still pass.
  EXPECT_EQ(counted, 3);
  EXPECT_EQ(Lines(Ledger({"show", "on_time.dat"}, Files(files)).out).at(3),
            "                                True Rate:  10.4771%  XIRR of the payments made");
}

// Where there is no true rate the text says why; JSON has null, CSV nothing.
TEST(LedgerShow, SaysWhyThereIsNoTrueRate) {
  const tracker::LoanHeader loan = tracker_test::CarLoan();
  const struct {
    const char* why;
    tracker::Ledger ledger;
  } cases[] = {
      {"no payment yet", tracker_test::LedgerOf(loan, {})},
      {"line 2's date is not on the calendar",
       tracker_test::LedgerOf(loan, {{"2-15-95", 258.14}, {"2-30-95", 258.14}})},
      {"no rate balances the payments", tracker_test::LedgerOf(loan, {{"1-15-95", 8000}})},
  };
  for (const auto& c : cases) {
    const cli::FileReader files = Files({{"LOAN.DAT", tracker_test::FileOf(c.ledger)}});
    const cli::CliRun text = Ledger({"show", "LOAN.DAT"}, files);
    EXPECT_EQ(text.exitCode, cli::kSuccess);
    EXPECT_EQ(Lines(text.out).at(3), std::string(32, ' ') + "True Rate:  none: " + c.why);
    EXPECT_NE(Ledger({"show", "LOAN.DAT", "--json"}, files).out.find("\"true_rate\": null"),
              std::string::npos);
    EXPECT_EQ(CsvRecords(Ledger({"show", "LOAN.DAT", "--csv"}, files).out).back().at("true_rate"),
              "");
  }
}

// A ledger of the given ledger file's bytes, as LOAN.DAT.
cli::FileReader Loan(const Bytes& bytes) { return Files({{"LOAN.DAT", bytes}}); }

TEST(LedgerFile, RefusesWhatQuidqtsOpenRefusesWithItsMessage) {
  // Three good ledgers with one change each, so that the refusal can come from nothing else: a
  // byte over the size limit, a wrong byte in the signature, and a last byte gone, which cuts the
  // opening line short.
  Bytes large = tracker_test::LedgerFile();
  large.resize(tracker::kImageSize + 1);
  Bytes noSignature = tracker_test::LedgerFile();
  noSignature[6] = 'X';
  Bytes noOpeningLine = tracker_test::LedgerFile();
  noOpeningLine.pop_back();
  const struct {
    std::string what;
    cli::FileReader files;
    std::string_view message;
  } cases[] = {
      {"missing", Files({}), tracker::OpenErrorText(pc::dos_error::kFileNotFound)},
      {"denied",
       [](const std::string&, std::size_t) {
         return cli::FileBytes{.error = pc::dos_error::kAccessDenied};
       },
       "ERROR:  File access denied."},
      {"one byte over 32K", Loan(large), tracker::kTooLargeText},
      {"no signature", Loan(noSignature), tracker::kNotLedgerText},
      {"no opening line", Loan(noOpeningLine), tracker::kNotLedgerText},
      {"empty", Loan({}), tracker::kNotLedgerText},
  };
  // Each file meets all five commands, so the refusal must not depend on the output format:
  // nothing printed, no output path, one error line naming the file.
  for (const auto& c : cases) {
    for (const std::vector<std::string>& command : {std::vector<std::string>{"show", "LOAN.DAT"},
                                                    {"show", "LOAN.DAT", "--json"},
                                                    {"export", "LOAN.DAT", "--csv"},
                                                    {"export", "LOAN.DAT", "--journal"},
                                                    {"check", "LOAN.DAT"}}) {
      const cli::CliRun run = Ledger(command, c.files);
      EXPECT_EQ(run.exitCode, cli::kBadValue) << c.what << " " << command[0];
      EXPECT_EQ(run.out, "") << c.what << " " << command[0];
      EXPECT_EQ(run.err, "quidqt-cli: LOAN.DAT: " + std::string(c.message) + "\n") << c.what;
      EXPECT_FALSE(run.outputPath) << c.what;
    }
  }
}

TEST(LedgerFile, ReadsNoMoreThanOneByteOverTheImageAndTakesAFullImage) {
  std::vector<std::size_t> limits;
  Bytes full = tracker_test::LedgerFile(2);
  full.resize(tracker::kImageSize);  // the lines counted, then stale bytes
  const cli::FileReader files = [&](const std::string&, std::size_t limit) {
    limits.push_back(limit);
    return cli::FileBytes{.bytes = full};
  };
  const cli::CliRun run = Ledger({"show", "LOAN.DAT", "--csv"}, files);
  EXPECT_EQ(run.exitCode, cli::kSuccess) << run.err;
  // The file counts two lines, so the bytes that fill it up to full size must not turn up as
  // records.
  EXPECT_EQ(CsvRecords(run.out).size(), 2u);
  // One entry means one read. Its limit is a byte above the largest image, enough to tell a full
  // file from one too long.
  EXPECT_EQ(limits, std::vector<std::size_t>{tracker::kImageSize + 1});
}

TEST(LedgerFile, ACountBeyondTheLinesHeldIsNotedAndTheLinesThereShown) {
  const cli::CliRun run =
      Ledger({"show", "LOAN.DAT", "--csv"}, Loan(tracker_test::LedgerFile(2, 5)));
  EXPECT_EQ(run.exitCode, cli::kSuccess);
  // The note goes to err and the exit code stays kSuccess, so out holds the CSV alone.
  EXPECT_EQ(run.err, "quidqt-cli: LOAN.DAT: the file counts 5 lines, of which 2 are read\n");
  EXPECT_EQ(CsvRecords(run.out).size(), 2u);
}

TEST(LedgerExport, NeedsOneFormatAndTheAccountsOnlyForTheJournal) {
  // The files named here exist, so the arguments are at fault: no format or two, journal accounts
  // with CSV, no file, a format given to check, or no subcommand. That is kUsageError, where an
  // unusable file gives kBadValue.
  for (const std::vector<std::string>& usage : {
           std::vector<std::string>{"export", "worked_a.dat"},
           {"export", "worked_a.dat", "--csv", "--journal"},
           {"export", "worked_a.dat", "--csv", "--account", "liabilities:car"},
           {"export", "worked_a.dat", "--csv", "--from", "assets:bank"},
           {"export", "--csv"},
           {"show"},
           {"show", "worked_a.dat", "--csv", "--json"},
           {"check", "worked_a.dat", "--csv"},
           {},
       }) {
    const cli::CliRun run = Ledger(usage, FixtureFiles());
    EXPECT_EQ(run.exitCode, cli::kUsageError) << testing::PrintToString(usage);
    EXPECT_EQ(run.out, "") << testing::PrintToString(usage);
    EXPECT_NE(run.err, "") << testing::PrintToString(usage);
  }
}

TEST(LedgerExport, OutputNamesTheFileToHoldTheText) {
  // RunCli writes no file here: it hands back the text in out and the path in outputPath, and the
  // writing is left to its caller.
  const cli::CliRun run =
      Ledger({"export", "worked_a.dat", "--journal", "--output", "loan.journal"}, FixtureFiles());
  EXPECT_EQ(run.exitCode, cli::kSuccess);
  EXPECT_EQ(run.outputPath, "loan.journal");
  EXPECT_EQ(run.out, FixtureText("worked_a.journal"));
  // An empty path is a bad value for an option show does take, while check takes no --output,
  // hence the two exit codes.
  const cli::CliRun empty = Ledger({"show", "worked_a.dat", "--output", ""}, FixtureFiles());
  EXPECT_EQ(empty.exitCode, cli::kBadValue);
  EXPECT_FALSE(empty.outputPath);
  // check prints a report, never a file.
  EXPECT_EQ(Ledger({"check", "worked_a.dat", "--output", "x"}, FixtureFiles()).exitCode,
            cli::kUsageError);
}

TEST(LedgerCommand, EverySubcommandHasItsHelp) {
  for (const std::string command : {"show", "export", "check"}) {
    // With no files and no FILE argument, help has to be answered before either is needed.
    const cli::CliRun run = Ledger({command, "--help"}, cli::NoFiles());
    EXPECT_EQ(run.exitCode, cli::kSuccess) << command;
    EXPECT_NE(run.out.find("Usage: quidqt-cli ledger " + command), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("FILE"), std::string::npos) << run.out;
  }
}

}  // namespace
