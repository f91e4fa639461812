/*
 * Checks the power function's own rules for zero and negative bases, which differ from std::pow.
 * The base is passed by reference and may be changed, so each case works on a copy and checks the
 * copy afterwards.
 */
#include "engine/calc/power.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

TEST(Even, WholeEvenNumbersOnly) {
  for (const double y : {0.0, 2.0, -2.0, 4.0, 480.0}) EXPECT_TRUE(calc::Even(y)) << y;
  for (const double y : {1.0, 3.0, 2.5, -1.0, 0.5, -3.0}) EXPECT_FALSE(calc::Even(y)) << y;
}

struct PowerCase {
  double x, y;
  double result;
  double baseAfter;  // the caller's base once Power has run
};

TEST(Power, CasesInOrder) {
  // A zero base gives 0 for every exponent here, even 0 and -1.
  const PowerCase cases[] = {
      {2, 10, 1024, 2},
      {1.1, 0, 1, 1.1},
      {1.01, 12, 1.1268250301319698, 1.01},
      {1.1, -1, 1 / 1.1, 1.1},
      {0, 0, 0, 0},
      {0, -1, 0, 0},
      {0, 2.5, 0, 0},
      {-2, 3, -8, 2},                     // odd exponent: negative, base made positive
      {-2, 2, 4, 2},                      // even exponent
      {-8, 1.5, -std::pow(8.0, 1.5), 8},  // 1 or more but not whole: as odd
      {-3, 1, -3, 3},
  };
  for (const auto& c : cases) {
    double x = c.x;
    const std::optional<double> result = calc::Power(x, c.y);
    ASSERT_TRUE(result.has_value()) << c.x << " ^ " << c.y;
    // The tolerance is relative, so results of 0 must match exactly.
    EXPECT_NEAR(*result, c.result, 1e-9 * std::fabs(c.result)) << c.x << " ^ " << c.y;
    EXPECT_EQ(x, c.baseAfter) << c.x << " ^ " << c.y;
  }
  double minusEight = -8;
  EXPECT_NEAR(calc::Power(minusEight, 1.5).value_or(0), -22.627417, 1e-6);
}

TEST(Power, NegativeBaseWithExponentBelowOneHasNoResult) {
  // An exponent below 1 is refused for a negative base even when it is whole and even, as -2 and 0
  // are.
  for (const double y : {-2.0, 0.5, 0.0}) {
    double x = -2;
    EXPECT_FALSE(calc::Power(x, y).has_value()) << y;
    EXPECT_EQ(x, -2) << "the base is left alone";
  }
}

}  // namespace
