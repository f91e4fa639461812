#pragma once
#include <cstdint>

#include "pc/machine/crt.h"

namespace install {

// The installer's fixed text colours and attributes.
inline constexpr std::uint8_t kBlack = 0, kCyan = 3, kMagenta = 5, kLightGrey = 7, kLightBlue = 9,
                              kLightCyan = 11, kLightRed = 12, kYellow = 14, kWhite = 15;
inline constexpr std::uint8_t kGreenBar = 0x20, kGreyBox = 0x77, kBlueBox = 0x11, kFrame = 0x75,
                              kHeading = 0x0B;

// A window of the screen, cleared in the attribute; it stays the current
// window, its cursor at the top left.
inline void ClearWindow(pc::Crt& crt, int x1, int y1, int x2, int y2, std::uint8_t attr) {
  crt.Window(x1, y1, x2, y2);
  crt.SetTextAttr(attr);
  crt.ClrScr();
}

inline int WindowWidth(const pc::Crt& crt) {
  return crt.CurrentWindow().x2 - crt.CurrentWindow().x1 + 1;
}

// Clears the rows from the cursor's up to the given one, and leaves the
// cursor at the start of that row.
inline void ClearRowsUpTo(pc::Crt& crt, int firstRow) {
  for (int row = crt.WhereY(); row >= firstRow; --row) {
    crt.GotoXY(1, row);
    crt.ClrEol();
  }
}

}  // namespace install
