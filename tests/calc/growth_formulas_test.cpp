/*
 * Checks compound growth of a single deposit and of regular deposits, each against figures to the
 * cent and then backwards through the inverse function. The inverses start from the rounded
 * maturity value, so they are held only to within a cent. Rates of zero, or too small to change 1
 * + i in a double, have rows of their own because the usual formulas would divide by zero there.
 */
#include "engine/calc/growth_formulas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Rounds to two decimals; YearsToMaturity uses it for years as well as money.
double Cents(double amount) { return std::round(amount * 100) / 100; }

struct YearsCase {
  double principal, futureValue, rate, compoundings;
  double years;  // to the cent
};

TEST(GrowthFormulas, YearsToMaturity) {
  // The first row is ln 2 / ln 1.1 = 7.27 years.
  const YearsCase cases[] = {
      {10'000, 20'000, 10, 1, 7.27},
      {20'000, 10'000, 10, 1, -7.27},  // below the principal: negative years
      {10'000, 10'000, 10, 12, 0},
      {10'000, 20'015.97, 7, 4, 10.00},
  };
  for (const YearsCase& c : cases) {
    const auto years = calc::YearsToMaturity(c.principal, c.futureValue, c.rate, c.compoundings);
    ASSERT_TRUE(years.has_value()) << c.futureValue;
    EXPECT_DOUBLE_EQ(Cents(*years), c.years) << c.futureValue;
  }
}

// 1e-12 % over 365 compoundings is about 2.7e-17 each, which is lost when added to 1. There is
// then no result even where the principal already equals the future value.
TEST(GrowthFormulas, NoYearsWithoutGrowth) {
  EXPECT_FALSE(calc::YearsToMaturity(10'000, 20'000, 0, 1).has_value());
  // A rate too small to register in 365 compoundings a year.
  EXPECT_FALSE(calc::YearsToMaturity(10'000, 10'000, 1e-12, 365).has_value());
}

struct SingleDepositCase {
  double principal, years, rate, compoundings;
  double maturityValue;  // to the cent
};

TEST(GrowthFormulas, MaturityValueAndPresentValueRoundTrip) {
  // 7 % compounded quarterly is 1.0175^4 - 1 = 7.1859 % compounded yearly, so the first two rows
  // must agree.
  const SingleDepositCase cases[] = {
      {10'000, 10, 7, 4, 20'015.97},
      {10'000, 10, 7.1859, 1, 20'015.97},
      {10'000, 10, 0, 4, 10'000},
      {500, 0.5, 12, 12, 530.76},
  };
  for (const SingleDepositCase& c : cases) {
    const double fv = calc::MaturityValue(c.principal, c.years, c.rate, c.compoundings);
    EXPECT_DOUBLE_EQ(Cents(fv), c.maturityValue) << c.rate;
    EXPECT_NEAR(calc::PresentValue(c.maturityValue, c.years, c.rate, c.compoundings), c.principal,
                0.01)
        << c.rate;
  }
  // A value past the limit is still returned, not capped, so a caller can compare it with
  // kMaturityLimit.
  EXPECT_GT(calc::MaturityValue(10'000'000, 125, 35, 365), calc::kMaturityLimit);
}

struct DepositCase {
  double deposit, years, rate, perYear, compoundings;
  double maturityValue;  // to the cent
  double count;
};

TEST(GrowthFormulas, ContinuousDepositsAndTheirDepositRoundTrip) {
  // clang-format off
  const DepositCase cases[] = {
      {1000, 20, 10, 2, 4, 122'658.13, 40},
      {100, 1.5, 6, 12, 12, 1'878.58, 18},
      {100, 1.1, 6, 12, 12, 1'361.02, 13.2},  // N is not rounded
      {1000, 20, 0, 2, 4, 40'000, 40},         // no rate: the deposits' sum
      {250, 3, 1e-12, 12, 365, 9'000, 36},     // a rate too small to register
  };
  // clang-format on
  for (const DepositCase& c : cases) {
    // Deposits fall at the end of each interval and the rate is converted to that interval. In the
    // first row 1.025^2 - 1 = 5.0625 % a half-year, and 1000 x (1.025^80 - 1) / 0.050625 =
    // 122,658.13.
    const calc::DepositGrowth grown =
        calc::ContinuousDepositValue(c.deposit, c.years, c.rate, c.perYear, c.compoundings);
    EXPECT_DOUBLE_EQ(Cents(grown.maturityValue), c.maturityValue) << c.years;
    EXPECT_DOUBLE_EQ(grown.depositCount, c.count) << c.years;
    EXPECT_DOUBLE_EQ(grown.totalDeposited, c.deposit * c.count) << c.years;
    EXPECT_DOUBLE_EQ(grown.interest, grown.maturityValue - grown.totalDeposited);

    const calc::DepositGrowth needed =
        calc::DepositForFutureValue(c.maturityValue, c.years, c.rate, c.perYear, c.compoundings);
    EXPECT_NEAR(needed.deposit, c.deposit, 0.01) << c.years;
    EXPECT_DOUBLE_EQ(needed.maturityValue, c.maturityValue);
    EXPECT_DOUBLE_EQ(needed.totalDeposited, needed.deposit * c.count);
    EXPECT_DOUBLE_EQ(needed.interest, c.maturityValue - needed.totalDeposited);
  }
  const calc::DepositGrowth free = calc::DepositForFutureValue(40'000, 20, 0, 2, 4);
  EXPECT_DOUBLE_EQ(free.deposit, 1000);
  EXPECT_DOUBLE_EQ(free.interest, 0);
}

}  // namespace
