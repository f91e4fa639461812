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
  const double intervalGrowth = PowerOf(g, q) - 1;
  if (intervalGrowth == 0) return N;
  return (PowerOf(g, e) - 1) / intervalGrowth;
}

}  // namespace

std::optional<double> YearsToMaturity(double P, double FV, double r, double m) {
  if (r == 0) return std::nullopt;
  const double logGrowth = std::log(r / (100 * m) + 1);
  if (logGrowth == 0) return std::nullopt;
  return std::log(FV / P) / (logGrowth * m);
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
  result.depositCount = t * k;
  result.maturityValue = DepositFactor(r, k, m, result.depositCount) * D;
  result.totalDeposited = D * result.depositCount;
  result.interest = result.maturityValue - result.totalDeposited;
  return result;
}

DepositGrowth DepositForFutureValue(double FV, double t, double r, double k, double m) {
  DepositGrowth result;
  result.maturityValue = FV;
  result.depositCount = t * k;
  result.deposit = FV / DepositFactor(r, k, m, result.depositCount);
  result.totalDeposited = result.deposit * result.depositCount;
  result.interest = FV - result.totalDeposited;
  return result;
}

}  // namespace calc
