#pragma once
#include <cstdint>

namespace pc {
class Pc;
}

namespace settings {
struct ColorScheme;
}

namespace output {

// The whole screen (columns 1-80, rows 1-25) cleared in one colour, text and
// background alike.
void ClearWholeScreen(pc::Pc& pc, std::uint8_t colour);

// The current window cleared in WorkBack, then the text colour PromptText.
void ClearWorkArea(pc::Pc& pc, const settings::ColorScheme& colors);

}  // namespace output
