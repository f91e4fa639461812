/*
 * Asks in a framed box where results should go and changes the caller's target in place. One key
 * decides: a switch to the printer depends on the status test, a switch to the screen takes effect
 * at once, and other keys end in the notice. The branches that do not return early share the
 * closing delay.
 */
#include "services/output/output_target_dialog.h"

#include <string>

#include "engine/output/output_target.h"
#include "pc/keys/scan_codes.h"
#include "pc/machine/pc.h"
#include "services/output/printer_status.h"
#include "services/settings/color_scheme.h"
#include "services/shell/draw_box.h"

namespace output {
namespace {

constexpr std::uint32_t kAnswerMilliseconds = 1200;

}  // namespace

void OutputTargetDialog(settings::Screen screen, OutputTarget& target) {
  pc::Crt& crt = screen.pc.crt;
  shell::DrawFrame(screen.pc, 18, 8, 63, 11, screen.colors.MenuText, screen.colors.MenuBack);
  crt.Window(20, 9, 61, 10);
  crt.WriteLn(std::string("Current output sent to ") +
              (target == OutputTarget::Printer ? "PRINTER." : "SCREEN."));
  crt.Write("Send output to (P)rinter, or (S)creen:  ");
  const std::uint8_t key = screen.pc.keyboard.ReadKey();
  // The current target is part of the test: P while the printer is already selected falls through
  // to the notice, and so does S for the screen.
  if ((key == 'P' || key == 'p') && target == OutputTarget::Screen) {
    crt.Write(static_cast<char>(key));
    // The result is Screen unless the printer is ready, so a failed test leaves the target as it
    // was.
    target = ShowPrinterStatus(screen.pc);
    if (target == OutputTarget::Printer) {
      crt.WriteLn("Change to Printer.");
    } else {
      NoChangesNotice(screen);
    }
  } else if ((key == 'S' || key == 's') && target == OutputTarget::Printer) {
    crt.Write(static_cast<char>(key));
    target = OutputTarget::Screen;
    crt.WriteLn();
    crt.Write("Change to Screen.");
  } else if (key == pc::key_char::Esc) {
    NoChangesNotice(screen);
    return;
  } else {
    if (key == 0) screen.pc.keyboard.ReadKey();  // an extended key, read whole
    NoChangesNotice(screen);
  }
  screen.pc.timer.Delay(kAnswerMilliseconds);
}

void NoChangesNotice(settings::Screen screen) {
  pc::Crt& crt = screen.pc.crt;
  // Wipes the dialog's wider window, question included, before the narrower one is set; the second
  // ClrScr reaches only columns 25-55.
  crt.ClrScr();
  crt.Window(25, 9, 55, 10);
  crt.SetBackgroundWhole(screen.colors.MenuBack);
  crt.ClrScr();
  crt.TextColor(screen.colors.MenuText);
  crt.Write("No changes...");
}

}  // namespace output
