/*
 * Checks the three withdrawal calculations against figures to the cent and against each other. The
 * unrounded withdrawal found from a principal is fed to the other two calculations, so the round
 * trips can be held to tiny tolerances. Separate tests cover a zero rate, where the answers are
 * plain division and multiplication, and withdrawals too small ever to use up the principal.
 */
#include "engine/calc/depreciation_formulas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double Cents(double amount) { return std::round(amount * 100) / 100; }

// The rate is in percent a year; compoundings and perYear are counts a year. perYear may be a
// fraction: 0.5 is one withdrawal every two years, so 7 years hold 3.5 of them.
struct WithdrawalCase {
  double principal, rate, compoundings, perYear, years;
  double withdrawal;  // to the cent
};

// F9 finds the withdrawal; Ctrl-F9 and Alt-F9 given it come back to F9's
// principal and years.
TEST(DepreciationFormulas, WithdrawalAmountAndItsRoundTrips) {
  const WithdrawalCase cases[] = {
      {100'000, 6, 12, 12, 20, 726.14},
      {250'000, 8, 4, 4, 10, 9'236.67},
      {50'000, 5, 1, 0.5, 7, 17'627.39},
      {100'000, 0, 12, 12, 10, 833.33},
  };
  for (const WithdrawalCase& c : cases) {
    const calc::Withdrawals f9 =
        calc::WithdrawalAmount(c.principal, c.rate, c.compoundings, c.perYear, c.years);
    EXPECT_DOUBLE_EQ(Cents(f9.withdrawal), c.withdrawal) << c.principal;
    EXPECT_DOUBLE_EQ(f9.withdrawalCount, c.perYear * c.years);
    EXPECT_NEAR(f9.interest, c.perYear * c.years * f9.withdrawal - c.principal, 1e-6);
    EXPECT_NEAR(f9.TotalWithdrawn(), c.perYear * c.years * f9.withdrawal, 1e-6);

    // The three functions take rate, compoundings and perYear in different orders, and all are
    // doubles, so a swap would compile.
    const calc::Withdrawals ctrlF9 =
        calc::PrincipalNeeded(f9.withdrawal, c.perYear, c.rate, c.compoundings, c.years);
    EXPECT_NEAR(ctrlF9.principal, c.principal, 1e-6) << c.principal;
    EXPECT_NEAR(ctrlF9.interest, f9.interest, 1e-6);

    const calc::Withdrawals altF9 =
        calc::HowLongMoneyLasts(c.principal, f9.withdrawal, c.perYear, c.rate, c.compoundings);
    EXPECT_FALSE(altF9.neverRunsOut);
    EXPECT_NEAR(altF9.years, c.years, 1e-9) << c.principal;
    EXPECT_NEAR(altF9.withdrawalCount, c.perYear * c.years, 1e-9);
    EXPECT_NEAR(altF9.interest, f9.interest, 1e-6);
  }
}

TEST(DepreciationFormulas, ZeroRatePaths) {
  const calc::Withdrawals lasts = calc::HowLongMoneyLasts(100'000, 1000, 12, 0, 12);
  EXPECT_DOUBLE_EQ(lasts.years, 100'000.0 / 12'000);
  EXPECT_DOUBLE_EQ(lasts.withdrawalCount, 100);
  EXPECT_DOUBLE_EQ(lasts.interest, 0);
  const calc::Withdrawals needed = calc::PrincipalNeeded(1000, 12, 0, 12, 5);
  EXPECT_DOUBLE_EQ(needed.principal, 60'000);
  EXPECT_DOUBLE_EQ(needed.interest, 0);
  const calc::Withdrawals amount = calc::WithdrawalAmount(60'000, 0, 4, 12, 5);
  EXPECT_DOUBLE_EQ(amount.withdrawal, 1000);
  EXPECT_DOUBLE_EQ(amount.interest, 0);
}

TEST(DepreciationFormulas, AWithdrawalWithinTheInterestNeverRunsOut) {
  const calc::Withdrawals found = calc::HowLongMoneyLasts(100'000, 400, 12, 6, 12);
  EXPECT_TRUE(found.neverRunsOut);
  // The interest of one interval is the effective annual rate divided by the withdrawals a year:
  // 1.005^12 - 1 is 6.16778 %, a twelfth of that on 100,000 is 513.98, and the minimum is a cent
  // more.
  EXPECT_DOUBLE_EQ(Cents(found.minimumWithdrawal), 513.99);
  // Exactly the interest of one interval.
  const double interest = found.minimumWithdrawal - 0.01;
  EXPECT_TRUE(calc::HowLongMoneyLasts(100'000, interest, 12, 6, 12).neverRunsOut);
}

}  // namespace
