// Steps 9 and 12 of INSTALL: the end screens, and the machine given back.
#include <string>

#include "installer/install_steps.h"
#include "installer/install_texts.h"
#include "installer/quit_box.h"
#include "pc/machine/pc.h"

namespace install {

// The first wait keeps what is already on the screen readable until a key is pressed. Leaving
// there at the QuitBox skips the closing text, but the function returns normally, so RunInstall
// still restores the machine.
void ShowEndScreen(pc::Pc& pc, bool copied, std::uint64_t neededBytes) {
  pc::Crt& crt = pc.crt;
  crt.Write(copied ? "              Press any key..." : "            Press any key...");
  if (!WaitForKey(pc)) return;
  crt.SetTextAttr(kBlack);
  crt.ClrScr();
  if (copied) {
    crt.TextColor(kCyan);
    crt.WriteLn(ProgramNamed(" ", " should now be installed on your"));
    crt.WriteLn(" system.  Good luck, and we hope you enjoy using");
    crt.WriteLn(ProgramNamed(" "));
  } else {
    crt.TextColor(kMagenta);
    crt.WriteLn(ProgramNamed(" Because errors were found, ", " may be"));
    crt.WriteLn(" improperly installed.  Please check your drives.");
    crt.WriteLn(ProgramNamed(" The SOURCE drive must contain the "));
    crt.WriteLn(" files, and the DESTINATION drive must have more");
    crt.WriteLn(" than " + std::to_string(NeededKilobytes(neededBytes)) + " KB of FREE memory.");
    crt.WriteLn(" Once you have checked your system, you will need");
    crt.WriteLn(" to run INSTALL again.");
  }
  crt.Write("              Press any key...");
  // Leaving at the QuitBox here ends the run as the key does.
  static_cast<void>(WaitForKey(pc));
}

// The order matters: the mode and attribute come first, so that the clearing works in the user's
// own colours. The saved image must follow ClrScr, which would otherwise wipe it, and the cursor
// comes last because ClrScr sends it to the top left. A failed drive change is ignored, so the
// screen is given back regardless.
void RestoreMachine(pc::Pc& pc, const SavedMachine& saved) {
  pc::Crt& crt = pc.crt;
  crt.TextMode(saved.mode);
  crt.SetTextAttr(saved.attr);
  static_cast<void>(pc.dos.ChangeDrive(saved.drive));  // where it can be
  crt.ClrScr();
  pc.video.PutImage(saved.screen);
  pc.video.SetCursor(saved.cursorX, saved.cursorY);
}

}  // namespace install
