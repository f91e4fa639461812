#pragma once
#include <cstdint>

namespace pc {
class Pc;
}

namespace output {

// The whole screen (columns 1-80, rows 1-25) cleared in one colour, text and
// background alike.
void ClearWholeScreen(pc::Pc& pc, std::uint8_t colour);

}  // namespace output
