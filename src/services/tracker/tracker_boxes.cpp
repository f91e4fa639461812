/*
 * Screen pieces for the tracker's dialogs, drawn by changing the active Crt window.
 * OpenQuestionBox leaves the inside of its frame active, WriteRows fills it, and AnswersYes or a
 * key wait follows before CloseQuestionBox wipes the area.
 */
#include "services/tracker/tracker_boxes.h"

#include "pc/keys/box_chars.h"
#include "pc/keys/scan_codes.h"
#include "pc/machine/pc.h"
#include "services/settings/color_scheme.h"

namespace tracker {

void ClearArea(pc::Pc& pc, int x1, int y1, int x2, int y2, std::uint8_t back) {
  pc.crt.Window(x1, y1, x2, y2);
  pc.crt.SetBackgroundWhole(back);
  pc.crt.ClrScr();
}

void DrawFrame(pc::Pc& pc, int left, int top, int innerWidth, int innerRows) {
  pc::Crt& crt = pc.crt;
  // One column wider than the frame, so that its last corner does not scroll.
  crt.Window(left, top, left + innerWidth + 2, top + innerRows + 1);
  const pc::BoxChars& box = pc::kSingleLine;
  // For the question box (left 18, width 45) the frame spans columns 18 to 64 in a window reaching
  // 65; the sides go on window rows 2 to 4 and the bottom on row 5.
  const std::string side = box.Side(innerWidth);
  crt.Write(box.Top(innerWidth));
  for (int row = 2; row <= innerRows + 1; ++row) {
    crt.GotoXY(1, row);
    crt.Write(side);
  }
  crt.GotoXY(1, innerRows + 2);
  crt.Write(box.Bottom(innerWidth));
}

void OpenQuestionBox(settings::Screen screen) {
  ClearArea(screen.pc, 18, 5, 64, 9, screen.colors.MenuBack);
  screen.pc.crt.TextColor(screen.colors.MenuText);
  DrawFrame(screen.pc, 18, 5, 45, 3);
  screen.pc.crt.Window(19, 6, 63, 8);
}

void WriteRows(pc::Pc& pc, std::initializer_list<std::string_view> rows) {
  int row = 1;
  for (const std::string_view text : rows) {
    pc.crt.GotoXY(1, row++);
    pc.crt.Write(text);
  }
}

void CloseQuestionBox(settings::Screen screen) {
  ClearArea(screen.pc, 18, 5, 65, 9, screen.colors.WorkBack);
}

bool AnswersYes(pc::Pc& pc) {
  for (;;) {
    const std::uint8_t ch = pc.keyboard.ReadKey();
    if (ch == 0) {
      // An extended key arrives as 0 and then a second code, which is read away here so that it
      // cannot pass for a Y or N.
      pc.keyboard.ReadKey();
    } else if (ch == 'Y' || ch == 'y') {
      return true;
    } else if (ch == 'N' || ch == 'n' || ch == pc::key_char::Esc) {
      return false;
    }
  }
}

std::string Glyphs(std::string_view name) {
  std::string shown(name);
  for (char& c : shown) {
    if (c == 7 || c == 8 || c == 10 || c == 13) c = '?';
  }
  return shown;
}

}  // namespace tracker
