#include "cli/cli_app.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_test_support.h"

namespace {

using cli_test::Cli;
using cli_test::Lines;
using Args = std::vector<std::string>;

const Args kLoan = {"calc", "payment", "--principal", "8000", "--rate", "10", "--payments", "60"};

Args Loan(const Args& more) {
  Args arguments = kLoan;
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

struct UsageCase {
  Args arguments;
  std::string problem;  // the first line of standard error
  std::string command;  // whose --help the second line names
};

// A usage error says, in the command it was found in, what was not
// understood or what is missing, and where the command's options are told.
TEST(CliApp, UsageErrorsSayWhatWasNotUnderstood) {
  const UsageCase cases[] = {
      {{"--bogus"}, "quidqt-cli: no such option: --bogus", ""},
      {{"nope"}, "quidqt-cli: no such command: nope (the commands are calc and ledger)", ""},
      {{"ledger", "nope"},
       "quidqt-cli: ledger: no such command: nope (the commands are show, export, check, new, add, "
       "insert and delete)",
       "ledger "},
      {{"calc", "--bogus"}, "quidqt-cli: calc: no such option: --bogus", "calc "},
      {{}, "quidqt-cli: a command is needed: calc or ledger", ""},
      {{"ledger"},
       "quidqt-cli: ledger: a command is needed: show, export, check, new, add, insert or delete",
       "ledger "},
      // A mistyped option is told rather than the one it left missing.
      {{"calc", "payment", "--principle", "8000", "--rate", "10", "--payments", "60"},
       "quidqt-cli: calc payment: no such option: --principle",
       "calc payment "},
      {Loan({"extra"}), "quidqt-cli: calc payment: not expected: extra", "calc payment "},
      {Loan({""}), "quidqt-cli: calc payment: not expected: \"\"", "calc payment "},
      {Loan({"-5"}), "quidqt-cli: calc payment: not expected: -5", "calc payment "},
      {Loan({"ledger", "show", "A.DAT"}), "quidqt-cli: calc payment: not expected: ledger",
       "calc payment "},
      {{"ledger", "show", "A.DAT", "B.DAT"},
       "quidqt-cli: ledger show: not expected: B.DAT",
       "ledger show "},
      {{"calc", "payment", "--rate", "10", "--payments", "60"},
       "quidqt-cli: calc payment: --principal is required",
       "calc payment "},
      {Loan({"--method", "X"}), "quidqt-cli: calc payment: --method: X not in {A,E}",
       "calc payment "},
      {Loan({"--csv", "--json"}), "quidqt-cli: calc payment: --csv excludes --json",
       "calc payment "},
  };
  for (const UsageCase& c : cases) {
    const cli::CliRun run = Cli(c.arguments);
    EXPECT_EQ(run.exit_code, cli::kUsageError) << c.problem;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              c.problem + "\nRun quidqt-cli " + c.command + "--help for more information.\n");
  }
}

// An unknown calculator is told with the names of those there are.
TEST(CliApp, AnUnknownCalculatorListsTheCalculators) {
  const cli::CliRun run = Cli({"calc", "nope"});
  EXPECT_EQ(run.exit_code, cli::kUsageError);
  const std::vector<std::string> lines = Lines(run.err);
  ASSERT_EQ(lines.size(), 2u) << run.err;
  EXPECT_TRUE(lines[0].starts_with(
      "quidqt-cli: calc: no such command: nope (the commands are payment, principal, payoff, "))
      << lines[0];
  EXPECT_TRUE(lines[0].ends_with(", how-long, rate, schedule, npv, irr, xnpv and xirr)")) << lines[0];
  EXPECT_EQ(lines[1], "Run quidqt-cli calc --help for more information.");
  EXPECT_NE(Cli({"calc"}).err.find("a command is needed: payment, principal, "), std::string::npos);
}

}  // namespace
