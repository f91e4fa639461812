#pragma once
#include "pc/machine/pc_fwd.h"
#include "services/settings/settings_fwd.h"

namespace tracker {

struct TrackerItems;

// F3, the loan tracker's own menu: Alt-F3 creates a ledger file and asks the
// loan's terms, Ctrl-F3 opens one in the ledger screen and saves it when the
// screen is left, F10 shows help, Esc goes back to the main loop.
void TrackerMenu(pc::Pc& pc, const settings::RunSettings& settings, TrackerItems& items);

}  // namespace tracker
