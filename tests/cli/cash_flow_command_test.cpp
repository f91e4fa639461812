/*
 * Checks the calc subcommands npv, irr, xnpv and xirr by running full command lines and comparing
 * text, CSV and JSON output or the error line. Flows come as plain lists for equal periods, as
 * dated options, or from CSV files handed over through a file reader. Calc puts the command word
 * in front and calls cli::RunCli, and the tests read its exit code, output and error text.
 * Expected figures are written in the tests or taken from the shared cash flow fixtures.
 */
#include "cli/cash_flow_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "../calc/cash_flow_fixtures.h"
#include "cli_test_support.h"
#include "engine/output/text_fields.h"
#include "ledger_fixtures.h"

namespace {

using cli_test::Bytes;
using cli_test::CsvRecords;
using cli_test::Files;
using cli_test::With;
using Args = std::vector<std::string>;

// Takes the arguments by value because it inserts "calc" into them, so the callers' const lists
// stay as they are. Tests that read a CSV file pass their own reader; the others rely on the
// default.
cli::CliRun Calc(Args arguments, const cli::FileReader& files = cli::NoFiles()) {
  arguments.insert(arguments.begin(), "calc");
  return cli::RunCli(arguments, files);
}

Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The dates are spelled three ways on purpose, as yyyy-mm-dd, m/d/yy and m-d-yyyy, and the first
// amount has a thousands comma. A colon parts the date from the amount.
const Args kWorkbook = {"--flow", "2008-01-01:-10,000", "--flow", "3/1/08:2750",
                        "--flow", "10-30-2008:4250",    "--flow", "2009-02-15:3250",
                        "--flow", "2009-04-01:2750"};

// The spreadsheets' own examples in plain text, CSV and JSON.
TEST(CashFlowCommand, PrintsTheFiguresInTextCsvAndJson) {
  // Period 0 is not discounted, so a single flow of -100 at 10% is worth -100.00. A repeated
  // --flows adds to the list: -40000 and then 8000,9200 make 3 flows. In the last case the later
  // flow is given first and sets the valuation date, while the range is still shown in date order.
  // The year 2020 has 366 days, so 110 - 100 * 1.1^(366/365) gives -0.03 and not 0.
  const struct {
    Args arguments;
    std::string out;
  } cases[] = {
      {{"npv", "--rate", "8", "--flows", "-40000,8000,9200,10000,12000,14500"},
       "Flows:              6, periods 0 to 5\n"
       "Rate:               8.00% a period\n"
       "Net present value:  $1922.06\n"},
      {{"npv", "--rate", "8.125", "--flows", "-40000", "--flows", "8000,9200", "--csv"},
       "rate,flows,npv\n8.125,3,-24731.87\n"},
      {{"npv", "--rate", "10", "--flows", "-100", "--json"},
       "{\"rate\": 10.00, \"flows\": 1, \"npv\": -100.00}\n"},
      {{"irr", "--flows", "-70000,12000,15000,18000,21000,26000"},
       "Flows:              6, periods 0 to 5\n"
       "Internal rate:      8.663095% a period\n"},
      {{"irr", "--flows", "-70000,12000,15000", "--guess", "-10", "--csv"},
       "flows,irr\n3,-44.35069413\n"},
      {With({"xnpv", "--rate", "9"}, kWorkbook),
       "Flows:              5, 2008-01-01 to 2009-04-01\n"
       "Rate:               9.00% a year\n"
       "Net present value:  $2086.65 on 2008-01-01\n"},
      {With({"xnpv", "--rate", "9", "--json"}, kWorkbook),
       "{\"rate\": 9.00, \"flows\": 5, \"date\": \"2008-01-01\", \"xnpv\": 2086.65}\n"},
      {With({"xirr"}, kWorkbook),
       "Flows:              5, 2008-01-01 to 2009-04-01\n"
       "Internal rate:      37.336253% a year\n"},
      {With({"xirr", "--csv"}, kWorkbook), "flows,xirr\n5,37.33625335\n"},
      // Valued on the first flow's date, whatever the order.
      {{"xnpv", "--rate", "10", "--flow", "2021-01-01:110", "--flow", "2020-01-01:-100"},
       "Flows:              2, 2020-01-01 to 2021-01-01\n"
       "Rate:               10.00% a year\n"
       "Net present value:  -$0.03 on 2021-01-01\n"},
  };
  for (const auto& c : cases) {
    const cli::CliRun run = Calc(c.arguments);
    EXPECT_EQ(run.exitCode, cli::kSuccess) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, c.out) << c.arguments[0];
  }
}

// Through the command line as through the engine, the figures agree with
// the spreadsheet library's to the decimals printed: the rates to 1e-7.
TEST(CashFlowCommand, AgreesWithTheSpreadsheetFunctions) {
  for (const calc_test::CashFlowCase& c : calc_test::CashFlowCases()) {
    // This kind has no calc subcommand to run here.
    if (c.kind == "ledger") continue;
    SCOPED_TRACE(c.kind + " " + c.name);
    Args arguments = {c.kind, "--csv"};
    // The fixtures hold rates as fractions and the options take percentages, so 0.08 has to be
    // passed as 8.
    const std::string given = output::FixedText(c.given * 100, 0, 10);
    // The given number is the discount rate for npv and xnpv, but the starting guess for irr and
    // xirr.
    arguments.insert(arguments.end(), {c.kind.ends_with("npv") ? "--rate" : "--guess", given});
    for (const std::string& dated : c.datedTexts)
      arguments.insert(arguments.end(), {"--flow", dated});
    std::string flows;
    for (const double flow : c.flows)
      flows += (flows.empty() ? "" : ",") + output::FixedText(flow, 0, 2);
    // Added only when there are plain flows; the dated ones have already gone in as --flow
    // options.
    if (!c.flows.empty()) arguments.insert(arguments.end(), {"--flows", flows});
    const cli::CliRun run = Calc(arguments);
    ASSERT_EQ(run.exitCode, cli::kSuccess) << run.err;
    const auto records = CsvRecords(run.out);
    ASSERT_EQ(records.size(), 1u);
    const double printed = std::stod(records[0].at(c.kind));
    if (c.kind.ends_with("npv")) {
      // The output is rounded to cents, which alone can move it by 0.005. The second part grows
      // with the amount, since a double holds large values less finely: for 1,000,000 it adds
      // 0.001.
      EXPECT_NEAR(printed, c.expected, 0.005 + 1e-9 * std::fabs(c.expected));
    } else {
      // Turns the printed percentage back into the fixture's fraction before comparing.
      EXPECT_NEAR(printed / 100, c.expected, calc_test::Tolerance(c.expected));
    }
  }
}

// The guess picks between the rates that fit: -100, 230, -132 is 0 at 10 %
// and 20 %.
TEST(CashFlowCommand, TheGuessPicksTheRate) {
  // Returns the printed text, so the eight decimals are compared exactly. Both rates can be
  // checked by hand: 230 / 1.1 - 132 / 1.21 = 209.09 - 109.09 = 100, and 230 / 1.2 - 132 / 1.44 =
  // 191.67 - 91.67 = 100. If a run prints no record, at() throws and the test fails.
  const auto irr = [](const std::string& guess) {
    Args arguments = {"irr", "--flows", "-100,230,-132", "--csv"};
    if (!guess.empty()) arguments.insert(arguments.end(), {"--guess", guess});
    return CsvRecords(Calc(arguments).out).at(0).at("irr");
  };
  EXPECT_EQ(irr(""), "10.00000000");
  EXPECT_EQ(irr("5"), "10.00000000");
  EXPECT_EQ(irr("30"), "20.00000000");
}

// --flows-csv reads the flows from a file: the spreadsheets' example as a
// CSV file gives what its --flow options give.
TEST(CashFlowCommand, ReadsDatedFlowsFromACsvFile) {
  // The first file repeats the flows of kWorkbook, with the amount that has a comma in quotes so
  // that it stays one field. The last is 1,048,577 bytes, one more than the limit.
  const cli::FileReader files = Files({
      {"flows.csv", BytesOf("Date,Amount\n2008-01-01,\"-10,000.00\"\n3/1/08,2750\n10-30-2008,"
                            "4250\n2009-02-15,3250\n2009-04-01,2750\n")},
      {"empty.csv", BytesOf("date,amount\n")},
      {"bad.csv", BytesOf("date,amount\n2008-01-01,-10000\n2008-02-30,5\n")},
      {"large.csv", Bytes((1 << 20) + 1, '\n')},
  });
  for (const std::string command : {"xnpv", "xirr"}) {
    Args given = {command};
    // The rate is needed by xnpv alone; xirr is the one that looks for it.
    if (command == "xnpv") given.insert(given.end(), {"--rate", "9"});
    EXPECT_EQ(Calc(With(given, {"--flows-csv", "flows.csv"}), files).out,
              Calc(With(given, kWorkbook)).out)
        << command;
  }
  const struct {
    std::string file;
    std::string err;
  } refused[] = {
      {"missing.csv", "quidqt-cli: missing.csv: ERROR:  File not found.\n"},
      {"empty.csv", "quidqt-cli: empty.csv: no flows\n"},
      {"bad.csv",
       "quidqt-cli: bad.csv line 3: \"2008-02-30\" is not a date (yyyy-mm-dd or m-d-yyyy)\n"},
      {"large.csv", "quidqt-cli: large.csv: larger than 1,048,576 bytes\n"},
  };
  for (const auto& c : refused) {
    const cli::CliRun run = Calc({"xirr", "--flows-csv", c.file}, files);
    EXPECT_EQ(run.exitCode, cli::kBadValue);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
}

// No rate, a bad value: exit code 1 and why on one line.
TEST(CashFlowCommand, RefusesWithTheReasonOnOneLine) {
  // A flow of 0 counts as neither sign, so 100,0,50 has no negative flow. The flows 100,-100,100
  // do have both signs, yet x^2 - x + 1 = 0 has no real solution, so the search finds nothing. At
  // -100% the divisor 1 + rate would be 0. At -99.99999% it is 10^-7, so a flow n periods away
  // grows by 10^(7n), which passes the largest double, about 1.8 * 10^308, from n = 45; the final
  // 1 comes after more than 48 zeros.
  const struct {
    Args arguments;
    std::string err;
  } cases[] = {
      {{"irr", "--flows", "100,0,50"},
       "no rate: every flow is 0 or more, and a rate needs a negative flow and a positive one"},
      {{"xirr", "--flow", "2020-01-01:-5", "--flow", "2021-01-01:0"},
       "no rate: every flow is 0 or less, and a rate needs a negative flow and a positive one"},
      {{"irr", "--flows", "100,-100,100", "--guess", "3"},
       "no rate found: the search from --guess 3% does not converge to a rate at which the "
       "flows' value is 0"},
      {{"xirr", "--flow", "2020-01-01:-5", "--flow", "2020-01-01:5"},
       "no rate found: the search from --guess 10% does not converge to a rate at which the "
       "flows' value is 0"},
      {{"npv", "--rate", "-100", "--flows", "1,2"}, "--rate -100: a rate must be above -100%"},
      {{"npv", "--rate", "ten", "--flows", "1,2"}, "--rate ten: Invalid numeric representation..."},
      {{"irr", "--flows", "-1,2", "--guess", "-150"}, "--guess -150: a rate must be above -100%"},
      {{"npv", "--rate", "5", "--flows", "1,2,3x"}, "--flows \"1,2,3x\": \"3x\" is not an amount"},
      {{"npv", "--rate", "-99.99999", "--flows",
        "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
        "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
        "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1"},
       "the net present value is too large for a number"},
      {{"xnpv", "--rate", "5", "--flow", "2020-13-01:5"},
       "--flow \"2020-13-01:5\": \"2020-13-01\" is not a date (yyyy-mm-dd or m-d-yyyy)"},
  };
  for (const auto& c : cases) {
    const cli::CliRun run = Calc(c.arguments);
    EXPECT_EQ(run.exitCode, cli::kBadValue) << c.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quidqt-cli: " + c.err + "\n");
  }
}

TEST(CashFlowCommand, UsageErrors) {
  // Both --flow and --flows-csv at once is refused for the combination itself, so that case needs
  // no reader holding the file.
  const Args cases[] = {
      {"npv", "--flows", "1,2"},                                        // no rate
      {"irr"},                                                          // no flows
      {"xirr"},                                                         // neither --flow nor a file
      {"xirr", "--flow", "2020-01-01:-1", "--flows-csv", "flows.csv"},  // both
      {"irr", "--flows", "-1,2", "--csv", "--json"},
  };
  for (const Args& arguments : cases) {
    const cli::CliRun run = Calc(arguments);
    EXPECT_EQ(run.exitCode, cli::kUsageError) << arguments.back();
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err, "");
  }
}

}  // namespace
