// Step 5 of INSTALL: the destination drive and its free space.
#include <algorithm>
#include <optional>
#include <string>

#include "installer/install_steps.h"
#include "installer/install_texts.h"
#include "installer/quit_box.h"
#include "pc/machine/pc.h"

namespace install {
namespace {

constexpr std::uint32_t kInvalidDriveWait = 2500;

// Y or N, echoed with a line break; nothing when the user left.
std::optional<bool> ReadYesNo(pc::Pc& pc) {
  for (;;) {
    const std::optional<pc::BiosKey> key = ReadKeyWithQuitTest(pc);
    if (!key) return std::nullopt;
    if (IsYes(key->ch) || IsNo(key->ch)) {
      pc.crt.Write(static_cast<char>(key->ch));
      pc.crt.WriteLn();
      return IsYes(key->ch);
    }
  }
}

std::optional<char> ReadDriveLetter(pc::Pc& pc) {
  for (;;) {
    const std::optional<pc::BiosKey> key = ReadKeyWithQuitTest(pc);
    if (!key) return std::nullopt;
    const char ch = static_cast<char>(key->ch);
    // The letter is returned in the case typed, because the caller echoes it first and upper-cases
    // it afterwards.
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) return ch;
  }
}

void AskDriveAgain(pc::Crt& crt) {
  crt.TextColor(kLightCyan);
  crt.Write(ProgramNamed("Drive on which to install ", ":  "));
}

// Step 5.3: the notice, then the question again where it stood.
void ReportInvalidDrive(pc::Pc& pc) {
  pc::Crt& crt = pc.crt;
  crt.TextColor(kLightRed);
  crt.WriteLn("This drive shows as INVALID!");
  crt.Write("Please re-check your choice...");
  pc.timer.Delay(kInvalidDriveWait);
  // Black must be set before the clearing, since cleared cells take the current attribute.
  crt.SetTextAttr(kBlack);
  // The cursor still stands on the notice's second row, so two rows up is the question: with the
  // question on row 5, the notice takes 6 and 7, and 7 - 2 = 5. The floor of 1 keeps the row
  // inside the window.
  ClearRowsUpTo(crt, std::max(1, crt.WhereY() - 2));
  AskDriveAgain(crt);
}

// Step 5.4: the space needed and free; true when the user takes the drive.
std::optional<bool> AskSpaceAccepted(pc::Pc& pc, char drive, std::uint64_t freeBytes,
                                     std::uint64_t neededBytes) {
  pc::Crt& crt = pc.crt;
  crt.ClrScr();
  crt.Write(ProgramNamed("", " needs "));
  crt.TextColor(kYellow);
  crt.Write(std::to_string(neededBytes));
  crt.TextColor(kLightCyan);
  crt.WriteLn(" bytes of memory.");
  crt.TextColor(kYellow);
  crt.Write(std::to_string(freeBytes));
  crt.TextColor(kLightCyan);
  // These words only inform: Y takes the drive even when they say the space is not enough.
  crt.WriteLn(FreeSpaceWords(freeBytes, neededBytes, drive));
  crt.Write("Is this choice O.K. (Y/N)? ");
  return ReadYesNo(pc);
}

}  // namespace

std::optional<char> AskDestinationDrive(pc::Pc& pc, int driveCount, std::uint64_t neededBytes) {
  pc::Crt& crt = pc.crt;
  crt.WriteLn("Drive options found:  " + DriveOptions(driveCount));
  crt.Write(ProgramNamed("On which drive do you wish to install ", ":  "));
  for (;;) {
    const std::optional<char> typed = ReadDriveLetter(pc);
    if (!typed) return std::nullopt;
    crt.Write(*typed);
    crt.WriteLn();
    const char drive = Upper(*typed);
    std::uint64_t freeBytes = 0;
    // DOS counts drives from 1 here, 0 being the current one, so C gives 'C' - 'A' + 1 = 3.
    // freeBytes is used only after kNone.
    if (pc.dos.DiskFree(drive - 'A' + 1, freeBytes) != pc::dos_error::kNone) {
      ReportInvalidDrive(pc);
      continue;
    }
    const std::optional<bool> accepted = AskSpaceAccepted(pc, drive, freeBytes, neededBytes);
    // An empty optional means the user left, while false means N, which asks for another drive.
    if (!accepted) return std::nullopt;
    if (*accepted) {
      // This window stays the current one after the return.
      ClearWindow(crt, 11, 6, 69, 16, kBlack);
      return drive;
    }
    crt.SetTextAttr(kBlack);
    crt.ClrScr();
    AskDriveAgain(crt);
  }
}

}  // namespace install
