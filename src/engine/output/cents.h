#pragma once
#include <cstdint>

namespace output {

// The amount in whole cents, rounded at two decimals as the money texts
// round it (halves away from zero); 0 for an amount that is not a number or
// is infinite.
std::int64_t Cents(double amount);

// Whole cents as dollars.
inline double Dollars(std::int64_t cents) { return static_cast<double>(cents) / 100; }

}  // namespace output
