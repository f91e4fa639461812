#include "engine/calc/growth_formulas.h"

#include <cmath>

#include "engine/calc/power.h"

namespace calc {
namespace {

// The growth of one unit deposited at the end of each of the N intervals:
// FV over D. With no growth per interval (a zero rate, or one too small to
// register) it is the number of deposits itself.
double DepositFactor(double r, double k, double m, double N) {
  const double ik = (r / 100) / k;  // rate per deposit interval
  const double q = m / k;           // compoundings per deposit interval
  const double g = ik / q + 1;
  const double e = q * N;
  const double interval_growth = PowerOf(g, q) - 1;
  if (interval_growth == 0) return N;
  return (PowerOf(g, e) - 1) / interval_growth;
}

}  // namespace

std::optional<double> YearsToMaturity(double P, double FV, double r, double m) {
  if (r == 0) return std::nullopt;
  const double log_growth = std::log(r / (100 * m) + 1);
  if (log_growth == 0) return std::nullopt;
  return std::log(FV / P) / (log_growth * m);
}

double PresentValue(double FV, double t, double r, double m) {
  const double g = (r / 100) / m + 1;
  const double e = m * t;
  return FV / PowerOf(g, e);
}

double MaturityValue(double P, double t, double r, double m) {
  const double g = r / (100 * m) + 1;
  const double e = m * t;
  return PowerOf(g, e) * P;
}

DepositGrowth ContinuousDepositValue(double D, double t, double r, double k, double m) {
  DepositGrowth result;
  result.deposit = D;
  result.deposit_count = t * k;
  result.maturity_value = DepositFactor(r, k, m, result.deposit_count) * D;
  result.total_deposited = D * result.deposit_count;
  result.interest = result.maturity_value - result.total_deposited;
  return result;
}

DepositGrowth DepositForFutureValue(double FV, double t, double r, double k, double m) {
  DepositGrowth result;
  result.maturity_value = FV;
  result.deposit_count = t * k;
  result.deposit = FV / DepositFactor(r, k, m, result.deposit_count);
  result.total_deposited = result.deposit * result.deposit_count;
  result.interest = FV - result.total_deposited;
  return result;
}

}  // namespace calc
