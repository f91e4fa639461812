#pragma once
#include <cstdint>

#include "pc/machine/pc_fwd.h"
#include "services/settings/screen.h"

namespace output {

// The whole screen (columns 1-80, rows 1-25) cleared in one colour, text and
// background alike.
void ClearWholeScreen(pc::Pc& pc, std::uint8_t colour);

// The current window cleared in WorkBack, then the text colour PromptText.
void ClearWorkArea(settings::Screen screen);

}  // namespace output
