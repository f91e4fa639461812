#include "engine/calc/rate_formulas.h"

#include <gtest/gtest.h>

namespace {

TEST(RateFormulas, ConvertEitherWay) {
  struct Case {
    double rate, m, compound;  // compound is the rate compounded m times
  };
  const Case cases[] = {
      {7, 4, 7.1859031289},  // the screen's worked example
      {12, 12, 12.6825030132}, {0, 4, 0}, {0, 365, 0}, {9.5, 1, 9.5}, {35, 365, 41.8829589469},
      {6, 0.5, 5.8300524426},  // fractional frequencies are allowed
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(calc::CompoundRateOf(c.rate, c.m).value_or(0), c.compound, 1e-6)
        << c.rate << " " << c.m;
    EXPECT_NEAR(calc::SimpleRateOf(c.compound, c.m).value_or(0), c.rate, 1e-6)
        << c.rate << " " << c.m;
  }
  EXPECT_NEAR(calc::SimpleRateOf(7.19, 4).value_or(0), 7.0038890437, 1e-6);
}

}  // namespace
