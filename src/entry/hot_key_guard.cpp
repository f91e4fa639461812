/*
 * Handles the hot keys pressed in the middle of a number entry. HotKeyNotice decides by key and
 * cursor index whether there is a refusal to show, and HotKeyGuard acts on it: a notice goes into
 * a box, an empty one lets the calculator or the help run. Either way the saved screen is put back
 * last.
 */
#include "entry/hot_key_guard.h"

#include "pc/keys/scan_codes.h"
#include "pc/machine/pc.h"
#include "services/dos/program_launch.h"
#include "services/dos/screen_image.h"
#include "services/help/help_viewer.h"
#include "services/settings/color_scheme.h"
#include "services/shell/draw_box.h"

namespace entry {

namespace {

// A box over columns 25-56, rows 8-11 with the notice and "Press any key:  ".
void NoticeBox(settings::Screen screen, std::string_view notice) {
  shell::ShowMessageBox(screen, 25, 56, notice, "Press any key:  ");
}

}  // namespace

std::string_view HotKeyNotice(std::uint8_t scan, int cursorIndex) {
  // clang-format off
  switch (scan) {
    case pc::scan::AltP: return "Cannot choose Printer now!";
    case pc::scan::AltC:
      return cursorIndex == 0 ? "" : "Cannot choose Calculator now!";
    case pc::scan::AltN: return "Cannot choose Colors now!";
    case pc::scan::AltM: return "Cannot change Mode now!";
    case pc::scan::F5: return "Cannot Return to Main now!";
    case pc::scan::F10:
      // With the cursor at index 3 the key is refused; at index 0 the help runs.
      return cursorIndex == 0 ? "" : "Cannot choose Help now!";
    default: return "";
  }
  // clang-format on
}

void HotKeyGuard(settings::Screen screen, std::uint8_t scan, int cursorIndex) {
  // Taken before anything is drawn, or the box would be part of what is put back.
  const dos::SavedScreen saved(screen.pc);
  const std::string_view notice = HotKeyNotice(scan, cursorIndex);
  if (!notice.empty()) {
    NoticeBox(screen, notice);
  } else if (scan == pc::scan::AltC) {
    dos::RunPocketCalculator(screen);
  } else if (scan == pc::scan::F10) {
    help::ShowHelp(screen);
  }

  saved.PutBack(screen.colors);
}

}  // namespace entry
