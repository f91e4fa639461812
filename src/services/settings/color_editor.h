#pragma once
#include <cstdint>

#include "pc/machine/pc_fwd.h"
#include "services/settings/color_scheme.h"

namespace settings {

// The colour editor (Alt-N): a sample of the program's screens in twelve
// ColorElements beside the ColorGrid of every colour pair, drawn over the
// screen without clearing it. An element is chosen with the arrows, Home and
// End, its colours in the grid with Enter; the ColorScheme changes at once.
// Leaving with ESC after a choice asks whether to write the scheme to
// QUIDQT.CFG. The drawing is left on the screen; the whole screen is the
// window afterwards.
void EditColors(pc::Pc& pc, ColorScheme& colors);

inline constexpr int kColorElements = 12;

// The element an element key moves to from element current (1-12); current
// itself when the key moves nothing.
int ElementAfterKey(int current, std::uint8_t scan);

// A square of the ColorGrid as the cursor stands on it: column 1-16 is text
// colour column - 1, row 1-8 background row - 1.
struct GridSquare {
  int column = 1;
  int row = 1;
  friend bool operator==(const GridSquare&, const GridSquare&) = default;
};

// The square a grid key moves to; the same square when the key moves nothing.
GridSquare SquareAfterKey(GridSquare square, std::uint8_t scan);

}  // namespace settings
