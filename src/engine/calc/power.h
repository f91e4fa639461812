#pragma once
#include <optional>
#include <string_view>

namespace calc {

// What the caller writes, with a line break, when Power meets a negative
// base with an exponent below 1.
inline constexpr std::string_view kImaginaryNumberNote =
    "You have used an imaginary number.  Sorry...";

// True when y is an even whole number (0, 2, -2, 4.0); false for 1, 2.5, -1.
bool Even(double y);

// x to the power y through the natural logarithm. A negative base is taken
// by the parity of the exponent, and the caller's base is made positive:
//   y < 1 and x < 0      no result: the caller writes kImaginaryNumberNote;
//   x < 0, y not even    x := -x, answers -(x to the y);
//   x < 0, y even        x := -x, answers x to the y;
//   x = 0                answers 0 for every y (no logarithm taken);
//   x > 0                answers x to the y.
std::optional<double> Power(double& x, const double& y);

// Power on a copy of a base the formula owns. The formulas' bases are 1 plus
// a rate the prompts keep at 0 or above, so the case without a result never
// arises there; it would count as 0.
inline double PowerOf(double x, double y) { return Power(x, y).value_or(0); }

}  // namespace calc
