/*
 * Raises a base to a power as exp(y * ln x), settling negative and zero bases first because the
 * logarithm needs a positive number.
 */
#include "engine/calc/power.h"

#include <cmath>

namespace calc {

bool Even(double y) {
  const double h = y / 2;
  return h - std::trunc(h) == 0;
}

std::optional<double> Power(double& x, const double& y) {
  if (y < 1 && x < 0) return std::nullopt;
  if (x < 0 && !Even(y)) {
    x = -x;
    return -std::exp(std::log(x) * y);
  }
  if (x < 0) {
    x = -x;
    return std::exp(std::log(x) * y);
  }
  if (x == 0) return 0.0;
  return std::exp(std::log(x) * y);
}

}  // namespace calc
