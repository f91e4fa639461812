#include "cli/cli_app.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_test_support.h"
#include "ledger_fixtures.h"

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
    EXPECT_EQ(run.exitCode, cli::kUsageError) << c.problem;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              c.problem + "\nRun quidqt-cli " + c.command + "--help for more information.\n");
  }
}

// An unknown calculator is told with the names of those there are.
// What a message repeats of a text the command line gave is cut to 80
// characters (never inside one), whatever the text's length.
TEST(CliApp, ARefusedTextOfAnyLengthIsRepeatedCut) {
  const std::string huge(131072, '7');
  const std::string cut = std::string(80, '7') + "...";
  std::string accented;
  for (int i = 0; i < 100; ++i) accented += "\xC3\xA9";  // é
  const std::string accentedCut = accented.substr(0, 160) + "...";
  const struct {
    Args arguments;
    std::string firstLine;
  } cases[] = {
      {{"calc", "payment", "--principal", "x" + huge, "--rate", "10", "--payments", "60"},
       "quidqt-cli: --principal: \"x" + cut.substr(1) + "\" is not a number"},
      {{"calc", "payment", "--principal", huge, "--rate", "10", "--payments", "60"},
       "quidqt-cli: --principal: " + cut + " is above 10,000,000"},
      {{"calc", "payment", "--principal", accented, "--rate", "10", "--payments", "60"},
       "quidqt-cli: --principal: \"" + accentedCut + "\" is not a number"},
      {Loan({huge}), "quidqt-cli: calc payment: not expected: " + cut},
      {Loan({"--method", huge}), "quidqt-cli: calc payment: --method: " + cut + " not in {A,E}"},
      {{"ledger", "show", huge}, "quidqt-cli: " + cut + ": ERROR:  File not found."},
      {{"ledger", "export", "L.DAT", "--journal", "--account", huge},
       "quidqt-cli: --account \"" + cut + "\": an account name is at most 4,000 bytes long"},
  };
  for (const auto& c : cases) {
    const cli::CliRun run = Cli(c.arguments);
    EXPECT_NE(run.exitCode, cli::kSuccess);
    const std::vector<std::string> lines = Lines(run.err);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], c.firstLine);
    EXPECT_LT(run.err.size(), 400u);
  }
}

TEST(CliApp, AnUnknownCalculatorListsTheCalculators) {
  const cli::CliRun run = Cli({"calc", "nope"});
  EXPECT_EQ(run.exitCode, cli::kUsageError);
  const std::vector<std::string> lines = Lines(run.err);
  ASSERT_EQ(lines.size(), 2u) << run.err;
  EXPECT_TRUE(lines[0].starts_with(
      "quidqt-cli: calc: no such command: nope (the commands are payment, principal, payoff, "))
      << lines[0];
  EXPECT_TRUE(lines[0].ends_with(", how-long, rate, schedule, npv, irr, xnpv and xirr)"))
      << lines[0];
  EXPECT_EQ(lines[1], "Run quidqt-cli calc --help for more information.");
  EXPECT_NE(Cli({"calc"}).err.find("a command is needed: payment, principal, "), std::string::npos);
}

// Built for a command line, the tree holds only the commands it names; it
// answers every command line as the whole tree does: the runs, the version,
// and through the whole tree the help and usage errors, also where a word
// names another command than the one the tree holds or none.
TEST(CliApp, TheCommandsNamedAnswerAsTheWholeTree) {
  const Args schedule = {"calc",   "schedule", "--principal", "8000",
                         "--rate", "10",       "--payments",  "6"};
  const Args cases[] = {
      {},
      {"--version"},
      {"--help"},
      {"calc"},
      {"calc", "--help"},
      {"ledger", "-h"},
      kLoan,
      Loan({"--json", "--method", "e"}),
      Loan({"--output", "LOAN.TXT"}),
      Loan({"--help"}),
      Loan({"--version"}),
      {"--version", "calc", "payment", "--principal"},
      // The version once the whole tree has found payment's option without
      // its value, but not in a tree that never read payment's options.
      {"--version", "calc", "bogus", "payment", "--principal"},
      {"--version", "calc", "bogus"},
      {"--version", "bogus", "calc"},
      {"calc", "bogus", "payment", "--principal", "8000", "--rate", "10", "--payments", "60"},
      {"calc", "-5", "payment", "--principal", "8000", "--rate", "10", "--payments", "60"},
      {"calc", "--", "payment", "--principal", "8000", "--rate", "10", "--payments", "60"},
      {"--", "calc", "payment", "--principal", "8000", "--rate", "10", "--payments", "60"},
      {"calc", "rate", "payment", "--principal", "8000", "--rate", "10", "--payments", "60"},
      {"calc", "payment", "payment", "--principal", "8000", "--rate", "10", "--payments", "60"},
      {"calc", "calc", "payment", "--principal", "8000", "--rate", "10", "--payments", "60"},
      {"ledger", "payment", "--principal", "8000", "--rate", "10", "--payments", "60"},
      {"payment", "--principal", "8000", "--rate", "10", "--payments", "60"},
      Loan({"rate"}),
      Loan({"ledger", "show", "car_loan.dat"}),
      schedule,
      {"calc", "rate", "--principal", "8000", "--payment", "170", "--payments", "60", "--csv"},
      {"calc", "npv", "--rate", "10", "--flows", "-1000,300,400,500"},
      {"calc", "xirr", "--flow", "2024-01-01:-1000", "--flow", "2024-06-30:1100"},
      {"ledger", "show", "car_loan.dat"},
      {"ledger", "show", "car_loan.dat", "--json"},
      {"ledger", "show", "check"},
      {"ledger", "show", "--", "check"},
      {"ledger", "check", "car_loan.dat"},
      {"ledger", "check", "show", "car_loan.dat"},
      {"ledger", "show", "check", "car_loan.dat"},
      {"ledger", "export", "car_loan.dat", "--journal", "--from", "assets:bank"},
      {"ledger", "add", "car_loan.dat", "--date", "9-15-100"},
      {"ledger", "delete", "car_loan.dat", "--line", "1", "show"},
  };
  const cli::CliHost host{
      .read = cli_test::Files({{"car_loan.dat", cli_test::FixtureBytes("car_loan.dat")}}),
      .write = [](const std::string&, std::span<const std::uint8_t>, const std::string&) {
        return 0;
      }};
  for (const Args& arguments : cases) {
    const cli::CliRun named = cli::RunCli(arguments, host, cli::CliTree::Named);
    const cli::CliRun whole = cli::RunCli(arguments, host, cli::CliTree::Whole);
    const std::string line = ::testing::PrintToString(arguments);
    EXPECT_EQ(named.exitCode, whole.exitCode) << line;
    EXPECT_EQ(named.out, whole.out) << line;
    EXPECT_EQ(named.err, whole.err) << line;
    EXPECT_EQ(named.outputPath, whole.outputPath) << line;
  }
}

}  // namespace
