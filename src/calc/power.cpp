/*
 * Raises a base to a power as exp(log(x) * y), settling negative and zero bases first because a
 * real logarithm needs a positive number.
 */
#include "calc/power.h"

#include <cmath>

#include "pc/pc.h"

namespace calc {

bool Even(double y) {
  const double h = y / 2;
  return h - std::trunc(h) == 0;
}

double Power(pc::Pc& pc, double& x, const double& y) {
  if (y < 1 && x < 0) {
    pc.crt.WriteLn("You have used an imaginary number.  Sorry...");
    return 0;
  }
  if (x < 0 && !Even(y)) {
    x = -x;
    return -std::exp(std::log(x) * y);
  }
  if (x < 0) {
    x = -x;
    return std::exp(std::log(x) * y);
  }
  if (x == 0) return 0;
  return std::exp(std::log(x) * y);
}

}  // namespace calc
