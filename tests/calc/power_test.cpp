#include "calc/power.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "pc/headless.h"

namespace {

TEST(Even, WholeEvenNumbersOnly) {
  for (const double y : {0.0, 2.0, -2.0, 4.0, 480.0}) EXPECT_TRUE(calc::Even(y)) << y;
  for (const double y : {1.0, 3.0, 2.5, -1.0, 0.5, -3.0}) EXPECT_FALSE(calc::Even(y)) << y;
}

struct PowerCase {
  double x, y;
  double result;
  double base_after;  // the caller's base once Power has run
};

TEST(Power, CasesInOrder) {
  const PowerCase cases[] = {
      {2, 10, 1024, 2},
      {1.1, 0, 1, 1.1},
      {1.01, 12, 1.1268250301319698, 1.01},
      {1.1, -1, 1 / 1.1, 1.1},
      {0, 0, 0, 0},
      {0, -1, 0, 0},
      {0, 2.5, 0, 0},
      {-2, 3, -8, 2},                         // odd exponent: negative, base made positive
      {-2, 2, 4, 2},                          // even exponent
      {-8, 1.5, -std::pow(8.0, 1.5), 8},      // 1 or more but not whole: as odd
      {-3, 1, -3, 3},
  };
  pc::Headless machine;
  for (const auto& c : cases) {
    double x = c.x;
    const double result = calc::Power(machine.Machine(), x, c.y);
    EXPECT_NEAR(result, c.result, 1e-9 * std::fabs(c.result)) << c.x << " ^ " << c.y;
    EXPECT_EQ(x, c.base_after) << c.x << " ^ " << c.y;
  }
  double minus_eight = -8;
  EXPECT_NEAR(calc::Power(machine.Machine(), minus_eight, 1.5), -22.627417, 1e-6);
  EXPECT_EQ(machine.FindRow("imaginary"), 0);
}

TEST(Power, NegativeBaseWithExponentBelowOneIsImaginary) {
  for (const double y : {-2.0, 0.5, 0.0}) {
    pc::Headless machine;
    auto& crt = machine.Machine().crt;
    crt.Window(1, 1, 80, 20);
    crt.GotoXY(5, 3);
    double x = -2;
    EXPECT_EQ(calc::Power(machine.Machine(), x, y), 0) << y;
    EXPECT_EQ(x, -2) << "the base is left alone";
    EXPECT_EQ(machine.Text(5, 3, 44), "You have used an imaginary number.  Sorry...");
    EXPECT_EQ(crt.WhereX(), 1);
    EXPECT_EQ(crt.WhereY(), 4);
  }
}

}  // namespace
