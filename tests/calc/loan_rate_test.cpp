#include "engine/calc/loan_rate.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/calc/loan_formulas.h"
#include "engine/calc/loan_method.h"
#include "engine/output/cents.h"

namespace {

constexpr auto kMethodA = calc::CalcMethod::A;
constexpr auto kMethodE = calc::CalcMethod::E;
using output::Cents;

std::int64_t PaymentCents(double principal, double rate, std::int16_t count,
                          calc::CalcMethod method) {
  return Cents(calc::MonthlyPayment(principal, rate, count, method).payment);
}

// The payment of F1 to the cent, then the rate of that payment: F1 gives the
// payment back at the rate found, and the rate has two decimals, as every
// rate of the grid has; a rate that alone of its neighbours gives that
// payment is found again.
TEST(LoanRate, RoundTripsWithThePaymentOverAGridOfLoans) {
  int loans = 0;
  int unique = 0;
  for (const double principal : {0.5, 1000.0, 8000.0, 99'999.99, 250'000.0, 2'500'000.0}) {
    for (const double rate : {0.0, 0.01, 3.25, 10.0, 17.5, 34.99, 35.0}) {
      for (const std::int16_t count : {1, 12, 60, 360, 480}) {
        for (const calc::CalcMethod method : {kMethodA, kMethodE}) {
          const std::int64_t payment = PaymentCents(principal, rate, count, method);
          if (payment <= 0 || payment > 5'000'000) continue;  // outside the payment prompt
          SCOPED_TRACE(std::to_string(principal) + " " + std::to_string(rate) + " " +
                       std::to_string(count) + (method == kMethodA ? " A" : " E"));
          ++loans;
          const calc::LoanRate found =
              calc::RateOfLoan(principal, output::Dollars(payment), count, method);
          ASSERT_TRUE(found.rate.has_value());
          EXPECT_EQ(PaymentCents(principal, *found.rate, count, method), payment);
          EXPECT_EQ(found.decimals, 2);
          const bool alone =
              (rate == 0 || PaymentCents(principal, rate - 0.01, count, method) != payment) &&
              (rate == 35 || PaymentCents(principal, rate + 0.01, count, method) != payment);
          if (alone) {
            ++unique;
            EXPECT_NEAR(*found.rate, rate, 1e-9);
          }
        }
      }
    }
  }
  EXPECT_GT(loans, 300);
  EXPECT_GT(unique, 100);  // the grid does test finding the rate itself
}

TEST(LoanRate, MoreDecimalsOnlyWhereTwoDoNotGiveThePayment) {
  // 10.00% gives 169.98 and 10.01% gives 170.01: 170.00 needs 10.006%.
  const calc::LoanRate found = calc::RateOfLoan(8000, 170, 60, kMethodA);
  ASSERT_TRUE(found.rate.has_value());
  EXPECT_EQ(found.decimals, 3);
  EXPECT_NEAR(*found.rate, 10.006, 1e-9);
  EXPECT_EQ(PaymentCents(8000, *found.rate, 60, kMethodA), 17000);

  // Method E's payment is linear in the rate: 167.22 is 10.00%.
  const calc::LoanRate e = calc::RateOfLoan(8000, 167.22, 60, kMethodE);
  ASSERT_TRUE(e.rate.has_value());
  EXPECT_NEAR(*e.rate, 10, 1e-9);
}

TEST(LoanRate, NoRateBelowTheInterestFreePaymentOrAboveThirtyFivePercent) {
  struct Case {
    double payment;
    bool found;
  };
  // 8,000 over 60 payments: 133.33 at 0%, 283.92 at 35% (method A).
  const Case cases[] = {{133.32, false}, {133.33, true}, {283.92, true},
                        {283.93, false}, {0.01, false},  {50'000, false}};
  for (const Case& c : cases) {
    const calc::LoanRate found = calc::RateOfLoan(8000, c.payment, 60, kMethodA);
    EXPECT_EQ(found.rate.has_value(), c.found) << c.payment;
    EXPECT_EQ(Cents(found.lowestPayment), 13333);
    EXPECT_EQ(Cents(found.highestPayment), 28392);
  }
  const calc::LoanRate free = calc::RateOfLoan(8000, 133.33, 60, kMethodA);
  ASSERT_TRUE(free.rate.has_value());
  EXPECT_EQ(*free.rate, 0);
}

}  // namespace
