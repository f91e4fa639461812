/*
 * Runs whole calc command lines through Cli and checks the CliRun that comes back: exit code,
 * standard output, error text and the output file's name. Tables of arguments cover good figures,
 * special cases, refused values and usage errors, and most loops put "calc" in front of the listed
 * arguments. Good runs leave the error text empty, and failed runs leave the output empty. The
 * last tests walk the calculator records, so the subcommands and options are held to the same list
 * of prompts the engine uses.
 */
#include "cli/calc_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/input_options.h"
#include "cli_test_support.h"
#include "engine/calc/calculator_records.h"

namespace {

using cli_test::Cli;
using cli_test::Lines;
using Args = std::vector<std::string>;

// One figure to look for in the last line of a run. Only a slice of the row is compared, so
// several cases can check different columns of the same command, as the payoff cases do at 26 and
// 64.
struct WorkedCase {
  const char* name;
  Args arguments;
  int column;  // 1-based in the row, as on the screen
  // Keeps its leading blanks, so the comparison checks the field's width and right alignment as
  // well as the digits.
  std::string shown;
};

// The worked examples of the screens' tests, with their figures in the same
// columns of the same row.
TEST(CalcCommand, WorkedExamplesToTheCentAsTheScreensShowThem) {
  // Several cases check each other. The payment 169.98, fed back to principal, gives 8,000.17 and
  // not 8,000.00, because a payment rounded to the cent no longer matches the exact loan; 726.14
  // gives 99,999.44 for the same reason. A payoff is the principal less what the payments have
  // repaid: 8000 - (24 * 169.98 - 1441.84) = 5362.32. With no rate the sums are plain: 1000 / 300
  // shows 3 payments, or 3 / 12 = 0.25 years, and 100000 / 1000 gives 100 withdrawals, or 100 / 12
  // = 8.33 years.
  const WorkedCase cases[] = {
      {"payment",
       {"payment", "--principal", "8000", "--rate", "10", "--payments", "60"},
       64,
       "        169.98"},
      {"payment E",
       {"payment", "--principal", "8,000", "--rate", "10", "--payments", "60", "--method", "E"},
       24,
       "      2,033.33"},
      {"principal",
       {"principal", "--payment", "169.98", "--rate", "10", "--payments", "60"},
       2,
       "      8,000.17"},
      {"payoff",
       {"payoff", "--principal", "8000", "--payments", "60", "--payment", "169.98",
        "--payments-made", "24"},
       26,
       "      1,441.84"},
      {"payoff amount",
       {"payoff", "--principal", "8000", "--payments", "60", "--payment", "169.98",
        "--payments-made", "24"},
       64,
       "      5,362.32"},
      {"payoff last payment",
       {"payoff", "--principal", "8000", "--payments", "60", "--payment", "169.98",
        "--payments-made", "59"},
       64,
       "        169.98"},
      {"term",
       {"term", "--principal", "8000", "--payment", "169.98", "--rate", "10"},
       49,
       "        60          5.00"},
      {"term no rate",
       {"term", "--principal", "1000", "--payment", "300", "--rate", "0"},
       49,
       "         3          0.25"},
      {"years",
       {"years", "--principal", "10000", "--future-value", "20000", "--rate", "10",
        "--compoundings", "1"},
       31,
       "            7.27"},
      {"present-value",
       {"present-value", "--future-value", "20015.97", "--years", "10", "--rate", "7",
        "--compoundings", "4"},
       1,
       "$     10,000.00"},
      {"maturity-value",
       {"maturity-value", "--principal", "10000", "--years", "10", "--rate", "7", "--compoundings",
        "4"},
       59,
       "     20,015.97"},
      {"maturity-value yearly",
       {"maturity-value", "--principal", "10000", "--years", "10", "--rate", "7.1859",
        "--compoundings", "1"},
       59,
       "     20,015.97"},
      {"deposit-maturity",
       {"deposit-maturity", "--deposit", "1000", "--years", "20", "--rate", "10",
        "--deposits-per-year", "2", "--compoundings", "4"},
       20,
       "    20.00      40   $ 40,000.00    $ 82,658.13   $122,658.13"},
      {"deposit-maturity no rate",
       {"deposit-maturity", "--deposit", "1000", "--years", "20", "--rate", "0",
        "--deposits-per-year", "2", "--compoundings", "4"},
       56,
       "      0.00   $ 40,000.00"},
      {"deposit-amount",
       {"deposit-amount", "--future-value", "122658.13", "--years", "20", "--rate", "10",
        "--deposits-per-year", "2", "--compoundings", "4"},
       1,
       "$  1,000.00"},
      {"withdrawal",
       {"withdrawal", "--principal", "100000", "--rate", "6", "--compoundings", "12",
        "--withdrawals-per-year", "12", "--years", "20"},
       1,
       "$    726.14"},
      {"principal-needed",
       {"principal-needed", "--withdrawal", "726.14", "--withdrawals-per-year", "12", "--rate", "6",
        "--compoundings", "12", "--years", "20"},
       40,
       "$ 99,999.44"},
      {"how-long",
       {"how-long", "--principal", "100000", "--withdrawal", "1000", "--withdrawals-per-year", "12",
        "--rate", "0", "--compoundings", "12"},
       20,
       "     8.33     100"},
  };
  for (const WorkedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Built afresh for each case, since the table is const and its entries leave out the command
    // word.
    Args arguments = {"calc"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const cli::CliRun run = Cli(arguments);
    EXPECT_EQ(run.exitCode, cli::kSuccess);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    // Stops the test here on empty output, because back() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    // The title and heading lines come first, so the figures are in the last line.
    const std::string& row = lines.back();
    // Must come before the substr calls: a start past the end throws, and a short row would be cut
    // without notice. The payment case needs 64 - 1 + 14 = 77 characters.
    ASSERT_GE(row.size(), c.column - 1 + c.shown.size()) << row;
    // The column counts from 1 and substr from 0, hence the 1 taken off; column 64 of the payment
    // row is the character just after its last dollar sign.
    EXPECT_EQ(row.substr(c.column - 1, c.shown.size()), c.shown) << row;
  }
}

// The title, the heading lines and the row, as on the screen.
TEST(CalcCommand, PlainTextIsTheScreenTable) {
  // No --method is given, so the A at the end of the row shows the default. The text is compared
  // whole, which also fixes the blanks between columns and the final line break.
  const cli::CliRun run =
      Cli({"calc", "payment", "--principal", "8,000", "--rate", "10", "--payments", "60"});
  EXPECT_EQ(run.out,
            "                       FIND LOAN PAYMENT (MONTHLY) AMOUNT\n"
            "                                                     # of\n"
            "Beginning Principle    Interest Paid      Rate     Payments       at:      Code\n"
            "-------------------   ---------------    ------    --------   -----------------\n"
            "$      8,000.00       $      2,198.58    10.00%          60   $        169.98 A\n");
  // Without --output there is no file to write and the text is for standard output.
  EXPECT_FALSE(run.outputPath.has_value());
}

TEST(CalcCommand, CsvAndJsonGiveTheTablesFiguresAsPlainNumbers) {
  // The lower-case e is accepted and comes out as E. Its figures can be checked by hand: interest
  // on a balance that falls in 60 equal steps is 8000 * 0.10 / 12 * 61 / 2 = 2033.33, and (8000 +
  // 2033.33) / 60 = 167.22.
  const Args payment = {"calc", "payment",    "--principal", "8000",     "--rate",
                        "10",   "--payments", "60",          "--method", "e"};
  // Each format gets its own copy of the arguments, because --csv and --json together are a usage
  // error.
  Args csv = payment;
  csv.push_back("--csv");
  EXPECT_EQ(Cli(csv).out,
            "principal,total_interest,rate,payments,payment,method\n"
            "8000.00,2033.33,10.00,60,167.22,E\n");
  Args json = payment;
  json.push_back("--json");
  EXPECT_EQ(Cli(json).out,
            "{\"principal\": 8000.00, \"total_interest\": 2033.33, \"rate\": 10.00, "
            "\"payments\": 60, \"payment\": 167.22, \"method\": \"E\"}\n");
  // These figures carry no dollar signs, percent signs or thousands commas, so 100,000 is written
  // 100000.00; a comma inside a number would split a CSV field. Counts such as the 100 withdrawals
  // have no decimals.
  EXPECT_EQ(Cli({"calc", "how-long", "--principal", "100000", "--withdrawal", "1000",
                 "--withdrawals-per-year", "12", "--rate", "0", "--compoundings", "12", "--csv"})
                .out,
            "withdrawal,rate,years,withdrawals,principal,total_interest,total_withdrawn\n"
            "1000.00,0.00,8.33,100,100000.00,0.00,100000.00\n");
  EXPECT_EQ(Cli({"calc", "payoff", "--principal", "8000", "--payments", "60", "--payment", "169.98",
                 "--payments-made", "24", "--json"})
                .out,
            "{\"principal\": 8000.00, \"interest_paid\": 1441.84, \"payments_made\": 24, "
            "\"payoff\": 5362.32}\n");
}

// Shared by the special cases and the refused values. The message leaves out the program's prefix
// and the final line break, which the loops add before comparing the whole error text.
struct RefusedCase {
  Args arguments;
  std::string message;  // after "quidqt-cli: "
};

// A special case is a bad value for the question asked: the screen's message
// on one line, exit code 1, nothing printed.
TEST(CalcCommand, SpecialCasesAreTheirMessageOnOneLine) {
  // In the first case a month's interest is 10000 * 12% / 12 = 100, so a payment of 100 never
  // lowers the loan and the least that does is a cent more, 100.01. In the second, 10000000 /
  // 0.000000000001 is 10^19 payments, far above the largest 32-bit int, and the count is still
  // written out in full. In the last, interest of 100000 * 6% / 12 = 500 a month outruns
  // withdrawals of 400.
  const RefusedCase cases[] = {
      {{"term", "--principal", "10000", "--payment", "100", "--rate", "12"},
       "Infinite Diversion... Minimum Payment:  $ 100.01"},
      {{"term", "--principal", "10000000", "--payment", "0.000000000001", "--rate", "0"},
       "Term exceeds 2147483647 payments... Payments needed:  10000000000000000000"},
      {{"years", "--principal", "10000", "--future-value", "20000", "--rate", "0", "--compoundings",
        "1"},
       "No change in Principle. Interest Rate = 0"},
      {{"maturity-value", "--principal", "10000000", "--years", "125", "--rate", "35",
        "--compoundings", "365"},
       "Maturity value equals or exceeds $1 billion."},
      {{"how-long", "--principal", "100000", "--withdrawal", "400", "--withdrawals-per-year", "12",
        "--rate", "6", "--compoundings", "12"},
       "Infinite Divergence... If these values are correct, your account cannot decrease "
       "significantly. Minimum Reasonable Withdrawl:  $ 513.99"},
  };
  for (const RefusedCase& c : cases) {
    Args arguments = {"calc"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const cli::CliRun run = Cli(arguments);
    EXPECT_EQ(run.exitCode, cli::kBadValue) << c.message;
    // Comparing the whole text proves that the message stays on one line and that nothing follows
    // it.
    EXPECT_EQ(run.err, "quidqt-cli: " + c.message + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(run.outputPath.has_value());
  }
}

// The prompts' number rules and limits, the option, the text and the limit
// passed named, then the prompt's remark (but not one that gives the maker's
// address); the first input refused in the prompts' order is told.
TEST(CalcCommand, ValuesAreRefusedAsThePromptsRefuseThem) {
  // Takes the values as text, so malformed numbers and the exact spelling reach the command; a
  // numeric parameter could not carry "5." or "1.2.3".
  const auto payment = [](std::string principal, std::string rate, std::string count) {
    return Args{"payment", "--principal", principal, "--rate", rate, "--payments", count};
  };
  // The messages repeat a value as it was typed: 10,000,000.01 keeps its commas and 0.0 its
  // decimal, and text that is no number is put in quotes. Limits are tried just past the edge,
  // such as 35.01 against 35 and 481 against 480. The count 65,537 would become 1 if cut to 16
  // bits, so its refusal shows that the full value is compared. The limit for --payments-made is
  // no constant but the value given to --payments, which the message therefore shows in brackets.
  const RefusedCase cases[] = {
      {payment("0", "10", "60"), "--principal: 0 is not above 0. Again, please..."},
      {payment("-5", "10", "60"), "--principal: -5 is not above 0. Again, please..."},
      {payment("10,000,000.01", "10", "60"), "--principal: 10,000,000.01 is above 10,000,000"},
      {payment("8000", "35.01", "60"),
       "--rate: 35.01 is above 35. Please choose a value less than 35%.  Again please..."},
      {payment("8000", "-1", "60"),
       "--rate: -1 is below 0. This rate is not logical!  Again please..."},
      {payment("8000", "10", "481"),
       "--payments: 481 is above 480. The payments will quite likely outlive you. Please try "
       "again...(less then 481)"},
      {payment("8000", "10", "65,537"),
       "--payments: 65,537 is above 480. The payments will quite likely outlive you. Please try "
       "again...(less then 481)"},
      {payment("8000", "10", "0"),
       "--payments: 0 is below 1. Who are you trying to kid?!?  Again..."},
      {payment("8000", "10", "5."), "--payments: \"5.\" is not a whole number"},
      {payment("1.2.3", "10", "60"), "--principal: \"1.2.3\" is not a number"},
      {payment("...", "10", "60"), "--principal: \"...\" is not a number"},
      {payment("", "10", "60"), "--principal: \"\" is not a number"},
      {payment("8000 ", "10", "60"), "--principal: \"8000 \" is not a number"},
      {payment("0", "99", "0"), "--principal: 0 is not above 0. Again, please..."},  // the first
      {{"payoff", "--principal", "8000", "--payments", "60", "--payment", "169.98",
        "--payments-made", "61"},
       "--payments-made: 61 is above --payments (60). Please be realistic..."},
      {{"payoff", "--principal", "8000", "--payments", "60", "--payment", "169.98",
        "--payments-made", "-1"},
       "--payments-made: -1 is below 0. Please be realistic..."},
      {{"principal", "--payment", "50000.01", "--rate", "10", "--payments", "60"},
       "--payment: 50000.01 is above 50,000. Please use a value between $0.00 and $50,000."},
      {{"present-value", "--future-value", "100000000.01", "--years", "10", "--rate", "7",
        "--compoundings", "4"},
       "--future-value: 100000000.01 is above 100,000,000"},
      {{"maturity-value", "--principal", "1000", "--years", "0", "--rate", "7", "--compoundings",
        "4"},
       "--years: 0 is not above 0. Why withdraw your money so soon...!"},
      {{"withdrawal", "--principal", "1000", "--rate", "6", "--compoundings", "12",
        "--withdrawals-per-year", "12", "--years", "125.01"},
       "--years: 125.01 is above 125. Please, use a value lower than 125."},
      {{"deposit-maturity", "--deposit", "1000", "--years", "20", "--rate", "10",
        "--deposits-per-year", "365.5", "--compoundings", "4"},
       "--deposits-per-year: 365.5 is above 365. Less than 365 please.  Once a day is surely "
       "enough!"},
      {{"how-long", "--principal", "1000", "--withdrawal", "10", "--withdrawals-per-year", "0",
        "--rate", "6", "--compoundings", "12"},
       "--withdrawals-per-year: 0 is not above 0. Planning on keeping it forever, are ye?!?"},
      {{"years", "--principal", "1000", "--future-value", "2000", "--rate", "6", "--compoundings",
        "0.0"},
       "--compoundings: 0.0 is not above 0. I'd find another bank if I were you!"},
  };
  for (const RefusedCase& c : cases) {
    Args arguments = {"calc"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const cli::CliRun run = Cli(arguments);
    // A refused value ends with the same exit code as a special case, not with the usage error's
    // code, because the command line itself is well formed.
    EXPECT_EQ(run.exitCode, cli::kBadValue) << c.message;
    EXPECT_EQ(run.err, "quidqt-cli: " + c.message + "\n");
    EXPECT_EQ(run.out, "");
  }
}

// The other side of the refusals: a limit belongs to the range it closes, so 480 payments pass
// where 481 fail, and 60 payments made out of 60 are accepted.
TEST(CalcCommand, ValuesAtTheLimitsAreTaken) {
  // The smallest loan has a rate of 0 and one payment, which a formula that divides by the rate
  // could not handle. The number rules are tried as well: .5 needs no leading zero, and a comma is
  // accepted even where it marks no thousands, as in 1,2. Frequencies below one a year, 0.5 and
  // 0.25, are valid too.
  const Args cases[] = {
      {"payment", "--principal", "10,000,000", "--rate", "35", "--payments", "480"},
      {"payment", "--principal", "0.01", "--rate", "0", "--payments", "1"},
      {"payment", "--principal", "1,000", "--rate", ".5", "--payments", "1,2"},
      {"payoff", "--principal", "8000", "--payments", "60", "--payment", "50000", "--payments-made",
       "60"},
      {"years", "--principal", "1000", "--future-value", "100,000,000", "--rate", "6",
       "--compoundings", "0.5"},
      {"withdrawal", "--principal", "1000", "--rate", "6", "--compoundings", "365",
       "--withdrawals-per-year", "0.25", "--years", "125"},
  };
  for (const Args& c : cases) {
    Args arguments = {"calc"};
    arguments.insert(arguments.end(), c.begin(), c.end());
    const cli::CliRun run = Cli(arguments);
    // Names the subcommand and adds the error text, so a failure tells which limit was refused and
    // why.
    EXPECT_EQ(run.exitCode, cli::kSuccess) << c[0] << " " << run.err;
    EXPECT_EQ(run.err, "");
  }
}

TEST(CalcCommand, UsageErrorsEndWithCodeTwo) {
  // These lists hold the whole command line, "calc" included, since some of them test a missing or
  // unknown command. The others leave out a needed option, give one twice, combine two formats,
  // add a stray word, or use an option or method that the subcommand does not have.
  const Args cases[] = {
      {},
      {"calc"},
      {"calc", "mortgage"},
      {"ledger"},
      {"calc", "payment", "--principal", "8000", "--rate", "10"},
      {"calc", "payment", "--principal", "8000", "--rate", "10", "--payments", "60", "--method",
       "X"},
      {"calc", "payment", "--principal", "8000", "--rate", "10", "--payments", "60", "--csv",
       "--json"},
      {"calc", "payment", "--principal", "8000", "--rate", "10", "--payments", "60", "--rate",
       "11"},
      {"calc", "payment", "--principal", "8000", "--rate", "10", "--payments", "60", "extra"},
      {"calc", "payoff", "--principal", "8000", "--payments", "60", "--payment", "169.98",
       "--payments-made", "24", "--method", "A"},  // the payoff has no method
      {"calc", "years", "--principal", "1000", "--future-value", "2000", "--rate", "6",
       "--compoundings", "1", "--payments", "60"},
  };
  for (const Args& c : cases) {
    const cli::CliRun run = Cli(c);
    // Joined only to label a failure; the command gets the separate arguments.
    std::string line;
    for (const std::string& argument : c) line += argument + " ";
    EXPECT_EQ(run.exitCode, cli::kUsageError) << line;
    EXPECT_TRUE(run.err.starts_with("quidqt-cli: ")) << run.err;
    EXPECT_TRUE(run.err.ends_with(" --help for more information.\n")) << run.err;
    // The two lines are the reason and the pointer to --help. A bad value, by contrast, gets one
    // line and no pointer.
    EXPECT_EQ(Lines(run.err).size(), 2u) << run.err;
    EXPECT_EQ(run.out, "") << line;
  }
}

// Each calculator of the records has its subcommand with an option for each
// of its prompts and its --help.
TEST(CalcCommand, EveryCalculatorByItsNameWithItsPromptsAsOptions) {
  int calculators = 0;
  for (const calc::CalculatorRecord& record : calc::CalculatorRecords()) {
    // A record with no calculate function is passed over here and not counted.
    if (record.calculate == nullptr) continue;
    ++calculators;
    const std::string name(record.name);
    SCOPED_TRACE(name);
    const cli::CliRun help = Cli({"calc", name, "--help"});
    EXPECT_EQ(help.exitCode, cli::kSuccess);
    EXPECT_NE(help.out.find("Usage: quidqt-cli calc " + name + " [OPTIONS]"), std::string::npos)
        << help.out;
    Args arguments = {"calc", name};
    // The options come from the record's own prompts, so a prompt added there without a matching
    // option in the command fails this test.
    for (const calc::CalcInput input : record.prompts) {
      const std::string option(cli::OptionName(input));
      // REQUIRED in the help text shows that the option is mandatory, in line with the usage error
      // for a payment without --payments.
      EXPECT_NE(help.out.find(option + " NUMBER REQUIRED"), std::string::npos) << option;
      arguments.insert(arguments.end(), {option, "1"});  // inside every prompt's limits
    }
    // Run only after the loop has added an option for each prompt, since leaving one out would be
    // a usage error.
    EXPECT_EQ(Cli(arguments).exitCode, cli::kSuccess);
  }
  // Guards the loop above: records that are skipped or lost would otherwise let it pass with
  // little or nothing checked. Update the number when a calculator is added or removed.
  EXPECT_EQ(calculators, 12);
  // The help of the program, of calc itself, and of rate and schedule is asked for by name, apart
  // from the walk through the records.
  for (const Args& help : {Args{"--help"}, Args{"calc", "--help"}, Args{"calc", "rate", "--help"},
                           Args{"calc", "schedule", "--help"}}) {
    const cli::CliRun run = Cli(help);
    EXPECT_EQ(run.exitCode, cli::kSuccess) << help.size();
    EXPECT_NE(run.out.find("Usage: quidqt-cli"), std::string::npos);
  }
  EXPECT_EQ(Cli({"--version"}).out, "QUIDQUOTIENT 3.10\n");
}

// The run puts the text in out and the file's name in outputPath; the two are checked separately,
// and the text is the same whether or not a file is named.
TEST(CalcCommand, OutputNamesTheFileToHoldThePrintedText) {
  const cli::CliRun run = Cli({"calc", "payment", "--principal", "8000", "--rate", "10",
                               "--payments", "60", "--csv", "--output", "loan.csv"});
  EXPECT_EQ(run.exitCode, cli::kSuccess);
  // Has to stop the test when there is no name, because the next line dereferences the optional.
  ASSERT_TRUE(run.outputPath.has_value());
  EXPECT_EQ(*run.outputPath, "loan.csv");
  EXPECT_EQ(run.out,
            "principal,total_interest,rate,payments,payment,method\n"
            "8000.00,2198.58,10.00,60,169.98,A\n");
  // The file is named correctly but the principal is refused, so the run must not hand back a path
  // that would lead to a file with no figures.
  const cli::CliRun refused = Cli({"calc", "payment", "--principal", "0", "--rate", "10",
                                   "--payments", "60", "--output", "loan.txt"});
  EXPECT_EQ(refused.exitCode, cli::kBadValue);
  EXPECT_FALSE(refused.outputPath.has_value());  // nothing to write
  const cli::CliRun standard = Cli({"calc", "payment", "--principal", "8000", "--rate", "10",
                                    "--payments", "60", "--csv", "--output", "-"});
  EXPECT_EQ(standard.exitCode, cli::kSuccess);
  EXPECT_FALSE(standard.outputPath.has_value());  // - is standard output
  // Compared with the first run's text, which shows that the destination has no effect on the CSV
  // itself.
  EXPECT_EQ(standard.out, run.out);
  const cli::CliRun unnamed = Cli({"calc", "payment", "--principal", "8000", "--rate", "10",
                                   "--payments", "60", "--output", ""});
  EXPECT_EQ(unnamed.exitCode, cli::kBadValue);
  EXPECT_EQ(unnamed.err, "quidqt-cli: --output \"\": no file named\n");
  EXPECT_EQ(unnamed.out, "");
}

}  // namespace
