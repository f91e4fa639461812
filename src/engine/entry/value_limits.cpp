#include "engine/entry/value_limits.h"

namespace entry {
namespace {

constexpr std::string_view kContactLines[] = {
    "     QUIDQUOTIENT Software, Box 1000",
    "     Anytown, ST 00000",
    "     Telephone (555) 555-0100 (sorry, no collect calls)",
};

constexpr std::string_view kAgainPlease[] = {"Again, please..."};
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
constexpr LimitRemark kAmountOutOfRange{false, kAmountRange};
constexpr LimitRemark kYearsTooFew{false, kTooSoon};
constexpr LimitRemark kYearsTooMany{false, kTooManyYears};
constexpr LimitRemark kPaymentsMadeOutOfRange{false, kBeRealistic};

constexpr ValueLimits kPrincipal{
    0, false, 10'000'000, kPrincipalTooLow, {true, kExtremelyHigh, true}};
constexpr ValueLimits kFutureValue{
    0, false, 100'000'000, kPrincipalTooLow, {true, kVeryLarge, true}};
constexpr ValueLimits kRate{0, true, 35, {true, kRateNotLogical}, {true, kRateTooHigh}};
constexpr ValueLimits kPaymentCount{
    1, true, 480, {true, kTooFewPayments}, {true, kTooManyPayments}};
constexpr ValueLimits kAmount{0, false, 50'000, kAmountOutOfRange, kAmountOutOfRange};
constexpr ValueLimits kYears{0, false, 125, kYearsTooFew, kYearsTooMany};
constexpr ValueLimits kDepositsPerYear{0, false, 365, {false, kNoDeposits}, {false, kOnceADay}};
constexpr ValueLimits kWithdrawalsPerYear{
    0, false, 365, {false, kNoWithdrawals}, {false, kOnceADay}};
constexpr ValueLimits kCompoundings{0, false, 365, {false, kNoCompounding}, {false, kNoHourly}};

}  // namespace

ValueLimits LimitsOf(calc::CalcInput input, std::int16_t payment_count) {
  using In = calc::CalcInput;
  switch (input) {
    case In::Principal:
      return kPrincipal;
    case In::FutureValue:
      return kFutureValue;
    case In::Rate:
      return kRate;
    case In::PaymentCount:
      return kPaymentCount;
    case In::MonthlyPayment:
    case In::Withdrawal:
    case In::Deposit:
      return kAmount;
    case In::PaymentsMade:
      return {0, true, static_cast<double>(payment_count), kPaymentsMadeOutOfRange,
              kPaymentsMadeOutOfRange};
    case In::YearsToMaturity:
    case In::YearsOfWithdrawal:
      return kYears;
    case In::DepositsPerYear:
      return kDepositsPerYear;
    case In::WithdrawalsPerYear:
      return kWithdrawalsPerYear;
    case In::Compoundings:
      return kCompoundings;
  }
  return kPrincipal;
}

LimitCheck CheckLimits(const ValueLimits& limits, double value) {
  const bool below = limits.lower_inclusive ? value < limits.lower : value <= limits.lower;
  if (below) return LimitCheck::Below;
  if (value > limits.upper) return LimitCheck::Above;
  return LimitCheck::Inside;
}

LimitRemark RemarkOf(const ValueLimits& limits, LimitCheck check) {
  switch (check) {
    case LimitCheck::Below:
      return limits.below;
    case LimitCheck::Above:
      return limits.above;
    case LimitCheck::Inside:
      break;
  }
  return {};
}

}  // namespace entry
