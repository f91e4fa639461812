#pragma once

#include "services/settings/color_scheme.h"

namespace pc {
class Pc;
}

namespace calc {

// Alt-I: explains simple and compound annual rates, asks one rate and its
// compoundings per year, and shows the rate converted either way. ESC at a
// prompt or at the S/C question goes back at once.
void ConvertInterestRates(pc::Pc& pc, const settings::ColorScheme& colors);

}  // namespace calc
