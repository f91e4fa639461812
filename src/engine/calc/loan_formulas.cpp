/*
 * Solves the monthly-loan equation for the payment, the principal or the term, and works out an
 * early payoff. Method A discounts the payments at a monthly rate of r/12; the other branch
 * charges interest by a linear formula, P * s * (n + 1) / 24. Rates come in as percent and are
 * divided by 100 first.
 */
#include "engine/calc/loan_formulas.h"

#include <cmath>

#include "engine/calc/loan_method.h"
#include "engine/calc/power.h"

namespace calc {

namespace {

// A zero rate, or a monthly rate too small to register in 1 + i: the loan
// carries no interest (the written formulas would divide by zero).
bool InterestFree(double r, double i) { return r == 0 || 1 + i == 1; }

// Rounded to the nearest whole number, halves away from zero.
double Rounded(double value) { return std::round(value); }

}  // namespace

LoanPayment MonthlyPayment(double P, double r, std::int16_t paymentCount, CalcMethod method) {
  const double n = paymentCount;
  LoanPayment result;
  if (method == CalcMethod::A) {
    const double i = (r / 100) / 12;
    if (InterestFree(r, i)) {
      // The interest keeps its default 0, so rounding in P / n cannot leave a stray fraction.
      result.payment = P / n;
      return result;
    }
    result.payment = (i / (1 - std::exp((-n) * std::log(1 + i)))) * P;
  } else {
    const double s = r / 100;
    const int months24 = 24 * paymentCount;
    // For P = 1200, r = 12 and n = 12 this is 25.56 * 1200 / 288 = 106.50, so the interest below
    // is 78.
    result.payment = ((n * s + s + 24) * P) / months24;
  }
  result.interest = n * result.payment - P;
  return result;
}

LoanPrincipal PrincipalOfLoan(double M, double r, std::int16_t paymentCount, CalcMethod method) {
  const double n = paymentCount;
  LoanPrincipal result;
  if (method == CalcMethod::A) {
    const double i = (r / 100) / 12;
    if (InterestFree(r, i)) {
      result.principal = n * M;
      return result;
    }
    result.principal = M / (i / (1 - PowerOf(1 + i, -n)));
  } else {
    const double s = r / 100;
    result.principal = ((24 * M) * n) / (n * s + s + 24);
  }
  result.interest = n * M - result.principal;
  return result;
}

LoanPayoff PayoffNow(double P, std::int16_t n, double M, std::int16_t k) {
  const double N = n;
  const double allDigits = ((N + 1) / 2) * N;
  // Payments left after the current one: with n = 12 and k = 3, j is 8 and the rebate is 36/78 of
  // the finance charge. At k = n, j is -1 and the factor (j + 1) still brings the digits to 0.
  const double j = N - (k + 1);
  const double restDigits = ((j + 1) / 2) * j;
  LoanPayoff result;
  result.rebate = (restDigits / allDigits) * (N * M - P);
  result.payoff = (N * M - k * M) - result.rebate;
  result.interestPaid = (n * M - P) - result.rebate;
  return result;
}

LoanTerm TermOfLoan(double P, double M, double r, CalcMethod method) {
  LoanTerm result;
  if (method == CalcMethod::A) {
    const double i = (r / 100) / 12;
    const double a = 1 - (P * i) / M;
    const double b = 1 + i;
    // a reaches 0 when the payment only matches the first month's interest: P = 10000 at 12% with
    // M = 100 never shrinks, so the minimum becomes 100.01.
    if (a <= 0 || b <= 0) {
      result.neverRepaid = true;
      result.minimumPayment = P * i + 0.01;
      return result;
    }
    result.months = InterestFree(r, i) ? Rounded(P / M) : Rounded(-(std::log(a) / std::log(b)));
  } else {
    const double s = r / 100;
    const double i = s / 12;
    const double c = s + 24;
    // c / d is MonthlyPayment's linear formula solved for n: P = 1200 and M = 106.50 at 12% give
    // 24.12 / 2.01 = 12.
    const double d = (24 * M) / P - s;
    if (d <= 0) {
      result.neverRepaid = true;
      result.minimumPayment = P * i + 0.01;
      return result;
    }
    result.months = Rounded(c / d);
  }
  result.years = result.months / 12;
  return result;
}

}  // namespace calc
