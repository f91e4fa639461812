#include "dos/program_launch.h"

#include <string>
#include <string_view>

#include "dos/screen_image.h"
#include "entry/any_key.h"
#include "pc/box_chars.h"
#include "pc/exec.h"
#include "pc/pc.h"
#include "settings/color_scheme.h"

namespace dos {
namespace {

constexpr std::size_t kComSpecLength = 30;

// A message box over columns left-57, rows 8-11, with two lines of text in
// columns 26-55 of rows 9-10; waits for a key.
void MessageBox(pc::Pc& pc, const settings::ColorScheme& colors, int left, std::string_view first,
                std::string_view second) {
  pc::Crt& crt = pc.crt;
  crt.Window(left, 8, 57, 11);
  crt.SetBackgroundWhole(colors.MenuBack);
  crt.ClrScr();
  crt.TextColor(colors.MenuText);
  crt.Window(left, 8, 58, 11);  // one column wider: the last corner must not scroll
  const pc::BoxChars& box = pc::kSingleLine;
  const auto inside = static_cast<std::size_t>(57 - left - 1);
  const std::string bar(inside, box.horizontal);
  const std::string side = box.vertical + std::string(inside, ' ') + box.vertical;
  crt.WriteLn(box.top_left + bar + box.top_right);
  crt.WriteLn(side);
  crt.WriteLn(side);
  crt.Write(box.bottom_left + bar + box.bottom_right);
  crt.Window(26, 9, 55, 10);
  crt.WriteLn(first);
  crt.Write(second);
  entry::WaitForAnyKey(pc);
}

}  // namespace

void RunPocketCalculator(pc::Pc& pc, const settings::ColorScheme& colors) {
  pc::Crt& crt = pc.crt;
  const pc::WindowRect window = crt.CurrentWindow();
  const int x = crt.WhereX();
  const int y = crt.WhereY();
  ScreenImage image;
  SaveScreen(pc, image);

  const int code = pc::Exec(pc, "TALLYPAD.EXE", pc::ChildScreen::Shared);
  if (code != pc::dos_error::kNone) {
    MessageBox(pc, colors, 24, "Unable to locate TALLYPAD.EXE", "Press any key...");
  }
  // The calculator puts back the cells it used; one killed before it could
  // leaves its keypad, so the screen is put back here in every case.
  RestoreScreen(pc, image);
  crt.SetWindow(window);
  crt.GotoXY(x, y);
}

void DosShell(pc::Pc& pc, const settings::ColorScheme& colors) {
  pc::Crt& crt = pc.crt;
  crt.Window(1, 1, 80, 25);
  crt.SetTextAttr(7);
  crt.ClrScr();
  crt.WriteLn("Type EXIT to return to QUIDQUOTIENT.");
  const std::string comspec = pc::ComSpec(pc.dos).substr(0, kComSpecLength);
  const int code = pc::Exec(pc, comspec, pc::ChildScreen::Own);
  if (code != pc::dos_error::kNone) ShowDosError(pc, colors, code);
}

void ShowDosError(pc::Pc& pc, const settings::ColorScheme& colors, int code) {
  MessageBox(pc, colors, 23, "ERROR:  (Dos #" + std::to_string(code) + ")  Request",
             "denied!  Press any key...");
}

}  // namespace dos
