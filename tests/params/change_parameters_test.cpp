/*
 * Drives calculators through a headless machine by typed keys and checks what the change question
 * does with them, on the screen and in the history. A CalculatorRun takes a calculator and its
 * inputs and stands at the question with one row in the table. From there y opens the list of
 * inputs, an entry's key asks for that input on row 1, and a completed answer adds a row, while
 * ESC leaves the history as it was. The tests share only constant inputs and build their own runs,
 * so they can go in any order. The last one starts the whole program instead.
 */
#include "screens/change_parameters.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../calc/calculator_run.h"
#include "engine/calc/calculator_records.h"
#include "pc/headless/headless.h"
#include "shell/quidqt.h"
#include "shell/quidqt_state.h"

namespace {

using calc_test::Calculator;
using calc_test::CalculatorRun;
using calc_test::kQuestion;
using calc_test::Value;
using calc_test::Values;

// The values stand in the order the calculator asks for them, here principal, rate and number of
// payments.
const std::vector<std::string> kLoan = {"8000", "10", "60"};
// Principal, number of payments, monthly payment and payments already made. The 24 made out of 60
// matter to the tests that lower the 60 below 24.
const std::vector<std::string> kPayoff = {"8000", "60", "169.98", "24"};
// Deposit, years, rate, deposits per year and compoundings per year, which is not the order of the
// calculator's list: there the rate comes before the years.
const std::vector<std::string> kDeposits = {"1000", "20", "10", "2", "4"};

// None of these keys is an answer, so the loop has to stay at the question without adding a row or
// leaving a trace of the key.
TEST(ChangeLoop, OtherKeysWriteTheQuestionAgainInItsPlace) {
  CalculatorRun run(calc::code::LoanPayment, kLoan);
  pc::Headless& machine = run.machine;
  shell::QuidqtState& state = run.state;
  machine.Keys("x7 {F1}{Up}{Alt-X}");
  EXPECT_FALSE(machine.Finished());
  // The whole row is compared, padded to 80 columns, so a key echoed after the question would
  // show. The question is 26 characters long, which puts the waiting cursor at column 27.
  EXPECT_EQ(machine.Row(7), kQuestion + std::string(80 - kQuestion.size(), ' '));
  EXPECT_EQ(machine.CursorX(), 27);
  EXPECT_EQ(machine.CursorY(), 7);
  EXPECT_EQ(state.calculator.history.RowCount, 1);
}

// ESC ends the calculator both at the question and in the open list. It is different at an input's
// prompt, where ESC only drops the change and the question comes back.
TEST(ChangeLoopKeys, NoOrEscEndsTheCalculatorAndYesOpensTheList) {
  struct KeyCase {
    const char* keys;
    bool ends;
  };
  // The last case opens the list and leaves it again: the calculator ends then, as it does after a
  // plain n.
  const KeyCase cases[] = {{"n", true},  {"N", true},  {"{Esc}", true},
                           {"y", false}, {"Y", false}, {"y{Esc}", true}};
  for (const KeyCase& c : cases) {
    CalculatorRun run(calc::code::LoanPayment, kLoan);
    pc::Headless& machine = run.machine;
    machine.Keys(c.keys);
    EXPECT_EQ(machine.Finished(), c.ends) << c.keys;
    if (!c.ends) {
      // The list's first entry starts at column 29 of row 8, so finding its label there shows that
      // the list is open and not merely that the calculator still runs.
      EXPECT_EQ(machine.Text(29, 8, 9), "Principle") << c.keys << machine.Screen();
    }
  }
}

// The twelve lists as the ParamMenu shows them, in order.
TEST(ChangeLists, EachCalculatorShowsItsList) {
  // The values are typed to reach the question; shown holds the labels from the top row of the
  // list downwards.
  struct ShownCase {
    const char* name;
    Calculator calculator;
    std::vector<std::string> values;
    std::vector<std::string> shown;
  };
  const std::string p = "Principle", m = "Monthly Payment", a = "Amount of Payment",
                    i = "Interest Rate", n = "Number of Payments", made = "# of Payments Made",
                    r = "Recalculate", f = "Future Value", cf = "Compound Frequency",
                    y = "Years to Maturity", dep = "$Con't. Dep. Amount", d = "Deposits per Year",
                    w = "Withdrawl Frequency", t = "Time in Years", v = "Value to Withdraw";
  const ShownCase cases[] = {
      {"F1", calc::code::LoanPayment, kLoan, {p, i, n, r}},
      {"Ctrl-F1", calc::code::LoanPrincipal, {"169.98", "10", "60"}, {m, i, n, r}},
      {"F2", calc::code::LoanPayoff, kPayoff, {p, a, n, made}},
      {"Alt-F1", calc::code::TermOfLoan, {"8000", "169.98", "10"}, {p, i, a, r}},
      {"F7", calc::code::YearsToMaturity, {"10000", "20000", "10", "1"}, {p, i, f, cf}},
      {"Ctrl-F7", calc::code::PresentValue, {"20000", "10", "7", "4"}, {y, i, f, cf}},
      {"Alt-F7", calc::code::MaturityValue, {"10000", "10", "7", "4"}, {p, i, y, cf}},
      {"F8", calc::code::DepositMaturityValue, kDeposits, {dep, i, y, d, cf}},
      {"Ctrl-F8", calc::code::DepositAmount, {"50000", "20", "10", "2", "4"}, {f, i, y, d, cf}},
      {"F9", calc::code::WithdrawalAmount, {"100000", "6", "12", "4", "20"}, {p, i, cf, w, t}},
      {"Ctrl-F9", calc::code::PrincipalNeeded, {"700", "12", "6", "4", "20"}, {v, i, cf, w, t}},
      {"Alt-F9",
       calc::code::HowLongMoneyLasts,
       {"100000", "1000", "12", "6", "4"},
       {p, i, cf, w, v}},
  };
  for (const ShownCase& c : cases) {
    CalculatorRun run(c.calculator, c.values);
    pc::Headless& machine = run.machine;
    machine.Keys("y");
    // Entries begin on row 8, so four of them end on row 11 and five on row 12.
    const int last = 7 + static_cast<int>(c.shown.size());
    for (int row = 8; row <= last; ++row) {
      const std::string& label = c.shown[static_cast<std::size_t>(row - 8)];
      // Each label is compared over the 23 columns that an entry fills, so leftovers after a
      // shorter label fail too. A label in the table may not be longer than 23 characters, or the
      // unsigned padding count would wrap.
      EXPECT_EQ(machine.Text(29, row, 23), label + std::string(23 - label.size(), ' '))
          << c.name << "\n"
          << machine.Screen();
    }
    // The frame's lower left corner directly below the last expected entry also proves that the
    // list has no further one: row 12 for four entries, row 13 for five.
    EXPECT_EQ(machine.Text(27, last + 1, 1), "\xC0") << c.name;  // the frame closes under it
  }
}

// The values follow the calculator's input order and the entries the order of its list. For
// Ctrl-F7 the inputs 20000, 10, 7, 4 are future value, years, rate and compounding, while its list
// begins with the years.
struct ListCase {
  const char* name;
  Calculator calculator;
  std::vector<std::string> values;
  // Each entry's key and the prompt it asks, with the current value offered.
  std::vector<std::pair<std::string, std::string>> entries;
};

// Every entry of the twelve lists asks its own input, offering its value; ESC
// at the prompt abandons the change, so the table keeps its one row.
TEST(ChangeLists, EachEntryAsksItsInput) {
  // The prompts are compared up to their last character, so the blanks at their ends count: they
  // fix the column where the offered value starts.
  const std::string principal = "What is the principle:  $";
  const std::string rate = "A.P.R.:  %";
  const std::string count = "How many payments will be made:  #";
  const std::string monthly = "Monthly Payment:  $ ";
  const std::string future = "What will be the investment's future value:  $";
  const std::string compound = "How many times per year is the interest compounded:   ";
  const std::string years = "Years to Maturity:  ";
  const std::string withdrawals = "How many times per year will you withdraw this amount:  ";
  const std::string time = "Number of years you plan to withdraw money at this rate:  ";
  const std::string withdrawal = "How much is your withdrawl at each interval:  $ ";
  // Some keys are capitals, as the list takes either case. Money, rates and years are offered with
  // two decimals, but the numbers of payments as whole numbers. The Recalculate entry of three of
  // the lists is not tried here.
  const ListCase cases[] = {
      {"F1",
       calc::code::LoanPayment,
       kLoan,
       {{"p", principal + "8000.00"}, {"i", rate + "10.00"}, {"n", count + "60"}}},
      {"Ctrl-F1",
       calc::code::LoanPrincipal,
       {"169.98", "10", "60"},
       {{"m", monthly + "169.98"}, {"i", rate + "10.00"}, {"N", count + "60"}}},
      {"F2",
       calc::code::LoanPayoff,
       kPayoff,
       {{"p", principal + "8000.00"},
        {"a", monthly + "169.98"},
        {"n", count + "60"},
        {"#", "# of Payments already made:  24"}}},
      {"Alt-F1",
       calc::code::TermOfLoan,
       {"8000", "169.98", "10"},
       {{"p", principal + "8000.00"}, {"i", rate + "10.00"}, {"a", monthly + "169.98"}}},
      {"F7",
       calc::code::YearsToMaturity,
       {"10000", "20000", "10", "1"},
       {{"p", principal + "10000.00"},
        {"i", rate + "10.00"},
        {"f", future + "20000.00"},
        {"c", compound + "1.00"}}},
      {"Ctrl-F7",
       calc::code::PresentValue,
       {"20000", "10", "7", "4"},
       {{"y", years + "10.00"},
        {"i", rate + "7.00"},
        {"f", future + "20000.00"},
        {"c", compound + "4.00"}}},
      {"Alt-F7",
       calc::code::MaturityValue,
       {"10000", "10", "7", "4"},
       {{"p", principal + "10000.00"},
        {"i", rate + "7.00"},
        {"y", years + "10.00"},
        {"c", compound + "4.00"}}},
      {"F8",
       calc::code::DepositMaturityValue,
       kDeposits,
       {{"$", "What will be your continuous deposit amount:  $ 1000.00"},
        {"i", rate + "10.00"},
        {"y", years + "20.00"},
        {"d", "How many times per year will you make a deposit:      2.00"},
        {"c", compound + "4.00"}}},
      {"Ctrl-F8",
       calc::code::DepositAmount,
       {"50000", "20", "10", "2", "4"},
       {{"f", future + "50000.00"},
        {"i", rate + "10.00"},
        {"Y", years + "20.00"},
        {"d", "How many times per year will you make a deposit:      2.00"},
        {"c", compound + "4.00"}}},
      {"F9",
       calc::code::WithdrawalAmount,
       {"100000", "6", "12", "4", "20"},
       {{"p", principal + "100000.00"},
        {"i", rate + "6.00"},
        {"c", compound + "12.00"},
        {"w", withdrawals + "4.00"},
        {"t", time + "20.00"}}},
      {"Ctrl-F9",
       calc::code::PrincipalNeeded,
       {"700", "12", "6", "4", "20"},
       {{"v", withdrawal + "700.00"},
        {"i", rate + "6.00"},
        {"c", compound + "4.00"},
        {"w", withdrawals + "12.00"},
        {"T", time + "20.00"}}},
      {"Alt-F9",
       calc::code::HowLongMoneyLasts,
       {"100000", "1000", "12", "6", "4"},
       {{"p", principal + "100000.00"},
        {"i", rate + "6.00"},
        {"c", compound + "4.00"},
        {"w", withdrawals + "12.00"},
        {"v", withdrawal + "1000.00"}}},
  };
  for (const ListCase& c : cases) {
    // One run serves all entries of a case, so each ESC has to bring the question back, or the y
    // for the next entry would go astray.
    CalculatorRun run(c.calculator, c.values);
    pc::Headless& machine = run.machine;
    shell::QuidqtState& state = run.state;
    for (const auto& [key, prompt] : c.entries) {
      machine.Keys("y" + key);
      // The prompt has to start at the top left of the screen, where choosing an entry leaves the
      // cursor.
      EXPECT_EQ(machine.Text(1, 1, static_cast<int>(prompt.size())), prompt)
          << c.name << " " << key << "\n"
          << machine.Screen();
      machine.Keys("{Esc}");
      EXPECT_EQ(state.calculator.history.RowCount, 1) << c.name << " " << key;
    }
    EXPECT_FALSE(machine.Finished()) << c.name;
  }
}

// A change of method applies to rows calculated afterwards. The row already in the table keeps its
// figures and its letter.
TEST(ChangeLoop, AltMExplainsTheLoanMethodsAndPutsTheScreenBack) {
  CalculatorRun run(calc::code::LoanPayment, kLoan);
  pc::Headless& machine = run.machine;
  shell::QuidqtState& state = run.state;
  // Row 6 holds the table's first row; it is kept here to compare after the explanation has
  // covered the screen.
  const std::string row = machine.Row(6);
  machine.Keys("{Alt-M}");
  EXPECT_NE(machine.FindRow("ADD-ON INSTALLMENTS"), 0) << machine.Screen();
  machine.Keys("e");  // switch to E
  // The setting changes as soon as the explanation is answered, before anything is calculated
  // again.
  EXPECT_EQ(state.settings.CalcMethod, calc::CalcMethod::E);
  EXPECT_EQ(machine.Row(6), row) << machine.Screen();
  EXPECT_EQ(machine.Text(1, 7, 26), kQuestion);
  // An attribute has the background in its high four bits and the text colour in the low four,
  // hence the factor 16. This checks that the question's colours return along with its text.
  EXPECT_EQ(machine.Attr(1, 7),
            state.settings.colors.WorkBack * 16 + state.settings.colors.QuestionText);
  EXPECT_EQ(machine.CursorY(), 7);
  EXPECT_EQ(machine.FindRow("ADD-ON INSTALLMENTS"), 0);
  // The principal is answered with the value it already had, so the second row differs from the
  // first by the method alone.
  machine.Keys("yp" + Value("8000"));  // the next row uses the new method
  EXPECT_EQ(machine.Text(79, 6, 1), "A");
  EXPECT_EQ(machine.Text(79, 7, 1), "E");
  EXPECT_EQ(machine.Text(64, 7, 14), "        167.22");
}

// Each service at the question draws over the calculator's screen; after it
// the screen is as it was and the question is written again in its place.
TEST(ChangeLoop, ServiceKeysRunAndPutTheScreenBack) {
  struct ServiceCase {
    std::string key;
    std::string shown;  // a text of the service's screen
    std::string leave;  // the keys that end it
  };
  // Each service has its own way out: two leave on ESC, the printer choice on s and the message
  // about the missing program on x.
  const ServiceCase cases[] = {
      {"{F10}", "CONTENTS OF HELP:", "{Esc}"},
      {"{Alt-N}", "ESC to Exit Color Change", "{Esc}"},
      {"{Alt-P}", "Current output sent to SCREEN.", "s"},
      {"{Alt-C}", "Unable to locate TALLYPAD.EXE", "x"},
  };
  for (const ServiceCase& c : cases) {
    // A new run for each service keeps the settings or screen of one from reaching the next.
    CalculatorRun run(calc::code::LoanPayment, kLoan);
    pc::Headless& machine = run.machine;
    std::vector<std::string> rows;
    // Rows count from 1 and the vector from 0, so row 25 is found at index 24 below.
    for (int row = 1; row <= 25; ++row) rows.push_back(machine.Row(row));
    machine.Keys(c.key);
    EXPECT_NE(machine.FindRow(c.shown), 0) << c.key << "\n" << machine.Screen();
    machine.Keys(c.leave);
    for (int row = 1; row <= 25; ++row) {
      EXPECT_EQ(machine.Row(row), rows[row - 1]) << c.key << " row " << row;
    }
    EXPECT_EQ(machine.CursorX(), 27);
    EXPECT_EQ(machine.CursorY(), 7);
    // A final n shows that the loop is reading keys again and has not just had its screen redrawn.
    machine.Keys("n");
    EXPECT_TRUE(machine.Finished()) << c.key;
  }
}

TEST(ChangeLoopKeys, AltMOpensTheExplanationOnlyInThePaymentPayoffTermAndGrowthLoops) {
  struct AltMCase {
    const char* name;
    Calculator calculator;
    std::vector<std::string> values;
    bool explains;
  };
  // The five that explain are loan and growth calculators; the three that do not are the deposit
  // and withdrawal ones, where Alt-M must act like any other key without a meaning.
  const AltMCase cases[] = {
      {"F1", calc::code::LoanPayment, kLoan, true},
      {"F2", calc::code::LoanPayoff, kPayoff, true},
      {"Alt-F1", calc::code::TermOfLoan, {"8000", "169.98", "10"}, true},
      {"F7", calc::code::YearsToMaturity, {"10000", "20000", "10", "1"}, true},
      {"Alt-F7", calc::code::MaturityValue, {"10000", "10", "7", "4"}, true},
      {"F8", calc::code::DepositMaturityValue, kDeposits, false},
      {"Ctrl-F8", calc::code::DepositAmount, {"50000", "20", "10", "2", "4"}, false},
      {"F9", calc::code::WithdrawalAmount, {"100000", "6", "12", "12", "20"}, false},
  };
  for (const AltMCase& c : cases) {
    CalculatorRun run(c.calculator, c.values);
    pc::Headless& machine = run.machine;
    shell::QuidqtState& state = run.state;
    // The question's row is looked up and not fixed, since it need not be the same in every
    // calculator's layout.
    const int questionRow = machine.FindRow(kQuestion);
    machine.Keys("{Alt-M}");
    EXPECT_EQ(machine.FindRow("ADD-ON INSTALLMENTS") != 0, c.explains) << c.name;
    // ESC is sent only when the explanation is open. At the question itself it would end the
    // calculator and fail the last check.
    if (c.explains) machine.Keys("{Esc}");
    EXPECT_EQ(machine.FindRow(kQuestion), questionRow) << c.name << "\n" << machine.Screen();
    EXPECT_EQ(state.settings.CalcMethod, calc::CalcMethod::A) << c.name;
    EXPECT_FALSE(machine.Finished()) << c.name;
  }
}

// With 24 payments made, a new total of 12 is impossible, so the change goes on to a second prompt
// on row 2 before anything is calculated.
TEST(ChangeLoop, FewerPaymentsThanAreMadeAskThePaymentsMadeAgain) {
  CalculatorRun run(calc::code::LoanPayoff, kPayoff);
  pc::Headless& machine = run.machine;
  shell::QuidqtState& state = run.state;
  machine.Keys("yn" + Value("12"));
  EXPECT_EQ(machine.Text(1, 2, 31), "# of Payments already made:  24") << machine.Screen();
  // The new total alone adds no row; the row comes once both answers agree.
  EXPECT_EQ(state.calculator.history.RowCount, 1);
  machine.Keys(Value("12"));
  // This stops the test when the row is missing, because the next line reads it.
  ASSERT_EQ(state.calculator.history.RowCount, 2);
  EXPECT_EQ(state.calculator.history.Row(2).paymentCount, 12);
  // With 12 of 12 payments made nothing is left to pay off, so the payoff is zero.
  EXPECT_EQ(machine.Text(64, 7, 14), "          0.00") << machine.Screen();
}

// The 12 already entered must not survive the ESC at the second prompt, or the inputs would hold
// 12 payments in all with 24 made.
TEST(ChangeLoop, EscAtThePaymentsMadeAgainAbandonsTheWholeChange) {
  CalculatorRun run(calc::code::LoanPayoff, kPayoff);
  pc::Headless& machine = run.machine;
  shell::QuidqtState& state = run.state;
  machine.Keys("yn" + Value("12") + "{Esc}");
  EXPECT_EQ(state.calculator.history.RowCount, 1);
  EXPECT_EQ(machine.Text(64, 6, 14), "      5,362.32") << machine.Screen();
  // Asking again shows what is stored: the prompt offers the old 60, not the abandoned 12.
  machine.Keys("yn");
  EXPECT_EQ(machine.Text(1, 1, 36), "How many payments will be made:  #60");
}

TEST(ChangeLoopKeys, F5RunsTheMenuBarAtOnceAndItsKeyIsDispatchedAfterwards) {
  // The whole program runs here, not a single calculator, because the key pressed in the menu bar
  // has to open another calculator after this one has ended.
  pc::Headless machine;
  machine.Start(shell::RunQuidqt);
  machine.Keys("x{F1}" + Values(kLoan));
  ASSERT_NE(machine.FindRow(kQuestion), 0) << machine.Screen();
  machine.Keys("{F5}");
  EXPECT_NE(machine.Row(1).find("Amortization"), std::string::npos) << machine.Screen();
  // The bar comes up while the F1 calculator is still at its question, and the question has to be
  // gone from the screen by then.
  EXPECT_EQ(machine.FindRow(kQuestion), 0);
  machine.Keys("{F7}");  // the bar hands F7 on: the F1 calculator has ended
  EXPECT_NE(machine.Row(1).find("CAPITAL GROWTH MODE"), std::string::npos) << machine.Screen();
  machine.Keys("{Esc}{Alt-Q}");
  EXPECT_TRUE(machine.Finished());
}

}  // namespace
