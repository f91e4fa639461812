/*
 * Converts between simple and compound annual rates through Power: 12% simple over 12 compoundings
 * becomes about 12.68% compound, and SimpleRateOf takes the m-th root to go back.
 */
#include "engine/calc/rate_formulas.h"

#include "engine/calc/power.h"

namespace calc {

std::optional<double> CompoundRateOf(double simple, double m) {
  const double s = simple / 100;
  double x = s / m + 1;
  const std::optional<double> grown = Power(x, m);
  if (!grown) return std::nullopt;
  return (*grown - 1) * 100;
}

std::optional<double> SimpleRateOf(double compound, double m) {
  const double s = compound / 100;
  double x = s + 1;
  const double e = 1 / m;
  const std::optional<double> root = Power(x, e);
  if (!root) return std::nullopt;
  return ((*root - 1) * m) * 100;
}

}  // namespace calc
