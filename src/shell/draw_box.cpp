#include "shell/draw_box.h"

#include <algorithm>
#include <string>

#include "pc/pc.h"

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
  const int w = std::max(right - left - 3, 0);  // a box too narrow has corners only
  const int h = bottom - top - 1;
  const std::string line(static_cast<std::size_t>(w), '\xC4');
  crt.WriteLn("\xDA" + line + "\xBF");
  const std::string side = "\xB3" + std::string(static_cast<std::size_t>(w), ' ') + "\xB3";
  for (int row = 0; row < h; ++row) crt.WriteLn(side);
  crt.Write("\xC0" + line + "\xD9");
}

}  // namespace shell
