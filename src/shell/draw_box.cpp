/*
 * Draws framed boxes by clearing a window and then widening or shifting it, so that the frame's
 * last character does not land in the window's last cell and scroll it.
 */
#include "shell/draw_box.h"

#include <algorithm>
#include <string>

#include "entry/any_key.h"
#include "pc/box_chars.h"
#include "pc/pc.h"
#include "settings/color_scheme.h"

namespace shell {

void DrawBox(pc::Pc& pc, int left, int top, int right, int bottom, std::uint8_t fg,
             std::uint8_t bg) {
  pc::Crt& crt = pc.crt;
  crt.Window(left, top, right, bottom);
  crt.SetBackgroundWhole(bg);
  crt.ClrScr();
  crt.TextColor(fg);
  // One column wider than the frame, so that its last corner does not scroll.
  crt.Window(left + 1, top, right, bottom);
  // With left 10 and right 30, w is 17 and the frame takes columns 11 to 29, while the window runs
  // to 30.
  const int w = std::max(right - left - 3, 0);  // a box too narrow has corners only
  const int h = bottom - top - 1;
  const pc::BoxChars& box = pc::kSingleLine;
  const std::string line(static_cast<std::size_t>(w), box.horizontal);
  crt.WriteLn(box.top_left + line + box.top_right);
  const std::string side =
      box.vertical + std::string(static_cast<std::size_t>(w), ' ') + box.vertical;
  for (int row = 0; row < h; ++row) crt.WriteLn(side);
  // Write, not WriteLn: a line end on the bottom row would scroll the frame up.
  crt.Write(box.bottom_left + line + box.bottom_right);
}

void ShowMessageBox(pc::Pc& pc, const settings::ColorScheme& colors, int left, int right,
                    std::string_view first, std::string_view second) {
  pc::Crt& crt = pc.crt;
  crt.Window(left, 8, right, 11);
  crt.SetBackgroundWhole(colors.MenuBack);
  crt.ClrScr();
  crt.TextColor(colors.MenuText);
  crt.Window(left, 8, right + 1, 11);  // one column wider: the last corner must not scroll
  const pc::BoxChars& box = pc::kSingleLine;
  // Needs right greater than left, as a negative width would turn into a huge size.
  const auto inside = static_cast<std::size_t>(right - left - 1);
  const std::string bar(inside, box.horizontal);
  const std::string side = box.vertical + std::string(inside, ' ') + box.vertical;
  crt.WriteLn(box.top_left + bar + box.top_right);
  crt.WriteLn(side);
  crt.WriteLn(side);
  crt.Write(box.bottom_left + bar + box.bottom_right);
  // This text window is fixed, so the frame encloses it only when left is at most 25 and right at
  // least 56.
  crt.Window(26, 9, 55, 10);
  crt.WriteLn(first);
  crt.Write(second);
  entry::WaitForAnyKey(pc);
}

}  // namespace shell
