#pragma once
#include <optional>

namespace calc {

// Rates in percent, m compoundings a year. None where Power has no result
// (the caller writes its note).
// The compound (effective) annual rate of a simple rate compounded m times.
std::optional<double> CompoundRateOf(double simple, double m);
// The simple (nominal) annual rate that gives a compound rate over m compoundings.
std::optional<double> SimpleRateOf(double compound, double m);

}  // namespace calc
