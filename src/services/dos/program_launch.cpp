#include "services/dos/program_launch.h"

#include <string>
#include <string_view>

#include "pc/machine/exec.h"
#include "pc/machine/pc.h"
#include "services/dos/screen_image.h"
#include "services/settings/color_scheme.h"
#include "services/shell/draw_box.h"

namespace dos {
namespace {

constexpr std::size_t kComSpecLength = 30;

}  // namespace

void RunPocketCalculator(settings::Screen screen) {
  const SavedScreen saved(screen.pc);
  const int code = pc::Exec(screen.pc, "TALLYPAD.EXE", pc::ChildScreen::Shared);
  if (code != pc::dos_error::kNone) {
    shell::ShowMessageBox(screen, 24, 57, "Unable to locate TALLYPAD.EXE", "Press any key...");
  }
  // The calculator puts back the cells it used; one killed before it could
  // leaves its keypad, so the screen is put back here in every case.
  saved.PutBack();
}

void DosShell(settings::Screen screen) {
  pc::Crt& crt = screen.pc.crt;
  crt.Window(1, 1, 80, 25);
  crt.SetTextAttr(7);
  crt.ClrScr();
  crt.WriteLn("Type EXIT to return to QUIDQUOTIENT.");
  // DOS holds COMSPEC in 30 characters; the host's own shell, when COMSPEC
  // is not set, is run by its whole path.
  pc::ComSpecProgram comspec = pc::ComSpec(screen.pc.dos);
  if (comspec.source == pc::ComSpecSource::ComSpec) {
    comspec.program = comspec.program.substr(0, kComSpecLength);
  }
  const int code = pc::Exec(screen.pc, comspec.program, pc::ChildScreen::Own);
  if (code != pc::dos_error::kNone) ShowDosError(screen, code);
}

void ShowDosError(settings::Screen screen, int code) {
  shell::ShowMessageBox(screen, 23, 57, "ERROR:  (Dos #" + std::to_string(code) + ")  Request",
                        "denied!  Press any key...");
}

}  // namespace dos
