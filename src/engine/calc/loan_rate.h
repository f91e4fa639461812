#pragma once
#include <cstdint>
#include <optional>

#include "engine/calc/loan_method.h"

namespace calc {

// The annual rate of a loan from its principal, monthly payment and number
// of payments: the rate at which F1 gives that payment to the cent, among
// the rates the rate prompt accepts (0% to 35%). Of the rates that do, the
// one with the fewest decimals (2 to 8) nearest the exact rate.
struct LoanRate {
  std::optional<double> rate;  // in percent; none when no accepted rate gives the payment
  int decimals = 2;            // the decimals the rate is given with
  double lowestPayment = 0;    // F1's payment at 0%
  double highestPayment = 0;   // at 35%
};

LoanRate RateOfLoan(double principal, double payment, std::int16_t paymentCount, CalcMethod method);

}  // namespace calc
