#pragma once
#include "pc/machine/pc_fwd.h"
#include "services/settings/settings_fwd.h"

namespace settings {

// What a screen of QUIDQT draws with: the machine and the run's colours.
// Passed by value; it refers to both and owns neither.
struct Screen {
  pc::Pc& pc;
  const ColorScheme& colors;
};

}  // namespace settings
