#pragma once

namespace pc {
class Pc;
}

namespace calc {

// True when y is an even whole number (0, 2, -2, 4.0); false for 1, 2.5, -1.
bool Even(double y);

// x to the power y through the natural logarithm. A negative base is taken
// by the parity of the exponent, and the caller's base is made positive:
//   y < 1 and x < 0      writes "You have used an imaginary number.  Sorry..."
//                        and a line break at the cursor, and answers 0;
//   x < 0, y not even    x := -x, answers -(x to the y);
//   x < 0, y even        x := -x, answers x to the y;
//   x = 0                answers 0 for every y (no logarithm taken);
//   x > 0                answers x to the y.
double Power(pc::Pc& pc, double& x, const double& y);

// Power on a copy of the base, for formulas whose base is a value of their own.
inline double PowerOf(pc::Pc& pc, double x, double y) { return Power(pc, x, y); }

}  // namespace calc
