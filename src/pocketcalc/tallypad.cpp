#include "pocketcalc/tallypad.h"

#include <array>
#include <cstdint>
#include <string>

#include "pc/keys/box_chars.h"
#include "pc/keys/scan_codes.h"
#include "pc/machine/pc.h"
#include "pocketcalc/pocket_calculator.h"

namespace pocketcalc {
namespace {

// The area the program draws over: columns 53-73, rows 6-24.
constexpr int kLeft = 53, kTop = 6, kRight = 73, kBottom = 24;
constexpr int kWidth = kRight - kLeft + 1, kHeight = kBottom - kTop + 1;

// Fixed colours of the 16-colour palette.
constexpr std::uint8_t kBlue = 1, kRed = 4, kLightCyan = 11, kLightMagenta = 13, kYellow = 14,
                       kWhite = 15;

// What the program found at start and gives back at the end.
struct SavedScreen {
  std::array<std::uint8_t, kWidth * kHeight * 2> cells{};
  pc::WindowRect window;
  std::uint8_t attr = 0;
  int cursorX = 0, cursorY = 0;  // 0-based screen position
};

SavedScreen SaveCoveredArea(const pc::Pc& pc) {
  SavedScreen saved;
  saved.window = pc.crt.CurrentWindow();
  saved.attr = pc.crt.TextAttr();
  saved.cursorX = pc.video.CursorX();
  saved.cursorY = pc.video.CursorY();
  std::size_t i = 0;
  for (int y = kTop - 1; y < kBottom; ++y) {
    for (int x = kLeft - 1; x < kRight; ++x) {
      saved.cells[i++] = pc.video.Char(x, y);
      saved.cells[i++] = pc.video.Attr(x, y);
    }
  }
  return saved;
}

void RestoreCoveredArea(pc::Pc& pc, const SavedScreen& saved) {
  std::size_t i = 0;
  for (int y = kTop - 1; y < kBottom; ++y) {
    for (int x = kLeft - 1; x < kRight; ++x, i += 2)
      pc.video.Put(x, y, saved.cells[i], saved.cells[i + 1]);
  }
  pc.crt.SetWindow(saved.window);
  pc.crt.SetTextAttr(saved.attr);
  pc.video.SetCursor(saved.cursorX, saved.cursorY);
}

void DrawScreen(pc::Pc& pc, std::uint8_t foundAttr) {
  pc::Crt& crt = pc.crt;
  crt.Window(kLeft, kTop, kRight, kBottom);
  crt.SetTextAttr(foundAttr);
  crt.ClrScr();
  crt.GotoXY(57 - kLeft + 1, 24 - kTop + 1);
  crt.TextColor(kLightCyan);
  crt.Write("<ESC> to exit.");

  // The box fills whole rows of the window, so each row wraps to the next.
  crt.TextColor(kWhite);
  crt.GotoXY(1, 1);
  const pc::BoxChars& box = pc::kSingleLine;
  crt.Write(box.Top(19));
  for (int row = 0; row < 12; ++row) crt.Write(box.Side(19));
  crt.Write(box.Bottom(19));

  crt.Window(54, 7, 72, 18);
  crt.SetBackgroundWhole(kBlue);
  crt.ClrScr();
  crt.TextColor(kLightMagenta);
  crt.GotoXY(1, 11 - 7 + 1);
  for (const char* row : {"  7    8    9   *", "", "  4    5    6   -", "", "  1    2    3   +", "",
                          "  0    E    C   /"}) {
    crt.Write(row);
    crt.Write("\r\n");
  }

  crt.Window(57, 7, 69, 9);  // the display: a small console
  crt.SetBackgroundWhole(kRed);
  crt.ClrScr();
  crt.TextColor(kYellow);
}

// One key as the BIOS keyboard service gives it; an extended key is read
// whole and comes back as character 0.
char ReadBiosKey(pc::Pc& pc) {
  const std::uint8_t ch = pc.keyboard.ReadKey();
  if (ch == 0) pc.keyboard.ReadKey();
  return static_cast<char>(ch);
}

}  // namespace

int RunTallypad(pc::Pc& pc) {
  const SavedScreen saved = SaveCoveredArea(pc);
  PocketCalculator calculator;
  DrawScreen(pc, saved.attr);
  for (char key = ReadBiosKey(pc); key != pc::key_char::Esc; key = ReadBiosKey(pc)) {
    if (key != 0) pc.crt.Write(calculator.Press(key));
  }
  pc.crt.Write("\r\n");
  RestoreCoveredArea(pc, saved);
  return 0;
}

}  // namespace pocketcalc
