// Steps 1 to 3 of INSTALL: start-up, the welcome screen and the introduction.
#include <array>
#include <string>
#include <string_view>

#include "installer/install_steps.h"
#include "installer/install_texts.h"
#include "installer/quit_box.h"
#include "pc/machine/exec.h"
#include "pc/machine/pc.h"

namespace install {
namespace {

// Character 176 is the light shade block of the PC character set, and attribute 0x07 is light grey
// on black.
constexpr std::uint8_t kLightShade = 176, kShadeAttr = 0x07;

// The maker's notice lines of the welcome box.
constexpr std::array<std::string_view, 2> kMakerNotice = {
    "                  Brinvale Software Works",
    "         Personal finance calculations for the PC",
};

void WriteAt(pc::Crt& crt, int x, int y, std::string_view text) {
  crt.GotoXY(x, y);
  crt.Write(text);
}

}  // namespace

// Has to run before DrawBackdrop, which takes the saved mode from here, may switch the text mode
// and overwrites every cell of the screen.
SavedMachine SaveMachine(pc::Pc& pc) {
  return {.mode = pc.crt.LastMode(),
          .attr = pc.crt.TextAttr(),
          .drive = pc.dos.CurrentDrive(),
          .cursorX = pc.video.CursorX(),
          .cursorY = pc.video.CursorY(),
          .screen = pc.video.Image()};
}

void DrawBackdrop(pc::Pc& pc, const SavedMachine& saved) {
  // A monochrome screen keeps its mode; any other mode is switched to colour text before the
  // shading goes on.
  if (saved.mode != pc::kMonoTextMode) pc.crt.TextMode(pc::kColourTextMode);
  for (int y = 0; y < pc::kRows; ++y) {
    for (int x = 0; x < pc::kColumns; ++x) pc.video.Put(x, y, kLightShade, kShadeAttr);
  }
}

// Compares the major number alone, so 3.0 passes silently and 2.11 brings the warning. Below 3 the
// user can still reach Go, but only by answering yes and then passing the key wait.
VersionCheck CheckDosVersion(pc::Pc& pc) {
  pc::Crt& crt = pc.crt;
  const pc::DosVersion version = pc.dos.Version();
  if (version.major >= 3) return VersionCheck::Go;
  crt.WriteLn("                            WARNING!");
  crt.WriteLn(ProgramNamed("     The program ", " requires DOS version 3.0 or newer."));
  crt.WriteLn("     INSTALL also requires DOS version 3.0 or newer.");
  crt.WriteLn("     It has detected version " + std::to_string(version.major) + "." +
              std::to_string(version.minor) + ".");
  crt.Write(ProgramNamed("     Do you wish to attempt to install ", "(Y/N):  "));
  // Keys that are neither yes nor no are swallowed and the wait goes on; no returns at once, while
  // yes leads to the second warning.
  for (;;) {
    const pc::BiosKey key = pc.keyboard.ReadWholeKey();
    if (IsNo(key.ch)) return VersionCheck::Declined;
    if (IsYes(key.ch)) break;
  }
  crt.WriteLn();
  crt.WriteLn();
  crt.Write(ProgramNamed("     ", " and/or INSTALL may crash!!!"));
  crt.Write("      Press any key...");
  return WaitForKey(pc) ? VersionCheck::Go : VersionCheck::Leave;
}

StartingPoint FindStartingPoint(const pc::Dos& dos) {
  const std::string here = dos.CurrentDir();
  // With "C:\TOOLS" the drive is "C:\". A directory shorter than either limit is taken whole,
  // since substr stops at the end of the text.
  return {.drive = here.substr(0, 3),
          .path = here.substr(0, kPathField),
          .driveCount = pc::CountDrives(dos)};
}

bool Welcome(pc::Pc& pc, const StartingPoint& here) {
  pc::Crt& crt = pc.crt;
  crt.Window(1, 1, 80, 25);
  crt.SetTextAttr(kGreenBar);
  crt.GotoXY(1, 1);
  crt.ClrEol();
  WriteAt(crt, 31, 3, "WELCOME TO INSTALL");
  WriteAt(crt, 31, 18, DateText(pc.timer.Now()));
  WriteAt(crt, 25, 20, "Current drive is:           " + here.drive);
  WriteAt(crt, 25, 21, "Current directory path is:  " + here.path);
  WriteAt(crt, 30, 23, "Alt-Q to exit INSTALL");
  // Two line ends take the cursor from row 23 to row 25, where ClrEol paints the bottom bar to
  // match row 1.
  crt.WriteLn();
  crt.WriteLn();
  crt.ClrEol();

  ClearWindow(crt, 11, 6, 69, 16, kGreyBox);
  crt.TextColor(kBlack);
  crt.GotoXY(1, 4);
  crt.WriteLn("                   INSTALL VERSION 1.0");
  crt.Write("                INSTALLING:  ");
  crt.TextColor(kLightBlue);
  crt.WriteLn(kProgramName);
  crt.TextColor(kBlack);
  crt.WriteLn();
  for (const std::string_view line : kMakerNotice) crt.WriteLn(line);
  if (!WaitForKey(pc)) return false;
  crt.ClrScr();

  ClearWindow(crt, 13, 7, 67, 15, kBlueBox);
  // The text window lies inside the box just cleared and stays set on return, because Introduction
  // goes on writing below the greeting.
  crt.Window(15, 8, 66, 14);
  crt.TextColor(kWhite);
  crt.WriteLn(GreetingForHour(pc.timer.Now().hour));
  return true;
}

// Sets no window or colour before its text, so it must follow a Welcome that returned true. On
// true it leaves an emptied black box with light cyan text set for the next step.
bool Introduction(pc::Pc& pc) {
  pc::Crt& crt = pc.crt;
  crt.WriteLn("Install provides an easy way to load the ");
  crt.WriteLn(ProgramNamed("", " system onto your computer.  It does"));
  crt.WriteLn("not, in any way, modify your existing system files");
  crt.WriteLn("like CONFIG.SYS or AUTOEXEC.BAT.  Pressing Alt-Q at");
  crt.WriteLn("any time will cancel the installation process.");
  crt.Write(ProgramNamed("Good luck, and enjoy "));
  if (!WaitForKey(pc)) return false;
  ClearWindow(crt, 13, 7, 67, 15, kBlack);
  crt.Window(14, 8, 66, 14);
  crt.TextColor(kLightCyan);
  return true;
}

}  // namespace install
