#pragma once

#include "services/settings/color_scheme.h"
#include "services/settings/screen.h"

namespace calc {

// Alt-I: explains simple and compound annual rates, asks one rate and its
// compoundings per year, and shows the rate converted either way. ESC at a
// prompt or at the S/C question goes back at once.
void ConvertInterestRates(settings::Screen screen);

}  // namespace calc
