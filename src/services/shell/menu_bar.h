#pragma once
#include <algorithm>
#include <array>
#include <cstdint>

#include "pc/keys/scan_codes.h"
#include "pc/machine/pc_fwd.h"
#include "services/settings/screen.h"
#include "services/shell/menu_selection.h"

namespace shell {

// The hot keys the bar and the panels hand on to the main loop unchanged.
inline constexpr std::array<std::uint8_t, 22> kCommandKeys = {
    pc::scan::AltQ,   pc::scan::AltP,   pc::scan::AltI,   pc::scan::AltX,   pc::scan::AltC,
    pc::scan::AltN,   pc::scan::AltM,   pc::scan::F1,     pc::scan::F2,     pc::scan::F3,
    pc::scan::F5,     pc::scan::F7,     pc::scan::F8,     pc::scan::F9,     pc::scan::F10,
    pc::scan::CtrlF1, pc::scan::CtrlF7, pc::scan::CtrlF8, pc::scan::CtrlF9, pc::scan::AltF1,
    pc::scan::AltF7,  pc::scan::AltF9,
};

constexpr bool IsCommandKey(std::uint8_t scan) {
  return std::find(kCommandKeys.begin(), kCommandKeys.end(), scan) != kCommandKeys.end();
}

// Rows 2-25 of video memory filled with the backdrop, always in attribute 7.
void DrawDesktopPattern(pc::VideoMemory& video);

// The home screen: draws the backdrop and the bar, lets the user work the bar
// and its panels, and returns once one key for the main loop has been
// injected. The selection is the highlighted title, kept between calls.
// Leaves the window set to the highlighted title's cell or to the open
// panel's item area.
void MenuBar(settings::Screen screen, MenuSelection& selection);

}  // namespace shell
