/*
 * Checks the range of each calculator input by trying values at and just past its ends. LimitsOf
 * gives the range for an input, CheckLimits places a value below, inside or above it, and RemarkOf
 * turns that answer into the lines shown to the user.
 */
#include <gtest/gtest.h>

#include "engine/entry/input_records.h"

namespace {

using calc::CalcInput;
using entry::LimitCheck;

// The limits every prompt and quidqt-cli check, at their edges.
TEST(ValueLimits, EachInputAtItsEdges) {
  struct Case {
    CalcInput input;
    double value;
    LimitCheck check;
  };
  // The upper limits belong to the range: 10,000,000 is inside and one cent more is above. At the
  // lower end zero is refused for most inputs, but a rate of 0 is allowed. 65,537 must be compared
  // before it is narrowed to 16 bits, where it would become 1 and pass.
  const Case cases[] = {
      {CalcInput::Principal, 0, LimitCheck::Below},
      {CalcInput::Principal, 0.01, LimitCheck::Inside},
      {CalcInput::Principal, 10'000'000, LimitCheck::Inside},
      {CalcInput::Principal, 10'000'000.01, LimitCheck::Above},
      {CalcInput::FutureValue, 100'000'000, LimitCheck::Inside},
      {CalcInput::FutureValue, 100'000'000.01, LimitCheck::Above},
      {CalcInput::Rate, -0.01, LimitCheck::Below},
      {CalcInput::Rate, 0, LimitCheck::Inside},
      {CalcInput::Rate, 35, LimitCheck::Inside},
      {CalcInput::Rate, 35.01, LimitCheck::Above},
      {CalcInput::PaymentCount, 0, LimitCheck::Below},
      {CalcInput::PaymentCount, 1, LimitCheck::Inside},
      {CalcInput::PaymentCount, 480, LimitCheck::Inside},
      {CalcInput::PaymentCount, 65'537, LimitCheck::Above},
      {CalcInput::MonthlyPayment, 0, LimitCheck::Below},
      {CalcInput::Withdrawal, 50'000, LimitCheck::Inside},
      {CalcInput::Deposit, 50'000.5, LimitCheck::Above},
      {CalcInput::YearsToMaturity, 0, LimitCheck::Below},
      {CalcInput::YearsOfWithdrawal, 125, LimitCheck::Inside},
      {CalcInput::YearsOfWithdrawal, 125.01, LimitCheck::Above},
      {CalcInput::DepositsPerYear, 0.25, LimitCheck::Inside},
      {CalcInput::WithdrawalsPerYear, 365, LimitCheck::Inside},
      {CalcInput::Compoundings, 365.5, LimitCheck::Above},
      {CalcInput::Compoundings, 0, LimitCheck::Below},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(entry::CheckLimits(entry::LimitsOf(c.input), c.value), c.check)
        << static_cast<int>(c.input) << " " << c.value;
  }
}

TEST(ValueLimits, PaymentsMadeAreLimitedByThePayments) {
  // The second argument is the loan's number of payments and becomes the upper limit, so 12 of 12
  // is inside and 13 is above.
  const entry::ValueLimits limits = entry::LimitsOf(CalcInput::PaymentsMade, 12);
  EXPECT_EQ(entry::CheckLimits(limits, 0), LimitCheck::Inside);
  EXPECT_EQ(entry::CheckLimits(limits, 12), LimitCheck::Inside);
  EXPECT_EQ(entry::CheckLimits(limits, 13), LimitCheck::Above);
  EXPECT_EQ(entry::CheckLimits(limits, -1), LimitCheck::Below);
  // One remark for both sides.
  EXPECT_EQ(entry::RemarkOf(limits, LimitCheck::Above).lines[0], "Please be realistic...");
  EXPECT_EQ(entry::RemarkOf(limits, LimitCheck::Below).lines[0], "Please be realistic...");
  // A value inside has no remark, so its list of lines is empty and must not be indexed.
  EXPECT_TRUE(entry::RemarkOf(limits, LimitCheck::Inside).lines.empty());
}

}  // namespace
