#pragma once
#include <cstdint>
#include <string_view>

#include "pc/machine/pc_fwd.h"
#include "services/settings/screen.h"

namespace shell {

// Clears left..right x top..bottom in bg and draws a single-line frame in fg
// over columns left + 1 to right - 1 and rows top to bottom, leaving one
// column of plain background on each side. Leaves the window
// left + 1..right x top..bottom in force.
void DrawBox(pc::Pc& pc, int left, int top, int right, int bottom, std::uint8_t fg,
             std::uint8_t bg);

// Clears left..right x top..bottom in bg and draws a single-line frame in fg
// on its edge (right below 80). Leaves the window left..right + 1 x
// top..bottom in force.
void DrawFrame(pc::Pc& pc, int left, int top, int right, int bottom, std::uint8_t fg,
               std::uint8_t bg);

// The message box of rows 8-11 over columns left to right (MenuText on
// MenuBack, single lines) with two lines of text in columns 26-55 of rows 9
// and 10; waits for any key. The screen under it is the caller's to put back.
void ShowMessageBox(settings::Screen screen, int left, int right, std::string_view first,
                    std::string_view second);

}  // namespace shell
