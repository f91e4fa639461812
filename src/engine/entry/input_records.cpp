/*
 * Holds the table that describes the inputs and the small functions that read it. Remarks and tone
 * lists are defined first, the remarks are joined to bounds as limits, and the rows of kInputs
 * then refer to them. A compile-time check ties the row order to CalcInput, so a lookup is a plain
 * array index. The accessors go through the row's member pointers, which lets callers read or
 * store an input as a double without knowing its field. The table is constant; only the caller's
 * CalcInputs is written.
 */
#include "engine/entry/input_records.h"

#include <array>
#include <iterator>

namespace entry {
namespace {

using In = calc::CalcInput;
using calc::CalcInputs;

// The remarks of a refused value.
constexpr std::string_view kContactLines[] = {
    "     QUIDQUOTIENT Software, Box 1000",
    "     Anytown, ST 00000",
    "     Telephone (555) 555-0100 (sorry, no collect calls)",
};

// Each remark is an array of lines, even when it has just one, so that they all fit LimitRemark
// the same way. Numbers in the wording are plain text: changing a limit in the table leaves them
// as they were, so both need editing together.
constexpr std::string_view kAgainPlease[] = {"Again, please..."};
// The last three elements are views of the same contact text, so kContactLines has to be defined
// above and remains the one place to edit it.
constexpr std::string_view kExtremelyHigh[] = {
    "EXTREMELY HIGH!  If you MUST use a number higher than 10,000,000, please",
    "contact me:", kContactLines[0], kContactLines[1], kContactLines[2]};
constexpr std::string_view kVeryLarge[] = {
    "I hope you will not leave this all in one bank!!",
    "VERY LARGE!  If you must use a value greater than 100,000,000, please",
    "contact me",
    kContactLines[0],
    kContactLines[1],
    kContactLines[2]};
constexpr std::string_view kRateNotLogical[] = {"This rate is not logical!  Again please..."};
constexpr std::string_view kRateTooHigh[] = {
    "Please choose a value less than 35%.  Again please..."};
constexpr std::string_view kTooFewPayments[] = {"Who are you trying to kid?!?  Again..."};
// The 481 in the wording is one past the upper limit of 480 in the PaymentCount row.
constexpr std::string_view kTooManyPayments[] = {"The payments will quite likely outlive you.",
                                                 "Please try again...(less then 481)"};
constexpr std::string_view kAmountRange[] = {"Please use a value between $0.00 and $50,000."};
constexpr std::string_view kBeRealistic[] = {"Please be realistic..."};
constexpr std::string_view kTooSoon[] = {"Why withdraw your money so soon...!"};
constexpr std::string_view kTooManyYears[] = {"Please, use a value lower than 125."};
constexpr std::string_view kNoDeposits[] = {"That's no way to grow money!"};
constexpr std::string_view kNoWithdrawals[] = {"Planning on keeping it forever, are ye?!?"};
constexpr std::string_view kOnceADay[] = {"Less than 365 please.  Once a day is surely enough!"};
constexpr std::string_view kNoCompounding[] = {"I'd find another bank if I were you!"};
constexpr std::string_view kNoHourly[] = {"Less than 365 please.  No hourly compounding here."};

constexpr LimitRemark kPrincipalTooLow{true, kAgainPlease};
// Serves both sides of kAmount, since its wording names both bounds.
constexpr LimitRemark kAmountOutOfRange{false, kAmountRange};
constexpr LimitRemark kYearsTooFew{false, kTooSoon};
constexpr LimitRemark kYearsTooMany{false, kTooManyYears};
constexpr LimitRemark kPaymentsMadeOutOfRange{false, kBeRealistic};

// Shared by the monthly payment, the withdrawal and the deposit, so a change here moves all three
// limits.
constexpr ValueLimits kAmount{0, false, 50'000, kAmountOutOfRange, kAmountOutOfRange};
// Both years inputs use these limits; unlike kAmount, they have a separate remark for each side.
constexpr ValueLimits kYears{0, false, 125, kYearsTooFew, kYearsTooMany};

// The tones of a refused value.
constexpr std::array<PromptTone, 120> MakeWarble() {
  std::array<PromptTone, 120> tones{};
  // Fills pairs, so the size must stay even: with 120 entries the last pass writes 118 and 119.
  // The result alternates 40 Hz and 100 Hz at 10 ms each, 1.2 seconds in all.
  for (std::size_t i = 0; i < tones.size(); i += 2) {
    tones[i] = {40, 10};
    tones[i + 1] = {100, 10};
  }
  return tones;
}
// A named constant and not a temporary, because the rows keep only a span over it.
constexpr std::array<PromptTone, 120> kWarble = MakeWarble();

// The principal and future value rows sound this for a value too low and leave tonesAbove empty.
constexpr PromptTone kTwoStep[] = {{400, 100}, {100, 100}};
constexpr PromptTone kLow100[] = {{100, 100}};
constexpr PromptTone kHigh400[] = {{400, 100}};
constexpr PromptTone kShort200[] = {{200, 200}};
constexpr PromptTone kShort300[] = {{300, 200}};

// By CalcInput. Years to maturity and years of withdrawal are never asked
// together, so they share the field and the option.
constexpr InputRecord kInputs[] = {
    {.input = In::Principal,
     .real = &CalcInputs::principal,
     .limits = {0, false, 10'000'000, kPrincipalTooLow, {true, kExtremelyHigh, true}},
     .question = "What is the principle:  $",
     .tonesBelow = kTwoStep,
     .option = "--principal",
     .optionHelp = "principal, or the sum at the start, in dollars"},
    {.input = In::FutureValue,
     .real = &CalcInputs::futureValue,
     .limits = {0, false, 100'000'000, kPrincipalTooLow, {true, kVeryLarge, true}},
     .question = "What will be the investment's future value:  $",
     .tonesBelow = kTwoStep,
     .option = "--future-value",
     .optionHelp = "future (maturity) value in dollars"},
    {.input = In::Rate,
     .real = &CalcInputs::rate,
     .limits = {0, true, 35, {true, kRateNotLogical}, {true, kRateTooHigh}},
     .question = "A.P.R.:  %",
     .tonesBelow = kLow100,
     .tonesAbove = kHigh400,
     .option = "--rate",
     .optionHelp = "annual percentage rate (A.P.R.)"},
    {.input = In::PaymentCount,
     .whole = &CalcInputs::paymentCount,
     .limits = {1, true, 480, {true, kTooFewPayments}, {true, kTooManyPayments}},
     .question = "How many payments will be made:  #",
     .tonesBelow = kWarble,
     .tonesAbove = kWarble,
     .option = "--payments",
     .optionHelp = "number of monthly payments"},
    {.input = In::MonthlyPayment,
     .real = &CalcInputs::payment,
     .limits = kAmount,
     .question = "Monthly Payment:  $ ",
     .tonesBelow = kShort200,
     .tonesAbove = kShort200,
     .option = "--payment",
     .optionHelp = "monthly payment in dollars"},
    {.input = In::Withdrawal,
     .real = &CalcInputs::withdrawal,
     .limits = kAmount,
     .question = "How much is your withdrawl at each interval:  $ ",
     .tonesBelow = kShort200,
     .tonesAbove = kShort200,
     .option = "--withdrawal",
     .optionHelp = "each withdrawal in dollars"},
    {.input = In::PaymentsMade,
     .whole = &CalcInputs::paymentsMade,
     .limits = {0, true, 0, kPaymentsMadeOutOfRange, kPaymentsMadeOutOfRange},
     .limitedByPaymentCount = true,
     .question = "# of Payments already made:  ",
     .tonesBelow = kShort300,
     .tonesAbove = kShort300,
     .option = "--payments-made",
     .optionHelp = "payments already made"},
    {.input = In::YearsToMaturity,
     .real = &CalcInputs::years,
     .limits = kYears,
     .question = "Years to Maturity:  ",
     .tonesBelow = kShort200,
     .tonesAbove = kShort200,
     .option = "--years",
     .optionHelp = "years to maturity"},
    {.input = In::YearsOfWithdrawal,
     .real = &CalcInputs::years,
     .limits = kYears,
     .question = "Number of years you plan to withdraw money at this rate:  ",
     .tonesBelow = kShort200,
     .tonesAbove = kShort200,
     .option = "--years",
     .optionHelp = "years of withdrawals"},
    {.input = In::Deposit,
     .real = &CalcInputs::deposit,
     .limits = kAmount,
     .question = "What will be your continuous deposit amount:  $ ",
     .tonesBelow = kShort200,
     .tonesAbove = kShort200,
     .option = "--deposit",
     .optionHelp = "each regular deposit in dollars"},
    {.input = In::DepositsPerYear,
     .real = &CalcInputs::depositsPerYear,
     .limits = {0, false, 365, {false, kNoDeposits}, {false, kOnceADay}},
     .question = "How many times per year will you make a deposit:      ",
     .tonesBelow = kShort200,
     .tonesAbove = kShort200,
     .option = "--deposits-per-year",
     .optionHelp = "deposits per year"},
    {.input = In::WithdrawalsPerYear,
     .real = &CalcInputs::withdrawalsPerYear,
     .limits = {0, false, 365, {false, kNoWithdrawals}, {false, kOnceADay}},
     .question = "How many times per year will you withdraw this amount:  ",
     .tonesBelow = kShort200,
     .tonesAbove = kShort200,
     .option = "--withdrawals-per-year",
     .optionHelp = "withdrawals per year"},
    {.input = In::Compoundings,
     .real = &CalcInputs::compoundings,
     .limits = {0, false, 365, {false, kNoCompounding}, {false, kNoHourly}},
     .question = "How many times per year is the interest compounded:   ",
     .tonesBelow = kShort200,
     .tonesAbove = kShort200,
     .option = "--compoundings",
     .optionHelp = "times per year the interest is compounded"},
};

// Every input its row, in CalcInput order, filling one field of one kind.
constexpr bool EveryInputInOrder() {
  for (std::size_t i = 0; i < std::size(kInputs); ++i) {
    const InputRecord& record = kInputs[i];
    // InputRecordOf indexes by the enum value, so a row out of place would silently hand back
    // another input's record.
    if (static_cast<std::size_t>(record.input) != i) return false;
    // The two null tests agree when both pointers are set or neither is; a row must fill exactly
    // one field.
    if ((record.real == nullptr) == (record.whole == nullptr)) return false;
  }
  // Catches rows missing at the end, which the loop cannot see. Compoundings stands for the last
  // input, so an input added after it has to take its place here.
  return static_cast<std::size_t>(In::Compoundings) + 1 == std::size(kInputs);
}
static_assert(EveryInputInOrder());

}  // namespace

const InputRecord& InputRecordOf(calc::CalcInput input) {
  // The index is not checked here: input must be an enumerator that has a row.
  return kInputs[static_cast<std::size_t>(input)];
}

NumberKind NumberKindOf(calc::CalcInput input) {
  // StoreInput and ValueOf test the same pointer, so the way a value is read and the field it
  // lands in stay in step.
  return InputRecordOf(input).whole != nullptr ? NumberKind::Whole : NumberKind::Real;
}

ValueLimits LimitsOf(calc::CalcInput input, std::int16_t paymentCount) {
  const InputRecord& record = InputRecordOf(input);
  // A copy, so that the adjustment below leaves the shared table alone.
  ValueLimits limits = record.limits;
  // A loan of 360 payments makes the upper limit 360; with the default argument it is 0.
  if (record.limitedByPaymentCount) limits.upper = paymentCount;
  return limits;
}

double ValueOf(const calc::CalcInputs& inputs, calc::CalcInput input) {
  const InputRecord& record = InputRecordOf(input);
  return record.whole != nullptr ? inputs.*record.whole : inputs.*record.real;
}

void StoreInput(calc::CalcInputs& inputs, calc::CalcInput input, double value) {
  const InputRecord& record = InputRecordOf(input);
  if (record.whole != nullptr) {
    // The cast drops any fraction (12.7 becomes 12) and is defined only for values that fit
    // int16_t, so the value must have passed its limits first; the payment count ends at 480.
    inputs.*record.whole = static_cast<std::int16_t>(value);
  } else {
    inputs.*record.real = value;
  }
}

}  // namespace entry
