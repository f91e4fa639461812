#pragma once
#include <cstdint>
#include <span>

#include "engine/params/param_entry.h"

namespace pc {
class Pc;
}
namespace settings {
struct ColorScheme;
}

namespace params {

// The pop-up list of changeable inputs in the middle of the calculator screen.
// Sets chosen (1-based) after Enter or a hot letter, or leave_flag to 1 after
// ESC, or at once for an empty list (chosen untouched). The pop-up is wiped
// either way; after a choice the window is columns 1-80, rows 1-20, cursor at
// its top-left.
void ShowParamMenu(pc::Pc& pc, const settings::ColorScheme& colors,
                   std::span<const ParamEntry> entries, int& chosen,
                   std::uint8_t& leave_flag);

}  // namespace params
