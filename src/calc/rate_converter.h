#pragma once

#include "settings/color_scheme.h"

namespace pc {
class Pc;
}

namespace calc {

// Rates in percent, m compoundings a year.
// The compound (effective) annual rate of a simple rate compounded m times.
double CompoundRateOf(pc::Pc& pc, double simple, double m);
// The simple (nominal) annual rate that gives a compound rate over m compoundings.
double SimpleRateOf(pc::Pc& pc, double compound, double m);

// Alt-I: explains simple and compound annual rates, asks one rate and its
// compoundings per year, and shows the rate converted either way. ESC at a
// prompt or at the S/C question goes back at once.
void ConvertInterestRates(pc::Pc& pc, const settings::ColorScheme& colors);

}  // namespace calc
