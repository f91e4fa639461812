#pragma once
#include <cstdint>

namespace pc {
class Pc;
}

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

}  // namespace shell
