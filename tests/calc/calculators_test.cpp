/*
 * Plays whole calculator visits on a headless machine by typing keys and reading the screen back,
 * to pin the rows, messages, colours and cursor a user sees. Most tests build a CalculatorRun,
 * which starts a visit on a machine and state of its own, so no result carries over from one test
 * or case to the next. An expectation sees the screen as the keys sent before it left it, so the
 * order of key strings and checks matters. The row count is read from the visit's state and the
 * rest from the screen. The last test goes through the whole program and its menu bar instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator_run.h"
#include "engine/calc/calculator_records.h"
#include "pc/headless/headless.h"
#include "shell/quidqt.h"

namespace {

using calc_test::Calculator;
using calc_test::CalculatorRun;
using calc_test::kQuestion;
using calc_test::Value;
using calc_test::Values;

// Follows one visit from its opening screen to the first result, checking the same rows before and
// after the keys. Columns and rows count from 1, and Text takes column, row and length.
TEST(CalculatorVisit, LoanPaymentAddsItsRowUnderItsTitle) {
  CalculatorRun run(calc::code::LoanPayment);
  pc::Headless& machine = run.machine;
  shell::QuidqtState& state = run.state;
  EXPECT_NE(machine.Row(1).find("AMORTIZATION MODE : Find Monthly Payment Amount"),
            std::string::npos)
      << machine.Screen();
  EXPECT_NE(machine.Row(18).find("AMORTIZATION is the process"), std::string::npos);
  EXPECT_NE(machine.Row(23).find("Alt-M:  Change Calc. Mode"), std::string::npos);
  // The comma in 8,000 is typed on purpose: the prompt has to take it and still give 8000, as the
  // first column of the row then shows.
  machine.Keys(Values({"8,000", "10", "60"}));

  // The first result swaps the mode title in row 1 for the heading of the table.
  EXPECT_NE(machine.Row(1).find("FIND LOAN PAYMENT (MONTHLY) AMOUNT"), std::string::npos)
      << machine.Screen();
  EXPECT_EQ(machine.Text(1, 6, 15), "$      8,000.00");
  // Total interest comes from the unrounded payment of about 169.9764: 60 times that less 8,000 is
  // 2,198.58. Sixty times the shown 169.98 would give 2,198.80, so rounding the payment first
  // breaks this line.
  EXPECT_EQ(machine.Text(24, 6, 14), "      2,198.58");
  EXPECT_EQ(machine.Text(63, 6, 15), "$        169.98");
  EXPECT_EQ(machine.Text(79, 6, 1), "A");
  // Colour puts the work background in the high four bits of the attribute and the text colour in
  // the low four. The first row takes the odd colour.
  EXPECT_EQ(machine.Attr(2, 6), run.Colour(state.settings.colors.TableOddText));
  EXPECT_EQ(machine.Text(1, 7, 26), kQuestion);
  EXPECT_EQ(machine.Attr(1, 7), run.Colour(state.settings.colors.QuestionText));
  // The question is 26 characters long with its trailing blanks, so the answer is typed in column
  // 27.
  EXPECT_EQ(machine.CursorX(), 27);
  EXPECT_EQ(machine.CursorY(), 7);
  EXPECT_EQ(state.calculator.history.RowCount, 1);
  EXPECT_NE(machine.Row(22).find("F5:  RETURN"), std::string::npos);  // the footer stays
}

// A finished change appends a row, while a change left with Esc must neither add one nor alter the
// values already entered.
TEST(CalculatorVisit, AChangeAddsARowAndEscAtThePromptReplacesTheLast) {
  CalculatorRun run(calc::code::LoanPayment);
  pc::Headless& machine = run.machine;
  shell::QuidqtState& state = run.state;
  machine.Keys(Values({"8000", "10", "60"}));
  // Y is sent alone so that the change list can be checked while it is still open; the letter
  // picked next closes it.
  machine.Keys("y");
  EXPECT_EQ(machine.Text(29, 9, 13), "Interest Rate") << machine.Screen();
  machine.Keys("i");
  // The prompt comes back in row 1 and offers the value in use, 10.00, not the 0.00 of a first
  // visit.
  EXPECT_EQ(machine.Text(1, 1, 15), "A.P.R.:  %10.00") << machine.Screen();
  machine.Keys(Value("12"));
  EXPECT_EQ(state.calculator.history.RowCount, 2);
  EXPECT_EQ(machine.Text(64, 6, 14), "        169.98") << machine.Screen();
  EXPECT_EQ(machine.Text(64, 7, 14), "        177.96");
  EXPECT_EQ(machine.Text(38, 7, 9), "    12.00");
  // The second row takes the even colour, so rows alternate.
  EXPECT_EQ(machine.Attr(2, 7), run.Colour(state.settings.colors.TableEvenText));
  EXPECT_EQ(machine.Text(1, 8, 26), kQuestion);

  // A digit is typed before Esc to show that a half-made entry is dropped too. An appended result
  // would make the count 3, and a rate of 5 would change the payment in row 7.
  machine.Keys("yi5{Esc}");  // abandoned: the rate stays 12
  EXPECT_EQ(state.calculator.history.RowCount, 2);
  EXPECT_EQ(machine.Text(64, 7, 14), "        177.96") << machine.Screen();
  EXPECT_EQ(machine.Text(38, 7, 9), "    12.00");
  EXPECT_EQ(machine.Text(1, 8, 26), kQuestion);
  // Nothing of the change list, which had its Interest Rate entry in this row, may be left under
  // the question.
  EXPECT_EQ(machine.Row(9), std::string(80, ' '));

  machine.Keys("n");
  EXPECT_TRUE(machine.Finished());
}

// Recalculate asks for no value: the letter alone flips the method in the settings and adds a row
// with the same inputs.
TEST(CalculatorVisit, RecalculateSwitchesTheMethodForTheNextRow) {
  CalculatorRun run(calc::code::LoanPayment);
  pc::Headless& machine = run.machine;
  shell::QuidqtState& state = run.state;
  machine.Keys(Values({"8000", "10", "60"}) + "yr");
  EXPECT_EQ(state.settings.CalcMethod, calc::CalcMethod::E);
  // Method E pays equal principal, so this is an average. The interest is 66.67 in month 1 and
  // falls evenly to 1.11, in total 8,000 x 10% / 12 x 61 / 2 = 2,033.33, and (8,000 + 2,033.33) /
  // 60 = 167.22.
  EXPECT_EQ(machine.Text(64, 7, 14), "        167.22") << machine.Screen();
  EXPECT_EQ(machine.Text(24, 7, 14), "      2,033.33");
  // The earlier row keeps the letter of the method it was calculated with, although the setting
  // has changed since.
  EXPECT_EQ(machine.Text(79, 6, 2), "A ");
  EXPECT_EQ(machine.Text(79, 7, 1), "E");
  // The capital letter has to work like the small one, and a second switch leads back to A.
  machine.Keys("yR");
  EXPECT_EQ(state.settings.CalcMethod, calc::CalcMethod::A);
  EXPECT_EQ(machine.Text(64, 8, 14), "        169.98");
  EXPECT_EQ(machine.Text(79, 8, 1), "A");
  EXPECT_EQ(state.calculator.history.RowCount, 3);
}

// The table holds 12 rows, from screen row 6 to row 17. One more result moves the others up and
// the oldest is lost.
TEST(CalculatorVisit, TheThirteenthResultDropsTheFirst) {
  CalculatorRun run(calc::code::LoanPayment);
  pc::Headless& machine = run.machine;
  shell::QuidqtState& state = run.state;
  machine.Keys(Values({"1000", "10", "12"}));
  // One result is there already and the loop adds twelve, 2,000 to 13,000, which makes thirteen.
  for (int thousands = 2; thousands <= 13; ++thousands) {
    machine.Keys("yp" + Value(std::to_string(thousands) + "000"));
  }
  EXPECT_EQ(state.calculator.history.RowCount, 12);
  EXPECT_EQ(machine.Text(1, 6, 15), "$      2,000.00") << machine.Screen();
  EXPECT_EQ(machine.Text(1, 17, 15), "$     13,000.00");
  // Colours belong to the place in the table and not to the result: 2,000 was entered as the
  // second row, yet at the top it has the odd colour.
  EXPECT_EQ(machine.Attr(2, 6), run.Colour(state.settings.colors.TableOddText));
  EXPECT_EQ(machine.Text(1, 18, 26), kQuestion);
  // If the abandoned change were appended instead, the full table would drop another row and 3,000
  // would stand at the top.
  machine.Keys("yi{Esc}");  // with 12 rows an abandoned change replaces row 12
  EXPECT_EQ(machine.Text(1, 6, 15), "$      2,000.00") << machine.Screen();
  EXPECT_EQ(machine.Text(1, 17, 15), "$     13,000.00");
}

// Both visits share one state, as visits within one program run do, so the second would still have
// the rows of the first if starting did not clear them.
TEST(CalculatorVisit, EnteringAgainStartsWithAnEmptyTable) {
  CalculatorRun run([](pc::Pc& pc, shell::QuidqtState& state) {
    calc_test::Visit(pc, state, calc::code::LoanPayment);
    calc_test::Visit(pc, state, calc::code::LoanPayment);
  });
  pc::Headless& machine = run.machine;
  // The first visit ends with two rows in the history. Without clearing, the next result would
  // make the count 3 and stand in row 8.
  machine.Keys(Values({"8000", "10", "60"}) + "ypp" + Value("9000") + "n");
  machine.Keys(Values({"7000", "10", "60"}));
  EXPECT_EQ(run.state.calculator.history.RowCount, 1);
  EXPECT_EQ(machine.Text(1, 6, 15), "$      7,000.00") << machine.Screen();
  EXPECT_EQ(machine.Text(1, 7, 26), kQuestion);
}

// Esc comes at the second prompt, after a principal was accepted: the visit ends without asking
// the change question and without a row.
TEST(CalculatorVisit, EscAtAFirstPromptLeavesAtOnce) {
  CalculatorRun run(calc::code::YearsToMaturity);
  pc::Headless& machine = run.machine;
  shell::QuidqtState& state = run.state;
  machine.Keys(Value("10000") + "{Esc}");
  EXPECT_TRUE(machine.Finished());
  EXPECT_EQ(state.calculator.history.RowCount, 0);
}

// One calculator and its opening questions, in the order it asks them. The name is its key and
// appears only in failure messages.
struct PromptCase {
  const char* name;
  Calculator calculator;
  std::vector<std::string> questions;  // with the offered first value
};

// The first prompts, one a line from row 2, each offering 0.
TEST(Calculators, EachAsksItsInputsInOrder) {
  // These texts are compared with whole screen rows, so spelling, the blanks before a value and
  // the form of the offered zero all count.
  const std::string principal = "What is the principle:  $0.00";
  const std::string future = "What will be the investment's future value:  $0.00";
  const std::string rate = "A.P.R.:  %0.00";
  const std::string count = "How many payments will be made:  #0";
  const std::string payment = "Monthly Payment:  $ 0.00";
  const std::string withdrawal = "How much is your withdrawl at each interval:  $ 0.00";
  const std::string made = "# of Payments already made:  0";
  const std::string maturity = "Years to Maturity:  0.00";
  const std::string withdrawing = "Number of years you plan to withdraw money at this rate:  0.00";
  const std::string deposit = "What will be your continuous deposit amount:  $ 0.00";
  const std::string deposits = "How many times per year will you make a deposit:      0.00";
  const std::string withdrawals = "How many times per year will you withdraw this amount:  0.00";
  const std::string compounded = "How many times per year is the interest compounded:   0.00";
  const PromptCase cases[] = {
      {"F1", calc::code::LoanPayment, {principal, rate, count}},
      {"Ctrl-F1", calc::code::LoanPrincipal, {payment, rate, count}},
      {"F2", calc::code::LoanPayoff, {principal, count, payment, made}},
      {"Alt-F1", calc::code::TermOfLoan, {principal, payment, rate}},
      {"F7", calc::code::YearsToMaturity, {principal, future, rate, compounded}},
      {"Ctrl-F7", calc::code::PresentValue, {future, maturity, rate, compounded}},
      {"Alt-F7", calc::code::MaturityValue, {principal, maturity, rate, compounded}},
      {"F8", calc::code::DepositMaturityValue, {deposit, maturity, rate, deposits, compounded}},
      {"Ctrl-F8", calc::code::DepositAmount, {future, maturity, rate, deposits, compounded}},
      {"F9", calc::code::WithdrawalAmount, {principal, rate, compounded, withdrawals, withdrawing}},
      {"Ctrl-F9",
       calc::code::PrincipalNeeded,
       {withdrawal, withdrawals, rate, compounded, withdrawing}},
      {"Alt-F9",
       calc::code::HowLongMoneyLasts,
       {principal, withdrawal, withdrawals, rate, compounded}},
  };
  for (const PromptCase& c : cases) {
    CalculatorRun run(c.calculator);
    pc::Headless& machine = run.machine;
    int row = 2;
    for (const std::string& question : c.questions) {
      // Padding to 80 columns makes the check cover the rest of the row too, so leftover
      // characters after the question fail it.
      EXPECT_EQ(machine.Row(row), question + std::string(80 - question.size(), ' '))
          << c.name << "\n"
          << machine.Screen();
      machine.Keys(Value("1"));  // 1 is inside every range
      ++row;
    }
    // The row appears only after the last prompt, so a count of 1 also shows that the calculator
    // asks no further question than those listed.
    EXPECT_EQ(run.state.calculator.history.RowCount, 1) << c.name << "\n" << machine.Screen();
  }
}

// One calculation and a piece of its result row. Several cases may use the same inputs and look at
// different columns.
struct WorkedCase {
  const char* name;
  Calculator calculator;
  std::vector<std::string> values;  // in prompt order
  int column;
  std::string shown;  // on the first row of the table, row 6
  // Row 7 for the loan tables and the F7 family, row 8 for the F8 and F9 families, where the
  // question stands one row lower.
  int questionRow;
};

// Each calculator's worked example through its prompts, as its table shows it.
TEST(Calculators, WorkedExamplesToTheCent) {
  // Some cases check each other. 7% compounded quarterly is 1.0175^4 = 1.071859, so 7.1859%
  // compounded yearly reaches the same 20,015.97. F8 deposits 1,000 x 2 x 20 = 40,000 and ends at
  // 122,658.13, from which Ctrl-F8 finds the 1,000 again. The cases without a rate must not divide
  // by it: 1,000 / 300 is 3.33, shown as 3 payments or 0.25 years, and 100,000 / 1,000 is 100
  // withdrawals, at 12 a year 8.33 years.
  const WorkedCase cases[] = {
      {"F1", calc::code::LoanPayment, {"8000", "10", "60"}, 64, "        169.98", 7},
      {"Ctrl-F1", calc::code::LoanPrincipal, {"169.98", "10", "60"}, 2, "      8,000.17", 7},
      {"F2", calc::code::LoanPayoff, {"8000", "60", "169.98", "24"}, 26, "      1,441.84", 7},
      {"F2 payoff",
       calc::code::LoanPayoff,
       {"8000", "60", "169.98", "24"},
       64,
       "      5,362.32",
       7},
      {"F2 last payment",
       calc::code::LoanPayoff,
       {"8000", "60", "169.98", "59"},
       64,
       "        169.98",
       7},
      {"Alt-F1",
       calc::code::TermOfLoan,
       {"8000", "169.98", "10"},
       49,
       "        60          5.00",
       7},
      {"Alt-F1 no rate",
       calc::code::TermOfLoan,
       {"1000", "300", "0"},
       49,
       "         3          0.25",
       7},
      {"F7", calc::code::YearsToMaturity, {"10000", "20000", "10", "1"}, 31, "            7.27", 7},
      {"Ctrl-F7", calc::code::PresentValue, {"20015.97", "10", "7", "4"}, 1, "$     10,000.00", 7},
      {"Alt-F7", calc::code::MaturityValue, {"10000", "10", "7", "4"}, 59, "     20,015.97", 7},
      {"Alt-F7 yearly",
       calc::code::MaturityValue,
       {"10000", "10", "7.1859", "1"},
       59,
       "     20,015.97",
       7},
      {"F8",
       calc::code::DepositMaturityValue,
       {"1000", "20", "10", "2", "4"},
       20,
       "    20.00      40   $ 40,000.00    $ 82,658.13   $122,658.13",
       8},
      {"F8 no rate",
       calc::code::DepositMaturityValue,
       {"1000", "20", "0", "2", "4"},
       56,
       "      0.00   $ 40,000.00",
       8},
      {"Ctrl-F8",
       calc::code::DepositAmount,
       {"122658.13", "20", "10", "2", "4"},
       1,
       "$  1,000.00",
       8},
      {"Ctrl-F8 no rate",
       calc::code::DepositAmount,
       {"40000", "20", "0", "2", "4"},
       1,
       "$  1,000.00",
       8},
      {"F9", calc::code::WithdrawalAmount, {"100000", "6", "12", "12", "20"}, 1, "$    726.14", 8},
      {"Ctrl-F9",
       calc::code::PrincipalNeeded,
       {"726.14", "12", "6", "12", "20"},
       40,
       "$ 99,999.44",
       8},
      {"Alt-F9",
       calc::code::HowLongMoneyLasts,
       {"100000", "1000", "12", "0", "12"},
       20,
       "     8.33     100",
       8},
  };
  for (const WorkedCase& c : cases) {
    CalculatorRun run(c.calculator, c.values);
    pc::Headless& machine = run.machine;
    shell::QuidqtState& state = run.state;
    // The length of the expected text sets how much is read, so its leading blanks check the
    // alignment of the column as well.
    EXPECT_EQ(machine.Text(c.column, 6, static_cast<int>(c.shown.size())), c.shown)
        << c.name << "\n"
        << machine.Screen();
    EXPECT_EQ(machine.Text(1, c.questionRow, 26), kQuestion) << c.name;
    EXPECT_EQ(state.calculator.history.RowCount, 1) << c.name;
  }
}

// Inputs for which a calculator has no row to give, with the message expected in its place.
struct SpecialCase {
  const char* name;
  Calculator calculator;
  std::vector<std::string> values;
  std::vector<std::string> lines;  // from row 1
  // Some messages use a fixed colour and others follow the colour scheme, so each case names its
  // own.
  std::uint8_t attribute;          // of the first row's first cell
};

// No row, no table: the message, then the question under it.
TEST(Calculators, SpecialCasesShowTheirMessageInsteadOfARow) {
  const settings::ColorScheme colors = settings::DefaultColors();
  // Colour 12 is light red, here on the scheme's work background; the 0x0C of the loan cases is
  // the same red on black.
  const std::uint8_t workRed = static_cast<std::uint8_t>(colors.WorkBack * 16 + 12);
  const std::uint8_t prompt = static_cast<std::uint8_t>(colors.WorkBack * 16 + colors.PromptText);
  // Each case sits where the formula has no usable answer. 10,000 at 12% costs 100.00 a month, so
  // paying 100 repays nothing and 100.01 is the least that does. 10,000,000 / 0.000000000001 is
  // 10^19 payments, beyond a 32-bit integer. At rate 0 no number of years turns 10,000 into
  // 20,000. 100,000 at 6% earns 500 a month, more than the 400 withdrawn. The empty first line of
  // the F7 case stands for a blank row above its message.
  const SpecialCase cases[] = {
      {"Alt-F1 A",
       calc::code::TermOfLoan,
       {"10000", "100", "12"},
       {"Infinite Diversion...", "Minimum Payment:  $ 100.01"},
       0x0C},
      {"Alt-F1 term",
       calc::code::TermOfLoan,
       {"10000000", "0.000000000001", "0"},
       {"Term exceeds 2147483647 payments...", "Payments needed:  10000000000000000000"},
       0x0C},
      {"F7",
       calc::code::YearsToMaturity,
       {"10000", "20000", "0", "1"},
       {"", "No change in Principle.", "Interest Rate = 0"},
       prompt},
      {"Alt-F7",
       calc::code::MaturityValue,
       {"10000000", "125", "35", "365"},
       {"Maturity value equals or exceeds $1 billion."},
       prompt},
      {"Alt-F9",
       calc::code::HowLongMoneyLasts,
       {"100000", "400", "12", "6", "12"},
       {"Infinite Divergence...",
        "If these values are correct, your account cannot decrease significantly.",
        "Minimum Reasonable Withdrawl:  $ 513.99"},
       workRed},
  };
  for (const SpecialCase& c : cases) {
    CalculatorRun run(c.calculator, c.values);
    pc::Headless& machine = run.machine;
    int row = 1;
    for (const std::string& line : c.lines) {
      EXPECT_EQ(machine.Row(row), line + std::string(80 - line.size(), ' ')) << c.name << "\n"
                                                                             << machine.Screen();
      ++row;
    }
    EXPECT_EQ(machine.Attr(1, 1), c.attribute) << c.name;
    // After the loop row is one below the last message line, which is where the question has to
    // follow.
    EXPECT_EQ(machine.Text(1, row, 26), kQuestion) << c.name;
    EXPECT_EQ(run.state.calculator.history.RowCount, 0) << c.name;
    // The visit goes on with the question; N leaves.
    machine.Keys("n");
    EXPECT_TRUE(machine.Finished()) << c.name;
  }
}

// Covers the time the message takes, which the table of special cases above does not look at.
TEST(CalculatorVisit, InfiniteDiversionBlinksForAMomentThenStays) {
  CalculatorRun run(calc::code::TermOfLoan);
  pc::Headless& machine = run.machine;
  shell::QuidqtState& state = run.state;
  machine.Keys(Values({"10000", "100"}));
  // Read while the last prompt is still open, so the difference covers only the final entry and
  // the blinking it sets off.
  const std::uint64_t before = machine.Clock();
  machine.Keys(Value("12"));
  EXPECT_GE(machine.Clock() - before, 1200u);
  // Bit 7 of a text attribute makes a character blink; in 0x0C it is clear.
  EXPECT_EQ(machine.Attr(1, 1), 0x0C);  // the steady line; the blinking one was deleted
  EXPECT_EQ(machine.Attr(1, 2), 0x0C);
  EXPECT_EQ(machine.Text(1, 3, 26), kQuestion);
  // 0xC9 is the upper left corner of a double-line box in the PC character set.
  EXPECT_NE(machine.Row(17).find("\xC9"), std::string::npos);  // the banner stays
  // A payment that repays the loan: its row replaces the message.
  machine.Keys("ya" + Value("200"));
  EXPECT_EQ(state.calculator.history.RowCount, 1);
  // 10,000 at 12% repaid with 200 a month takes 69.66 payments, shown as 70.
  EXPECT_EQ(machine.Text(49, 6, 10), "        70") << machine.Screen();
}

// After a message there is no row of the same inputs for an abandoned change
// to replace: the earlier results stay in the table.
TEST(CalculatorVisit, AChangeAbandonedAfterAMessageKeepsTheRowsShown) {
  // The row for 200 is the earlier result that has to survive both the message and the abandoned
  // change.
  CalculatorRun run(calc::code::TermOfLoan, {"10000", "200", "12"});
  pc::Headless& machine = run.machine;
  shell::QuidqtState& state = run.state;
  machine.Keys("ya" + Value("100"));
  // The test stops here if the message is missing, since the Esc below would then replace a row in
  // the ordinary way.
  ASSERT_EQ(machine.Text(1, 1, 21), "Infinite Diversion...") << machine.Screen();
  machine.Keys("ya{Esc}");
  EXPECT_EQ(machine.Text(1, 1, 21), "Infinite Diversion...") << machine.Screen();
  // The inputs now hold 100, which has no row. Replacing the last row here would lose the result
  // for 200.
  EXPECT_EQ(state.calculator.history.RowCount, 1);
  machine.Keys("ya" + Value("300"));
  ASSERT_EQ(state.calculator.history.RowCount, 2);
  // The kept row for 200 stands above the new one for 300, which takes 40.75 payments, shown as
  // 41.
  EXPECT_EQ(machine.Text(49, 6, 10), "        70") << machine.Screen();
  EXPECT_EQ(machine.Text(49, 7, 10), "        41");
}

// Checks the way from key to screen that the other tests skip by starting a calculator by its
// code.
TEST(Calculators, EveryKeyOfTheMainLoopEntersItsCalculator) {
  struct KeyCase {
    const char* key;
    const char* title;
  };
  const KeyCase cases[] = {
      {"{F1}", "AMORTIZATION MODE : Find Monthly Payment Amount"},
      {"{Ctrl-F1}", "AMORTIZATION MODE : Find Amount of Principle"},
      {"{F2}", "AMORTIZATION MODE : Find Amount of Pay Off at This Time"},
      {"{Alt-F1}", "AMORTIZATION MODE : Find Term (Length) of Loan"},
      {"{F7}", "CAPITAL GROWTH MODE : Find Number of Years to a Particular Amount"},
      {"{Ctrl-F7}", "CAPITAL GROWTH MODE : Find Present Value for a Future Amount"},
      {"{Alt-F7}", "CAPITAL GROWTH MODE : Find Future Value on Present Deposit"},
      {"{F8}", "CAPITAL GROWTH MODE : Find Maturity Value for Continuous Deposits"},
      {"{Ctrl-F8}", "CAPITAL GROWTH MODE : Find Continuous Deposit Amount to Future Value"},
      {"{F9}", "CAPITAL DEPRICIATION MODE : Find How Much to Withdraw Over Time"},
      {"{Ctrl-F9}", "CAPITAL DEPRICIATION MODE : Find Principle Needed For Specific Withdrawls"},
      {"{Alt-F9}", "CAPITAL DEPRICIATION MODE : Find How Long Money Will Last"},
  };
  // Each key gets a freshly started program, and the x takes it past its opening screen to the
  // menu bar.
  for (const KeyCase& c : cases) {
    pc::Headless machine;
    machine.Start(shell::RunQuidqt);
    machine.Keys("x");
    machine.Keys(c.key);
    EXPECT_NE(machine.Row(1).find(c.title), std::string::npos) << c.key << "\n" << machine.Screen();
    machine.Keys("{Esc}{Alt-Q}");  // ESC at the first prompt: back to the menu bar
    EXPECT_TRUE(machine.Finished()) << c.key;
  }
}

}  // namespace
