#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "installer/install_screen.h"
#include "pc/machine/pc_fwd.h"
#include "pc/machine/video.h"

// The steps of INSTALL, in the order RunInstall takes them. Where a step
// can be left at the QuitBox, false or an empty optional says that the user
// left there.
namespace install {

// What INSTALL finds at start and puts back at the end.
struct SavedMachine {
  std::uint8_t mode = 0;
  std::uint8_t attr = 0;
  char drive = 'C';
  int cursorX = 0, cursorY = 0;  // 0-based screen position
  pc::ScreenImage screen{};
};

// Where INSTALL was started: the current drive ("C:\") and directory (up to
// 28 characters), and how many drives DOS knows.
struct StartingPoint {
  std::string drive;
  std::string path;
  int driveCount = 0;
};

// 1. Start-up: the machine saved, the light-shade backdrop (in colour unless
// the screen is monochrome), the DOS version checked (Declined: N at its
// warning, which ends the run at once with nothing restored; Leave: the user
// left at the QuitBox after it), and where INSTALL was started.
SavedMachine SaveMachine(pc::Pc& pc);
void DrawBackdrop(pc::Pc& pc, const SavedMachine& saved);
enum class VersionCheck { Go, Leave, Declined };
[[nodiscard]] VersionCheck CheckDosVersion(pc::Pc& pc);
StartingPoint FindStartingPoint(const pc::Dos& dos);

// 2. The green bars, the date, the current drive and directory, the box with
// the version, and the greeting by the hour.
[[nodiscard]] bool Welcome(pc::Pc& pc, const StartingPoint& here);

// 3. The introduction in the blue box.
[[nodiscard]] bool Introduction(pc::Pc& pc);

// 4. The source directory, until DOS makes it current: then as DOS names
// it, with a trailing backslash.
[[nodiscard]] std::optional<std::string> AskSourceDirectory(pc::Pc& pc);

// What the manifest's files in the source directory take together; a
// missing one counts nothing (the copy reports it).
std::uint64_t ManifestBytes(const pc::Dos& dos, const std::string& sourceDir);

// 5. The destination drive, upper-cased, once its free space against the
// needed bytes is accepted.
[[nodiscard]] std::optional<char> AskDestinationDrive(pc::Pc& pc, int driveCount,
                                                      std::uint64_t neededBytes);

// 6 and 7. The directory choice, until a destination on the drive is
// settled: X:\NAME, X:\QUIDQT or X:, the directory made unless it exists.
[[nodiscard]] std::optional<std::string> ChooseDestination(pc::Pc& pc, char drive);

// 8. Every file of the manifest copied from the source directory to the
// destination; true when every one was.
[[nodiscard]] bool CopyManifest(pc::Pc& pc, const std::string& sourceDir,
                                const std::string& destination);

// 9. The end screens, after a copy with or without errors.
void ShowEndScreen(pc::Pc& pc, bool copied, std::uint64_t neededBytes);

// 12. The saved mode, attribute, drive, screen and cursor put back.
void RestoreMachine(pc::Pc& pc, const SavedMachine& saved);

}  // namespace install
