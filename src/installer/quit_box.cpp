/*
 * Adds an Alt-Q way out to the installer's key waits. ReadKeyWithQuitTest reads a key and opens
 * QuitBox on Alt-Q, and WaitForKey repeats that until some other key comes. A refusal to go on
 * travels back as false or an empty optional, and the callers must pass it up to end the run.
 */
#include "installer/quit_box.h"

#include <string>

#include "installer/install_screen.h"
#include "installer/install_texts.h"
#include "pc/keys/box_chars.h"
#include "pc/keys/scan_codes.h"
#include "pc/machine/pc.h"

namespace install {
namespace {

// The box's frame, columns 18-63 of rows 8-12, drawn in a window one column
// wider so that its last corner does not scroll it.
void DrawFrame(pc::Crt& crt) {
  const pc::BoxChars& line = pc::kSingleLine;
  // With the two side characters this makes 46 columns, 18 to 63.
  constexpr int kInner = 44;
  crt.Window(18, 8, 64, 12);
  crt.GotoXY(1, 1);
  crt.Write(line.Top(kInner));
  for (int row = 2; row <= 4; ++row) {
    crt.GotoXY(1, row);
    crt.Write(line.Side(kInner));
  }
  crt.GotoXY(1, 5);
  crt.Write(line.Bottom(kInner));
}

}  // namespace

bool QuitBox(pc::Pc& pc) {
  pc::Crt& crt = pc.crt;
  // All of this must be saved before the first ClearWindow, which changes the window, attribute,
  // cursor and screen together.
  const pc::WindowRect window = crt.CurrentWindow();
  const int cursorX = pc.video.CursorX(), cursorY = pc.video.CursorY();
  const std::uint8_t attr = crt.TextAttr();
  const pc::ScreenImage screen = pc.video.Image();

  ClearWindow(crt, 1, 1, 80, 25, kBlack);
  ClearWindow(crt, 18, 8, 63, 12, kGreyBox);
  crt.TextColor(kMagenta);
  DrawFrame(crt);
  ClearWindow(crt, 20, 9, 60, 11, kGreyBox);
  crt.TextColor(kMagenta);
  crt.WriteLn("                WARNING:");
  crt.WriteLn(std::string(kProgramName) + " is not properly installed.");
  // Written without a line break, because this is the last of the window's three rows and a break
  // would scroll the warning up.
  crt.Write("    Do you wish to continue(Y/N):  ");
  for (;;) {
    // Read straight from the keyboard, so Alt-Q cannot open a second box inside this one.
    const pc::BiosKey key = pc.keyboard.ReadWholeKey();
    // N leaves the box on the screen.
    if (IsNo(key.ch)) return false;
    if (IsYes(key.ch)) break;
  }
  pc.video.PutImage(screen);
  crt.SetTextAttr(attr);
  crt.SetWindow(window);
  // The cursor goes back last, so that no earlier step can move it again.
  pc.video.SetCursor(cursorX, cursorY);
  return true;
}

std::optional<pc::BiosKey> ReadKeyWithQuitTest(pc::Pc& pc) {
  const pc::BiosKey key = pc.keyboard.ReadWholeKey();
  if (key.ch == 0 && key.scan == pc::scan::AltQ && !QuitBox(pc)) return std::nullopt;
  return key;
}

bool WaitForKey(pc::Pc& pc) {
  for (;;) {
    const std::optional<pc::BiosKey> key = ReadKeyWithQuitTest(pc);
    if (!key) return false;
    // Going on at the QuitBox comes back to the same wait.
    if (key->ch != 0 || key->scan != pc::scan::AltQ) return true;
  }
}

}  // namespace install
