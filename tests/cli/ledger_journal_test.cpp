/*
 * Checks the journal that ledger export --journal makes of a ledger file: its account names, its
 * postings and what it must refuse. The command runs in process on bytes held in memory, through
 * Export, and its exit code, output and error text are compared. JournalReader goes further: it
 * writes each fixture's journal to a temporary directory, has hledger or ledger total the loan's
 * account, and compares those totals with the balances of the CSV export.
 */
#include "cli/ledger_journal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "cli_test_support.h"
#include "engine/output/text_fields.h"
#include "engine/tracker/real6.h"
#include "ledger_fixtures.h"
#include "shell_run.h"

namespace {

namespace fs = std::filesystem;
using cli_test::Bytes;
using cli_test::CsvRecords;
using cli_test::Files;
using cli_test::FixtureBytes;
using cli_test::LedgerFixture;
using cli_test::LedgerFixtures;
using cli_test::Lines;

// The bytes are served under the name LOAN.DAT without a file on disk. With no options the default
// accounts apply.
cli::CliRun Export(const Bytes& file, const std::vector<std::string>& options = {}) {
  std::vector<std::string> command = {"ledger", "export", "LOAN.DAT", "--journal"};
  command.insert(command.end(), options.begin(), options.end());
  return cli::RunCli(command, Files({{"LOAN.DAT", file}}));
}

TEST(LedgerJournal, AccountNamesAreThoseAJournalHolds) {
  const struct {
    std::string name;
    const char* problem;  // nullptr: a name it holds
  } cases[] = {
      {"liabilities:loan", nullptr},
      {"liabilities:car loan", nullptr},
      {"assets:bank:checking", nullptr},
      {"passif:prêt", nullptr},
      {"", "no account named"},
      {"assets:cash  $5", "two spaces would end the account name"},
      {"assets:\tcash", "an account name has no control characters"},
      {"assets:cash\n2000-01-01 x", "an account name has no control characters"},
      {" assets", "an account name neither starts nor ends with a space"},
      {"assets ", "an account name neither starts nor ends with a space"},
      {"assets;cash", "\";\" would start a comment"},
      {"(assets:cash)", "\"(\" would mark the posting"},
      {"[assets:cash]", "\"[\" would mark the posting"},
      {"* assets", "\"*\" would mark the posting"},
      {"!assets", "\"!\" would mark the posting"},
      {std::string(4000, 'a'), nullptr},  // a posting's line still fits ledger's 4,096 bytes
      {std::string(4001, 'a'), "an account name is at most 4,000 bytes long"},
  };
  for (const auto& c : cases) {
    const auto problem = cli::AccountNameProblem(c.name);
    if (c.problem == nullptr) {
      // The text after << is built only when the expectation fails, which is just when problem
      // holds something to dereference.
      EXPECT_FALSE(problem) << c.name << ": " << *problem;
    } else {
      EXPECT_EQ(problem, c.problem) << c.name;
    }
  }
}

TEST(LedgerJournal, TheAccountsGivenAreUsedAndABadOneRefused) {
  const Bytes file = FixtureBytes("worked_a.dat");
  const cli::CliRun run =
      Export(file, {"--account", "liabilities:car loan", "--from", "assets:checking"});
  ASSERT_EQ(run.exitCode, cli::kSuccess) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 5),
            (std::vector<std::string>{"1991-01-01 Loan opened",
                                      "    liabilities:car loan           $-100.00",
                                      "    equity:opening balances         $100.00"}));
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.begin() + 10),
            (std::vector<std::string>{"1991-02-01 Payment 1",
                                      "    liabilities:car loan              $9.60",
                                      "    expenses:interest                 $1.00",
                                      "    assets:checking                 $-10.60"}));

  // The last case gives only --account, yet its message names --from: the default of --from is
  // assets:cash, and a payment cannot come from the account it pays.
  const struct {
    std::vector<std::string> options;
    std::string message;
  } refused[] = {
      {{"--account", "loan  x"}, "--account \"loan  x\": two spaces would end the account name"},
      {{"--from", ""}, "--from \"\": no account named"},
      {{"--from", "expenses:interest"},
       "--from \"expenses:interest\": the journal keeps it for the interest"},
      {{"--account", "equity:opening balances"},
       "--account \"equity:opening balances\": the journal keeps it for the opening balance"},
      {{"--account", "assets:cash"}, "--from \"assets:cash\": the loan's own account"},
  };
  for (const auto& c : refused) {
    const cli::CliRun bad = Export(file, c.options);
    EXPECT_EQ(bad.exitCode, cli::kBadValue) << c.message;
    EXPECT_EQ(bad.out, "") << c.message;
    EXPECT_EQ(bad.err, "quidqt-cli: " + c.message + "\n");
  }
}

// A journal cannot hold a day the calendar does not have, nor an amount
// past what cents count; the CSV takes both.
TEST(LedgerJournal, RefusesWhatAJournalCannotHold) {
  Bytes february30 = FixtureBytes("car_loan.dat");
  const std::size_t line4 = tracker::kLineAreaStart + tracker::kLineSize * 4;
  // Only the day changes, from 29 to 30. The two bytes hold the years since 1980 times 512, the
  // month times 32 and the day, low byte first: 20 * 512 + 2 * 32 + 30 = 10334, stored as 0x5E
  // 0x28.
  february30[line4 + 4] = static_cast<std::uint8_t>(20 * 512 + 2 * 32 + 30);
  february30[line4 + 5] = static_cast<std::uint8_t>((20 * 512 + 2 * 32 + 30) >> 8);
  Bytes huge = FixtureBytes("worked_a.dat");
  const tracker::Real6 real = tracker::EncodeReal6(1e20);
  std::copy(real.begin(), real.end(), huge.begin() + tracker::kLineAreaStart + 30 + 6);
  const struct {
    Bytes file;
    std::string message;
  } cases[] = {
      {february30,
       "line 4 is dated 2-30-100, a day the calendar does not have; a journal cannot hold it"},
      {huge, "line 1 holds an amount too large to count in cents; a journal cannot hold it"},
  };
  for (const auto& c : cases) {
    const cli::CliRun run = Export(c.file);
    EXPECT_EQ(run.exitCode, cli::kBadValue);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quidqt-cli: LOAN.DAT: " + c.message + "\n");
    const cli::CliRun csv =
        cli::RunCli({"ledger", "export", "LOAN.DAT", "--csv"}, Files({{"LOAN.DAT", c.file}}));
    EXPECT_EQ(csv.exitCode, cli::kSuccess) << csv.err;
  }
  // The leading newline ties the 4 to the start of a record, so a number that ends in 4 cannot
  // match.
  EXPECT_NE(
      cli::RunCli({"ledger", "export", "LOAN.DAT", "--csv"}, Files({{"LOAN.DAT", february30}}))
          .out.find("\n4,2000-02-30,100.00,"),
      std::string::npos);
}

using cli_test::RunShell;

// The name goes to the shell unquoted, so it must be a plain word.
bool Installed(const std::string& program) {
  return RunShell("command -v " + program + " >/dev/null").exitCode == 0;
}

// Each fixture's journal, with the accounts given, in a directory of the
// test's own; the ledger's CSV records beside it.
class JournalReader : public cli_test::InTempDirectory {
 protected:
  // Uses EXPECT, since a fatal assertion needs a function that returns void. The stream is a
  // temporary, closed at the end of its statement, so the file is complete before a reader opens
  // it.
  std::string Journal(const LedgerFixture& fixture, const std::vector<std::string>& options) {
    const cli::CliRun run = Export(FixtureBytes(fixture.name + ".dat"), options);
    EXPECT_EQ(run.exitCode, cli::kSuccess) << run.err;
    const std::string path = (dir_ / (fixture.name + ".journal")).string();
    std::ofstream(path) << run.out;
    return path;
  }

  // The reader's running totals of the loan's account, one per transaction,
  // are the ledger's balances due after each line, to the cent.
  void ExpectLoanBalances(const std::string& program, const std::string& report) {
    const std::vector<std::string> options = {"--account", "liabilities:car loan", "--from",
                                              "assets:checking"};
    for (const std::vector<std::string>& accounts : {std::vector<std::string>{}, options}) {
      for (const LedgerFixture& fixture : LedgerFixtures()) {
        const std::string journal = Journal(fixture, accounts);
        // The inner quotes are for the shell: they keep the name with a space one argument.
        const std::string loan = accounts.empty() ? "liabilities:loan" : "'liabilities:car loan'";
        const cli_test::ShellRun run = RunShell(program + " -f " + cli_test::Quote(journal) + " " +
                                                report + " " + loan + " 2>&1");
        ASSERT_EQ(run.exitCode, 0) << program << " " << fixture.name << "\n" << run.out;
        const auto records =
            CsvRecords(cli::RunCli({"ledger", "export", "LOAN.DAT", "--csv"},
                                   Files({{"LOAN.DAT", FixtureBytes(fixture.name + ".dat")}}))
                           .out);
        std::vector<std::string> expected;
        for (const auto& record : records) {
          // A debt is negative in the journal and positive in the CSV, hence the minus: a balance
          // of 90.40 is expected as $-90.40.
          expected.push_back("$" + output::FixedText(-std::stod(record.at("balance_after")), 0, 2));
        }
        EXPECT_EQ(Totals(run.out), expected) << program << " " << fixture.name << "\n" << run.out;
      }
    }
  }

  // The last column of each line, its quotes taken off.
  static std::vector<std::string> Totals(const std::string& text) {
    std::vector<std::string> totals;
    for (std::string line : Lines(text)) {
      // For hledger's CSV this keeps the last field, so a total must hold no comma itself. A line
      // of ledger's output has no comma: find_last_of gives npos, npos + 1 is 0, and the whole
      // line stays.
      line = line.substr(line.find_last_of(",") + 1);
      std::erase(line, '"');
      // hledger's CSV starts with a row of column names, the last of them total.
      if (line != "total") totals.push_back(line);
    }
    return totals;
  }
};

TEST_F(JournalReader, HledgerReadsTheJournalAndItsLoanIsTheLedgersBalanceDue) {
  if (!Installed("hledger")) GTEST_SKIP() << "hledger is not installed (Debian package hledger)";
  ExpectLoanBalances("hledger", "register -O csv");
  for (const LedgerFixture& fixture : LedgerFixtures()) {
    const cli_test::ShellRun check =
        RunShell("hledger -f " + cli_test::Quote(Journal(fixture, {})) + " check 2>&1");
    EXPECT_EQ(check.exitCode, 0) << fixture.name << "\n" << check.out;
  }
}

TEST_F(JournalReader, LedgerReadsTheJournalAndItsLoanIsTheLedgersBalanceDue) {
  if (!Installed("ledger")) GTEST_SKIP() << "ledger is not installed (Debian package ledger)";
  // The single quotes keep the parentheses from the shell, and the doubled backslash leaves \n for
  // ledger to expand, which gives one total a line.
  ExpectLoanBalances("ledger", "register --format '%(display_total)\\n'");
}

}  // namespace
