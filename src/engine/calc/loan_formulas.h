#pragma once
#include <cstdint>

#include "engine/calc/loan_method.h"

namespace calc {

// F1 and Ctrl-F1: one side of the monthly-loan equation and the total interest.
struct LoanPayment {
  double payment = 0;   // M
  double interest = 0;  // I
};
struct LoanPrincipal {
  double principal = 0;  // P
  double interest = 0;   // I
};

// F2: the payoff by the rule of 78, the current payment counted as earned.
struct LoanPayoff {
  double rebate = 0;        // R, the unearned interest given back
  double payoff = 0;        // what pays the loan off now
  double interestPaid = 0;  // the finance charge less the rebate
};

// Alt-F1: the term in months, a whole number kept as a real so that a term
// beyond every integer range is still told as it is.
struct LoanTerm {
  bool neverRepaid = false;   // the payment does not cover the interest
  double minimumPayment = 0;  // when never repaid
  double months = 0;
  double years = 0;
};

LoanPayment MonthlyPayment(double principal, double rate, std::int16_t paymentCount,
                           CalcMethod method);
LoanPrincipal PrincipalOfLoan(double payment, double rate, std::int16_t paymentCount,
                              CalcMethod method);
LoanPayoff PayoffNow(double principal, std::int16_t paymentCount, double payment,
                     std::int16_t paymentsMade);
LoanTerm TermOfLoan(double principal, double payment, double rate, CalcMethod method);

}  // namespace calc
