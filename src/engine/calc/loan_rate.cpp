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

LoanRate RateOfLoan(double principal, double payment, std::int16_t payment_count,
                    CalcMethod method) {
  const double highest_rate = entry::LimitsOf(CalcInput::Rate).upper;
  const auto payment_at = [&](double rate) {
    return MonthlyPayment(principal, rate, payment_count, method).payment;
  };
  const std::int64_t wanted = output::Cents(payment);
  const auto gives_payment = [&](double rate) { return output::Cents(payment_at(rate)) == wanted; };

  LoanRate found;
  found.lowest_payment = payment_at(0);
  found.highest_payment = payment_at(highest_rate);
  if (output::Cents(found.lowest_payment) > wanted ||
      output::Cents(found.highest_payment) < wanted) {
    return found;
  }

  // The payment rises with the rate: halve the interval in which it reaches
  // the wanted cent figure until the interval is one step of a double wide.
  const double wanted_payment = output::Dollars(wanted);
  double low = 0;
  double high = highest_rate;
  for (;;) {
    const double middle = low + (high - low) / 2;
    if (middle <= low || middle >= high) break;
    (payment_at(middle) < wanted_payment ? low : high) = middle;
  }
  const double exact = high;

  for (int decimals = kFewestDecimals; decimals <= kMostDecimals; ++decimals) {
    const double scale = std::pow(10.0, decimals);
    std::array<double, 2> near = {std::floor(exact * scale) / scale,
                                  std::ceil(exact * scale) / scale};
    if (exact - near[0] > near[1] - exact) std::swap(near[0], near[1]);
    for (const double rate : near) {
      if (rate >= 0 && rate <= highest_rate && gives_payment(rate)) {
        found.rate = rate;
        found.decimals = decimals;
        return found;
      }
    }
  }
  found.rate = exact;
  found.decimals = kMostDecimals;
  return found;
}

}  // namespace calc
