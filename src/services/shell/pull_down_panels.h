#pragma once

namespace pc {
class Pc;
}
namespace settings {
struct ColorScheme;
}

namespace shell {

// Each panel draws itself under its title, runs its key loop until it has
// injected one key, and returns without restoring the screen.
void AmortizationPanel(pc::Pc& pc, const settings::ColorScheme& colors);
void DepreciationPanel(pc::Pc& pc, const settings::ColorScheme& colors);
void GrowthPanel(pc::Pc& pc, const settings::ColorScheme& colors);
void OptionsPanel(pc::Pc& pc, const settings::ColorScheme& colors);

}  // namespace shell
