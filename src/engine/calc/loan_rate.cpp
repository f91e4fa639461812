/*
 * Finds a loan's rate by search, running MonthlyPayment forwards and comparing its result in
 * cents. RateOfLoan first checks that the wanted payment lies between those at the lowest and
 * highest rates, then bisects to an exact rate, and last looks for the shortest decimal that gives
 * the same cents.
 */
#include "engine/calc/loan_rate.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/calc/loan_formulas.h"
#include "engine/entry/input_records.h"
#include "engine/output/cents.h"

namespace calc {
namespace {

constexpr int kFewestDecimals = 2;
constexpr int kMostDecimals = 8;

}  // namespace

LoanRate RateOfLoan(double principal, double payment, std::int16_t paymentCount,
                    CalcMethod method) {
  const double highestRate = entry::LimitsOf(CalcInput::Rate).upper;
  const auto paymentAt = [&](double rate) {
    return MonthlyPayment(principal, rate, paymentCount, method).payment;
  };
  const std::int64_t wanted = output::Cents(payment);
  const auto givesPayment = [&](double rate) { return output::Cents(paymentAt(rate)) == wanted; };

  LoanRate found;
  found.lowestPayment = paymentAt(0);
  found.highestPayment = paymentAt(highestRate);
  // The rate stays empty, but both bounding payments are already filled in for the caller.
  if (output::Cents(found.lowestPayment) > wanted || output::Cents(found.highestPayment) < wanted) {
    return found;
  }

  // The payment rises with the rate: halve the interval in which it reaches
  // the wanted cent figure until the interval is one step of a double wide.
  const double wantedPayment = output::Dollars(wanted);
  double low = 0;
  double high = highestRate;
  for (;;) {
    const double middle = low + (high - low) / 2;
    // Once low and high are neighbouring doubles the midpoint rounds onto one of them, which ends
    // the loop.
    if (middle <= low || middle >= high) break;
    (paymentAt(middle) < wantedPayment ? low : high) = middle;
  }
  const double exact = high;

  for (int decimals = kFewestDecimals; decimals <= kMostDecimals; ++decimals) {
    const double scale = std::pow(10.0, decimals);
    std::array<double, 2> near = {std::floor(exact * scale) / scale,
                                  std::ceil(exact * scale) / scale};
    // Puts the nearer candidate first: an exact 7.4983 gives 7.49 and 7.50 at two decimals, and
    // 7.50 is tried first.
    if (exact - near[0] > near[1] - exact) std::swap(near[0], near[1]);
    for (const double rate : near) {
      if (rate >= 0 && rate <= highestRate && givesPayment(rate)) {
        found.rate = rate;
        found.decimals = decimals;
        return found;
      }
    }
  }
  // No shortened rate reproduced the cents, so the full double is returned.
  found.rate = exact;
  found.decimals = kMostDecimals;
  return found;
}

}  // namespace calc
