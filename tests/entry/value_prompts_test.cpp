/*
 * Runs the number prompts on a headless machine and checks the question, the value returned, the
 * remarks and tones for a refused value, and the second asking. PromptRun starts a prompt in its
 * constructor and comes back while the prompt waits for a key; Type then replaces the offered text
 * and presses {Enter}. An accepted value ends the run, while a refused one leaves it going with
 * the question repeated under the remarks. The returned value is empty both before the end and
 * after ESC, so the tests make sure the machine has finished before they read it.
 */
#include "entry/value_prompts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/entry/number_text.h"
#include "entry/ask_number.h"
#include "pc/headless/headless.h"
#include "services/settings/color_scheme.h"

namespace {

const settings::ColorScheme kColors = settings::DefaultColors();

std::string WithoutCommas(std::string text) {
  std::erase(text, ',');
  return text;
}

// A prompt: the input it asks, and the loan's payments for the payments
// already made.
struct Prompt {
  calc::CalcInput input;
  // Matters for PaymentsMade alone, where it is the upper limit; the other prompts below leave it
  // at 0.
  std::int16_t paymentCount = 0;
};
using In = calc::CalcInput;
constexpr Prompt kPrincipal{In::Principal}, kFutureValue{In::FutureValue}, kRate{In::Rate};
constexpr Prompt kPaymentCount{In::PaymentCount}, kPaymentsMadeOf12{In::PaymentsMade, 12};
constexpr Prompt kMonthlyPayment{In::MonthlyPayment}, kWithdrawal{In::Withdrawal};
constexpr Prompt kYearsToMaturity{In::YearsToMaturity}, kYearsOfWithdrawal{In::YearsOfWithdrawal};
constexpr Prompt kDeposit{In::Deposit}, kDepositsPerYear{In::DepositsPerYear};
constexpr Prompt kWithdrawalsPerYear{In::WithdrawalsPerYear}, kCompoundings{In::Compoundings};

// A prompt run from the top left of a full-screen window: the value it
// returns, none after ESC.
struct PromptRun {
  pc::Headless machine;
  // Written when the prompt returns. Until then it is empty, just as it is after ESC.
  std::optional<double> value;

  // The prompt goes on after the constructor has returned, so the lambda copies both arguments and
  // reaches the result through this; the object must not move meanwhile.
  PromptRun(Prompt prompt, double start) {
    machine.Start([this, prompt, start](pc::Pc& pc) {
      // Nothing has narrowed the window, so the question stands in row 1 of the screen and window
      // rows equal screen rows.
      value = entry::AskValue({pc, kColors}, prompt.input, start, prompt.paymentCount);
      return 0;
    });
  }
  // Clears the offered text and types another.
  void Type(const std::string& text) {
    // The field holds at most 14 characters, so 14 {Bksp} from the end clear it whatever was
    // offered; those left over do nothing at index 0.
    machine.Keys("{End}" + Repeat("{Bksp}", 14) + text + "{Enter}");
  }
  static std::string Repeat(const std::string& key, int times) {
    std::string keys;
    for (int i = 0; i < times; ++i) keys += key;
    return keys;
  }
  std::string RowText(int row) const {
    // On a blank row find_last_not_of gives npos, and npos + 1 is 0, so the whole row is erased
    // and the result is "".
    std::string text = machine.Row(row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
};

// The 60 rounds of two make 120 tones, which are compared one by one and in order.
std::vector<pc::Tone> Warble() {
  std::vector<pc::Tone> tones;
  for (int round = 0; round < 60; ++round) tones.insert(tones.end(), {{40, 10}, {100, 10}});
  return tones;
}

const std::vector<std::string> kContact = {
    "     QUIDQUOTIENT Software, Box 1000",
    "     Anytown, ST 00000",
    "     Telephone (555) 555-0100 (sorry, no collect calls)",
};

// Takes the first list by value, so it can be lengthened and returned without changing the
// caller's.
std::vector<std::string> Lines(std::vector<std::string> first,
                               const std::vector<std::string>& more = {}) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// An empty list of remarks marks a value that must be accepted; the offered text is then not
// looked at.
struct Case {
  const char* name;
  Prompt prompt;
  std::string question;
  std::string typed;
  // Refused values only: the rows under the question ("" for a blank line),
  // the tones, and the value offered again.
  std::vector<std::string> remarks;
  // Compared for accepted values too, where the empty list means that the prompt must stay silent.
  std::vector<pc::Tone> tones;
  // Written as the prompt writes it, not as it was typed: 50001 comes back as 50001.00 and 65,537
  // as 65537.
  std::string offered;
};

TEST(ValuePrompts, LimitsRemarksAndTones) {
  using namespace entry;
  // The questions are spelled exactly as the screen shows them, blanks at the end included,
  // because the typed text is joined straight on to them for the comparison.
  const std::string principal = "What is the principle:  $";
  const std::string future = "What will be the investment's future value:  $";
  const std::string rate = "A.P.R.:  %";
  const std::string payments = "How many payments will be made:  #";
  const std::string monthly = "Monthly Payment:  $ ";
  const std::string withdrawal = "How much is your withdrawl at each interval:  $ ";
  const std::string made = "# of Payments already made:  ";
  const std::string maturity = "Years to Maturity:  ";
  const std::string yearsOut = "Number of years you plan to withdraw money at this rate:  ";
  const std::string deposit = "What will be your continuous deposit amount:  $ ";
  const std::string deposits = "How many times per year will you make a deposit:      ";
  const std::string withdrawals = "How many times per year will you withdraw this amount:  ";
  const std::string compounded = "How many times per year is the interest compounded:   ";
  // These lists are shared by several rows of the table; a change to one changes what all of those
  // rows expect.
  const std::vector<pc::Tone> twoStep = {{400, 100}, {100, 100}};
  const std::vector<pc::Tone> t200 = {{200, 200}};
  const std::string between = "Please use a value between $0.00 and $50,000.";
  const std::string onceADay = "Less than 365 please.  Once a day is surely enough!";

  // clang-format off
  const Case cases[] = {
      {"principal", kPrincipal, principal, "10,000,000", {}, {}, ""},
      {"principal", kPrincipal, principal, "0.01", {}, {}, ""},
      {"principal", kPrincipal, principal, "1,000", {}, {}, ""},
      {"principal", kPrincipal, principal, "10000000.01",
       Lines({"", "EXTREMELY HIGH!  If you MUST use a number higher than 10,000,000, please", "contact me:"},
             kContact),
       {}, "10000000.01"},
      {"principal", kPrincipal, principal, "0", {"", "Again, please..."}, twoStep, "0.00"},
      {"future value", kFutureValue, future, "100000000", {}, {}, ""},
      {"future value", kFutureValue, future, "100000000.01",
       Lines({"", "I hope you will not leave this all in one bank!!",
              "VERY LARGE!  If you must use a value greater than 100,000,000, please", "contact me"},
             kContact),
       {}, "100000000.01"},
      {"future value", kFutureValue, future, "0.00", {"", "Again, please..."}, twoStep, "0.00"},
      {"rate", kRate, rate, "0", {}, {}, ""},
      {"rate", kRate, rate, "35", {}, {}, ""},
      {"rate", kRate, rate, ".5", {}, {}, ""},
      {"rate", kRate, rate, "35.01", {"", "Please choose a value less than 35%.  Again please..."},
       {{400, 100}}, "35.01"},
      {"payments", kPaymentCount, payments, "480", {}, {}, ""},
      {"payments", kPaymentCount, payments, "1", {}, {}, ""},
      {"payments", kPaymentCount, payments, "481",
       {"", "The payments will quite likely outlive you.", "Please try again...(less then 481)"}, Warble(),
       "481"},
      {"payments", kPaymentCount, payments, "600",
       {"", "The payments will quite likely outlive you.", "Please try again...(less then 481)"}, Warble(),
       "600"},
      {"payments", kPaymentCount, payments, "65,537",  // 1 if it wrapped at 16 bits
       {"", "The payments will quite likely outlive you.", "Please try again...(less then 481)"}, Warble(),
       "65537"},
      {"payments", kPaymentCount, payments, "0", {"", "Who are you trying to kid?!?  Again..."}, Warble(), "0"},
      {"monthly payment", kMonthlyPayment, monthly, "50000", {}, {}, ""},
      {"monthly payment", kMonthlyPayment, monthly, "50000.01", {between}, t200, "50000.01"},
      {"monthly payment", kMonthlyPayment, monthly, "0", {between}, t200, "0.00"},
      {"withdrawal", kWithdrawal, withdrawal, "50000", {}, {}, ""},
      {"withdrawal", kWithdrawal, withdrawal, "50001", {between}, t200, "50001.00"},
      {"withdrawal", kWithdrawal, withdrawal, "0", {between}, t200, "0.00"},
      {"payments made", kPaymentsMadeOf12, made, "0", {}, {}, ""},
      {"payments made", kPaymentsMadeOf12, made, "12", {}, {}, ""},
      {"payments made", kPaymentsMadeOf12, made, "13", {"Please be realistic..."}, {{300, 200}}, "13"},
      {"years to maturity", kYearsToMaturity, maturity, "125", {}, {}, ""},
      {"years to maturity", kYearsToMaturity, maturity, "125.01",
       {"Please, use a value lower than 125."}, t200, "125.01"},
      {"years to maturity", kYearsToMaturity, maturity, "0", {"Why withdraw your money so soon...!"},
       t200, "0.00"},
      {"years of withdrawal", kYearsOfWithdrawal, yearsOut, "125", {}, {}, ""},
      {"years of withdrawal", kYearsOfWithdrawal, yearsOut, "126",
       {"Please, use a value lower than 125."}, t200, "126.00"},
      {"years of withdrawal", kYearsOfWithdrawal, yearsOut, "0",
       {"Why withdraw your money so soon...!"}, t200, "0.00"},
      {"deposit", kDeposit, deposit, "50000", {}, {}, ""},
      {"deposit", kDeposit, deposit, "50000.5", {between}, t200, "50000.50"},
      {"deposit", kDeposit, deposit, "0", {between}, t200, "0.00"},
      {"deposits per year", kDepositsPerYear, deposits, "365", {}, {}, ""},
      {"deposits per year", kDepositsPerYear, deposits, "0.25", {}, {}, ""},
      {"deposits per year", kDepositsPerYear, deposits, "365.5", {onceADay}, t200, "365.50"},
      {"deposits per year", kDepositsPerYear, deposits, "0", {"That's no way to grow money!"}, t200,
       "0.00"},
      {"withdrawals per year", kWithdrawalsPerYear, withdrawals, "365", {}, {}, ""},
      {"withdrawals per year", kWithdrawalsPerYear, withdrawals, "366", {onceADay}, t200, "366.00"},
      {"withdrawals per year", kWithdrawalsPerYear, withdrawals, "0",
       {"Planning on keeping it forever, are ye?!?"}, t200, "0.00"},
      {"compoundings per year", kCompoundings, compounded, "365", {}, {}, ""},
      {"compoundings per year", kCompoundings, compounded, "0.5", {}, {}, ""},
      {"compoundings per year", kCompoundings, compounded, "365.5",
       {"Less than 365 please.  No hourly compounding here."}, t200, "365.50"},
      {"compoundings per year", kCompoundings, compounded, "0",
       {"I'd find another bank if I were you!"}, t200, "0.00"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.typed);
    // Starts from 0, but Type clears the offered text, so the start value plays no part in the
    // answer.
    PromptRun run(c.prompt, 0);
    run.Type(c.typed);
    // The question's row keeps the text as typed, commas included, even when the value is refused
    // and asked for again below.
    EXPECT_EQ(run.RowText(1), c.question + c.typed);
    EXPECT_EQ(run.machine.Tones(), c.tones);
    if (c.remarks.empty()) {
      ASSERT_TRUE(run.machine.Finished()) << run.machine.Screen();
      ASSERT_TRUE(run.value.has_value());
      // ParseReal refuses commas, so they are taken out first: "10,000,000" is compared as
      // 10000000.
      EXPECT_DOUBLE_EQ(*run.value, *entry::ParseReal(WithoutCommas(c.typed)));
      // {Enter} has moved on to row 2, and the blank row shows that an accepted value brings no
      // remark.
      EXPECT_EQ(run.machine.CursorY(), 2);
      EXPECT_EQ(run.RowText(2), "");
      continue;
    }
    // Without this stop, a value wrongly accepted would be followed by checks on rows that were
    // never written.
    ASSERT_FALSE(run.machine.Finished());
    for (std::size_t i = 0; i < c.remarks.size(); ++i) {
      // Remarks begin right under the question, in row 2. A remark of "" must be a blank row,
      // which RowText gives as "".
      EXPECT_EQ(run.RowText(2 + static_cast<int>(i)), c.remarks[i]);
    }
    // 481 payments bring three lines of remarks, in rows 2 to 4, so the question returns in row 5;
    // a principal that is too high brings six, and it returns in row 8.
    const int again = 2 + static_cast<int>(c.remarks.size());
    EXPECT_EQ(run.RowText(again), c.question + c.offered) << run.machine.Screen();
    EXPECT_EQ(run.machine.CursorY(), again);

    run.machine.Keys("{Esc}");
    ASSERT_TRUE(run.machine.Finished());
    // ESC gives no value even after one was typed and refused; the refused number must not come
    // back as the answer.
    EXPECT_EQ(run.value, std::nullopt);
  }
}

TEST(ValuePrompts, TheCurrentValueIsOfferedForEditing) {
  PromptRun real(kRate, 12.5);
  EXPECT_EQ(real.RowText(1), "A.P.R.:  %12.50");
  // A real number is offered with two decimals. Two {Bksp} turn 12.50 into "12.", and 75 makes it
  // 12.75.
  real.machine.Keys("{Bksp}{Bksp}75{Enter}");
  ASSERT_TRUE(real.machine.Finished());
  EXPECT_EQ(real.value, 12.75);

  PromptRun whole(kPaymentCount, 360);
  EXPECT_EQ(whole.RowText(1), "How many payments will be made:  #360");
  // The question is 34 characters long and the number 3, so the cursor waits behind them at column
  // 38.
  EXPECT_EQ(whole.machine.CursorX(), 38);
}

TEST(ValuePrompts, ARefusedValueIsEditedOnTheNextAsking) {
  PromptRun run(kPaymentCount, 0);
  run.Type("600");
  EXPECT_EQ(run.RowText(5), "How many payments will be made:  #600");
  // The refused 600 is offered again with the cursor at its end: two {Bksp} leave 6, and the 0
  // makes it 60.
  run.machine.Keys("{Bksp}{Bksp}0{Enter}");
  ASSERT_TRUE(run.machine.Finished());
  EXPECT_EQ(run.value, 60);
}

TEST(ValuePrompts, TextThatIsNotANumberIsAskedAgainOnTheSameLine) {
  struct Case {
    Prompt prompt;
    std::string typed;
    std::string message;
    std::string again;
  };
  // What cannot be read depends on the kind of prompt: "5." is a real number but not a whole one.
  // The message and the fresh offer follow the kind as well, 0.00 for a real number and 0 for a
  // whole one.
  const Case cases[] = {
      {kPrincipal, "...", "Invalid numeric representation...", "Again? 0.00"},
      {kPrincipal, "1.2.3", "Invalid numeric representation...", "Again? 0.00"},
      {kPrincipal, "", "Invalid numeric representation...", "Again? 0.00"},
      {kPaymentCount, "5.", "Invalid integer representation...", "Again? 0"},
      {kPaymentCount, "", "Invalid integer representation...", "Again? 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE('"' + c.typed + '"');
    // The start value is 7, yet the second asking offers zero: after a text that cannot be read,
    // neither the old value nor the typed text is kept.
    PromptRun run(c.prompt, 7);
    run.Type(c.typed);
    ASSERT_FALSE(run.machine.Finished());
    EXPECT_EQ(run.RowText(2), c.message);
    EXPECT_EQ(run.RowText(3), c.again);
    // Tones go with values outside the limits; a text that is no number gets the message alone.
    EXPECT_TRUE(run.machine.Tones().empty());
    run.Type("12");
    ASSERT_TRUE(run.machine.Finished());
    EXPECT_EQ(run.value, 12);
    // The new answer stands behind "Again?" in row 3; the question itself is not written a second
    // time.
    EXPECT_EQ(run.RowText(3), "Again? 12");
  }
}

TEST(ValuePrompts, EscGivesNoValueAndLeavesAtOnce) {
  // One prompt for a real number, one for a whole number, and one whose limit depends on the loan.
  for (const Prompt prompt : {kPrincipal, kPaymentCount, kPaymentsMadeOf12}) {
    PromptRun run(prompt, 0);
    run.machine.Keys("5{Esc}");
    ASSERT_TRUE(run.machine.Finished());
    EXPECT_EQ(run.value, std::nullopt);
    // ESC makes no line break, so the cursor is still in the question's row and nothing is written
    // under it.
    EXPECT_EQ(run.machine.CursorY(), 1);
    EXPECT_EQ(run.RowText(2), "");
  }
}

TEST(AskReal, ParsesWithoutARangeCheck) {
  pc::Headless machine;
  std::optional<double> value;
  std::optional<std::int64_t> whole;
  // The two questions run one after the other: AskWhole starts only when the first {Enter} has
  // ended AskReal.
  machine.Start([&](pc::Pc& pc) {
    value = entry::AskReal({pc, kColors}, 0);
    whole = entry::AskWhole({pc, kColors}, 0);
    return 0;
  });
  // Four {Bksp} clear the offered 0.00 and one clears the 0. With its commas the first number
  // fills all 14 places of the field, though it has only 11 digits; the second fills them with
  // digits alone.
  machine.Keys("{Bksp}{Bksp}{Bksp}{Bksp}99,999,999,999{Enter}{Bksp}99999999999999{Enter}");
  ASSERT_TRUE(machine.Finished());
  EXPECT_EQ(value, 99999999999.0);
  // The value comes back with all its digits, far above what 16 or 32 bits could hold; the limits
  // of a prompt are checked outside AskWhole.
  EXPECT_EQ(whole, 99999999999999);
}

}  // namespace
