/*
 * Draws boxes in text mode by setting a Crt window, clearing it in the background colour and
 * writing the border line by line. DrawBox and ShowMessageBox both build on DrawFrame. Each call
 * leaves its last window in force, so whatever is written next is placed relative to that window.
 */
#include "services/shell/draw_box.h"

#include <string>

#include "pc/keys/box_chars.h"
#include "pc/machine/pc.h"
#include "services/entry/any_key.h"
#include "services/settings/color_scheme.h"

namespace shell {

void DrawBox(pc::Pc& pc, int left, int top, int right, int bottom, std::uint8_t fg,
             std::uint8_t bg) {
  pc::Crt& crt = pc.crt;
  crt.Window(left, top, right, bottom);
  crt.SetBackgroundWhole(bg);
  crt.ClrScr();
  DrawFrame(pc, left + 1, top, right - 1, bottom, fg, bg);
}

void DrawFrame(pc::Pc& pc, int left, int top, int right, int bottom, std::uint8_t fg,
               std::uint8_t bg) {
  pc::Crt& crt = pc.crt;
  crt.Window(left, top, right, bottom);
  crt.SetBackgroundWhole(bg);
  crt.ClrScr();
  crt.TextColor(fg);
  // One column wider than the frame, so that its last corner does not scroll.
  crt.Window(left, top, right + 1, bottom);
  // The inside of the frame: columns 7 to 36 give w = 28, rows 2 to 10 give h = 7.
  const int w = right - left - 1;  // a frame too narrow has corners only
  const int h = bottom - top - 1;
  const pc::BoxChars& box = pc::kSingleLine;
  crt.WriteLn(box.Top(w));
  const std::string side = box.Side(w);
  for (int row = 0; row < h; ++row) crt.WriteLn(side);
  crt.Write(box.Bottom(w));
}

void ShowMessageBox(settings::Screen screen, int left, int right, std::string_view first,
                    std::string_view second) {
  DrawFrame(screen.pc, left, 8, right, 11, screen.colors.MenuText, screen.colors.MenuBack);
  pc::Crt& crt = screen.pc.crt;
  // The text area is fixed, so left and right have to enclose columns 26 to 55.
  crt.Window(26, 9, 55, 10);
  crt.WriteLn(first);
  crt.Write(second);
  entry::WaitForAnyKey(screen.pc);
}

}  // namespace shell
