#pragma once
#include "services/settings/screen.h"

namespace shell {

// Each panel draws itself under its title, runs its key loop until it has
// injected one key, and returns without restoring the screen.
void AmortizationPanel(settings::Screen screen);
void DepreciationPanel(settings::Screen screen);
void GrowthPanel(settings::Screen screen);
void OptionsPanel(settings::Screen screen);

}  // namespace shell
