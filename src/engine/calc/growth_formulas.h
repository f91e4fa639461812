#pragma once
#include <optional>

namespace calc {

// F7: years for a single deposit to grow to the future value; none when the
// rate brings no growth at all (zero, or too small to register).
std::optional<double> YearsToMaturity(double principal, double futureValue, double rate,
                                      double compoundings);
// Ctrl-F7: the deposit needed today.
double PresentValue(double futureValue, double years, double rate, double compoundings);
// Alt-F7: what a single deposit grows to.
double MaturityValue(double principal, double years, double rate, double compoundings);
// The largest maturity value Alt-F7 shows as a result.
inline constexpr double kMaturityLimit = 999'999'999.99;

// F8 and Ctrl-F8: regular deposits at the end of each interval.
struct DepositGrowth {
  double maturityValue = 0;  // FV
  double deposit = 0;        // D
  double depositCount = 0;   // N = years x deposits per year, not rounded
  double totalDeposited = 0;
  double interest = 0;
};
DepositGrowth ContinuousDepositValue(double deposit, double years, double rate,
                                     double depositsPerYear, double compoundings);
DepositGrowth DepositForFutureValue(double futureValue, double years, double rate,
                                    double depositsPerYear, double compoundings);

}  // namespace calc
