/*
 * Checks payment, principal, payoff and term of a loan under two methods. Method A charges
 * interest on the balance at a monthly rate, while method E adds a simple charge that is linear in
 * the rate. Payments go back through the principal function as a round trip; payoff and term are
 * checked against worked figures. The edge cases are zero and vanishing rates, payments that never
 * repay the loan, and very long terms.
 */
#include "engine/calc/loan_formulas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/calc/loan_method.h"

namespace {

constexpr auto kMethodA = calc::CalcMethod::A;
constexpr auto kMethodE = calc::CalcMethod::E;

double Cents(double amount) { return std::round(amount * 100) / 100; }

struct PaymentCase {
  double principal, rate;
  std::int16_t count;
  calc::CalcMethod method;
  double payment, interest;  // to the cent
};

TEST(LoanFormulas, MonthlyPaymentAndItsPrincipalRoundTrip) {
  // Method E's interest is principal x rate x (count + 1) / 24: 8000 x 0.10 x 61 / 24 = 2033.33,
  // and (8000 + 2033.33) / 60 = 167.22. The interest comes from the unrounded payment, so the
  // first row has 2198.58 and not the 2198.80 of 60 x 169.98.
  const PaymentCase cases[] = {
      {8000, 10, 60, kMethodA, 169.98, 2198.58},
      {8000, 10, 60, kMethodE, 167.22, 2033.33},
      {8000, 0, 60, kMethodA, 133.33, 0},
      {8000, 0, 60, kMethodE, 133.33, 0},
      {10'000'000, 35, 480, kMethodA, 291'666.96, 130'000'142.23},
      {1000, 12, 1, kMethodA, 1010.00, 10.00},
      {1000, 12, 1, kMethodE, 1010.00, 10.00},
      {8000, 1e-13, 60, kMethodA, 133.33, 0},  // a rate too small to register in 1 + i
  };
  for (const PaymentCase& c : cases) {
    const calc::LoanPayment found = calc::MonthlyPayment(c.principal, c.rate, c.count, c.method);
    EXPECT_DOUBLE_EQ(Cents(found.payment), c.payment) << c.principal << " " << c.rate;
    EXPECT_DOUBLE_EQ(Cents(found.interest), c.interest) << c.principal << " " << c.rate;

    const calc::LoanPrincipal back =
        calc::PrincipalOfLoan(found.payment, c.rate, c.count, c.method);
    EXPECT_NEAR(back.principal, c.principal, 0.01) << c.principal << " " << c.rate;
    EXPECT_NEAR(back.interest, found.interest, 0.01);
  }
}

TEST(LoanFormulas, PrincipalOfATypedPayment) {
  EXPECT_DOUBLE_EQ(Cents(calc::PrincipalOfLoan(169.98, 10, 60, kMethodA).principal), 8000.17);
  const calc::LoanPrincipal free = calc::PrincipalOfLoan(250, 0, 48, kMethodE);
  EXPECT_DOUBLE_EQ(free.principal, 12000);
  EXPECT_DOUBLE_EQ(free.interest, 0);
}

struct PayoffCase {
  double principal;
  std::int16_t count;
  double payment;
  std::int16_t made;
  double rebate, payoff, interestPaid;
};

TEST(LoanFormulas, PayoffByTheRuleOf78) {
  const double charge = 60 * 169.98 - 8000;  // 2198.80
  // With k payments left the rebate is the charge x k(k - 1)/2 over 60 x 61/2. At 36 left that is
  // 2198.80 x 630 / 1830 = 756.96, so the payoff is 6119.28 - 756.96 = 5362.32. With one payment
  // left the rebate is already 0.
  const PayoffCase cases[] = {
      {8000, 60, 169.98, 60, 0, 0, charge},
      {8000, 60, 169.98, 59, 0, 169.98, charge},
      {8000, 60, 169.98, 0, charge * 59 / 61, 60 * 169.98 - charge * 59 / 61,
       charge - charge * 59 / 61},
      // 24 payments made: 35 of the 60 digits' 36 remain unearned.
      {8000, 60, 169.98, 24, charge * (35 * 36 / 2.0) / (60 * 61 / 2.0),
       36 * 169.98 - charge * (35 * 36 / 2.0) / (60 * 61 / 2.0),
       charge - charge * (35 * 36 / 2.0) / (60 * 61 / 2.0)},
  };
  for (const PayoffCase& c : cases) {
    const calc::LoanPayoff found = calc::PayoffNow(c.principal, c.count, c.payment, c.made);
    EXPECT_NEAR(found.rebate, c.rebate, 1e-9) << c.made;
    EXPECT_NEAR(found.payoff, c.payoff, 1e-9) << c.made;
    EXPECT_NEAR(found.interestPaid, c.interestPaid, 1e-9) << c.made;
  }
}

struct TermCase {
  double principal, payment, rate;
  calc::CalcMethod method;
  bool neverRepaid;
  double monthsOrMinimum;  // the minimum payment to the cent when never repaid
};

TEST(LoanFormulas, TermOfLoan) {
  // At 12 % a month's interest on 10,000 is 100, so a payment of exactly 100 never repays and the
  // minimum is a cent above it. Method E reports the same minimum although its own test differs.
  // Terms round to whole months, so a payment far above the principal gives 0.
  const TermCase cases[] = {
      {8000, 169.98, 10, kMethodA, false, 60},
      {8000, 167.22, 10, kMethodE, false, 60},
      {1000, 300, 0, kMethodA, false, 3},
      {1000, 400, 0, kMethodA, false, 3},  // 2.5 rounds away from zero
      {1000, 300, 0, kMethodE, false, 3},
      {10'000, 100, 12, kMethodA, true, 100.01},
      {10'000, 99, 12, kMethodA, true, 100.01},
      {10'000, 8, 12, kMethodE, true, 100.01},  // 24 x 8 / 10,000 is below the rate
      {10'000, 100.5, 12, kMethodA, false, 533},
      // A rate too small to register in 1 + i: the payments of a loan without interest.
      {8000, 169.98, 1e-13, kMethodA, false, 47},
      {100, 50'000, 1e-13, kMethodA, false, 0},
  };
  for (const TermCase& c : cases) {
    const calc::LoanTerm found = calc::TermOfLoan(c.principal, c.payment, c.rate, c.method);
    EXPECT_EQ(found.neverRepaid, c.neverRepaid) << c.payment;
    if (c.neverRepaid) {
      EXPECT_DOUBLE_EQ(Cents(found.minimumPayment), c.monthsOrMinimum) << c.payment;
    } else {
      EXPECT_EQ(found.months, c.monthsOrMinimum) << c.payment;
      EXPECT_DOUBLE_EQ(found.years, c.monthsOrMinimum / 12) << c.payment;
    }
  }
}

TEST(LoanFormulas, ATermBeyondThe32BitRangeIsKeptWhole) {
  // 10,000,000 / 0.000000000001: 10 to the 19th months.
  const calc::LoanTerm found = calc::TermOfLoan(10'000'000, 1e-12, 0, kMethodA);
  EXPECT_FALSE(found.neverRepaid);
  EXPECT_DOUBLE_EQ(found.months, 1e19);
  EXPECT_DOUBLE_EQ(found.years, 1e19 / 12);
}

}  // namespace
