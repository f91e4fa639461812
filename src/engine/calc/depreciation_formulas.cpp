/*
 * Solves equal withdrawals from an interest-bearing sum for the withdrawal, the principal or the
 * time. All three first convert the annual rate to one withdrawal interval, then treat the case
 * without interest apart, where the general formula would divide by zero.
 */
#include "engine/calc/depreciation_formulas.h"

#include <cmath>

#include "engine/calc/power.h"

namespace calc {
namespace {

// The effective annual rate j and the discount factor v of one withdrawal
// interval.
struct IntervalRate {
  double j = 0;
  double v = 0;
  double PerInterval(double w) const { return j / w; }
};

// At r = 10, m = 2, w = 4: c = 1.05, j = 0.1025, j / w = 0.025625 and v is about 0.975.
IntervalRate RateOfInterval(double r, double m, double w) {
  IntervalRate rate;
  const double c = (r / 100) / m + 1;
  rate.j = PowerOf(c, m) - 1;
  rate.v = 1 / (rate.j / w + 1);
  return rate;
}

// No interest over the whole term: a zero rate, or one too small to register
// against the number of withdrawals (the formulas would divide by zero).
bool NoInterest(double r, const IntervalRate& rate, double N) {
  return r == 0 || PowerOf(rate.v, N) == 1;
}

}  // namespace

Withdrawals WithdrawalAmount(double P, double r, double m, double w, double t) {
  const IntervalRate rate = RateOfInterval(r, m, w);
  Withdrawals result;
  result.principal = P;
  result.years = t;
  result.withdrawalCount = w * t;
  // Interest keeps its initial 0 on this path.
  if (NoInterest(r, rate, result.withdrawalCount)) {
    result.withdrawal = P / (w * t);
    return result;
  }
  result.withdrawal = (rate.PerInterval(w) * P) / (1 - PowerOf(rate.v, result.withdrawalCount));
  result.interest = (w * t) * result.withdrawal - P;
  return result;
}

Withdrawals PrincipalNeeded(double W, double w, double r, double m, double t) {
  const IntervalRate rate = RateOfInterval(r, m, w);
  Withdrawals result;
  result.withdrawal = W;
  result.years = t;
  result.withdrawalCount = w * t;
  if (NoInterest(r, rate, result.withdrawalCount)) {
    result.principal = (w * t) * W;
    return result;
  }
  result.principal = (W / rate.PerInterval(w)) * (1 - PowerOf(rate.v, result.withdrawalCount));
  result.interest = (w * t) * W - result.principal;
  return result;
}

Withdrawals HowLongMoneyLasts(double P, double W, double w, double r, double m) {
  const IntervalRate rate = RateOfInterval(r, m, w);
  Withdrawals result;
  result.principal = P;
  result.withdrawal = W;
  // The share of a withdrawal that interest does not cover; at 0 or below, the sum never shrinks.
  const double a = 1 - (rate.PerInterval(w) * P) / W;
  if (r == 0 || rate.v == 1) {
    result.years = P / (w * W);
  } else if (a <= 0 || rate.v <= 0) {
    result.neverRunsOut = true;
    // One cent above an interval's interest: 256.25 gives 256.26.
    result.minimumWithdrawal = rate.PerInterval(w) * P + 0.01;
    return result;
  } else {
    // Solves v ^ N = a for N, then divides by w. With the rates above, P = 10000 and W = 512.50, a
    // is 0.5, N about 27.4 and the years about 6.85.
    result.years = std::log(a) / (std::log(rate.v) * w);
    result.interest = ((w * result.years) * W) - P;
  }
  result.withdrawalCount = w * result.years;
  return result;
}

}  // namespace calc
