#include "installer/installer.h"

#include "installer/install_steps.h"
#include "installer/install_texts.h"
#include "pc/machine/pc.h"

namespace install {
namespace {

// Steps 1.4 to 9: until the end screen is read or the user leaves at the
// QuitBox.
void Install(pc::Pc& pc) {
  const StartingPoint here = FindStartingPoint(pc.dos);
  if (!Welcome(pc, here) || !Introduction(pc)) return;
  const std::optional<std::string> source = AskSourceDirectory(pc);
  if (!source) return;
  // The space needed is what the source's files really take, and never less
  // than 324,000 bytes.
  const std::uint64_t neededBytes = NeededBytes(ManifestBytes(pc.dos, *source));
  const std::optional<char> drive = AskDestinationDrive(pc, here.driveCount, neededBytes);
  if (!drive) return;
  const std::optional<std::string> destination = ChooseDestination(pc, *drive);
  if (!destination) return;
  const bool copied = CopyManifest(pc, *source, *destination);
  ShowEndScreen(pc, copied, neededBytes);
}

}  // namespace

int RunInstall(pc::Pc& pc) {
  const SavedMachine saved = SaveMachine(pc);
  DrawBackdrop(pc, saved);
  const VersionCheck version = CheckDosVersion(pc);
  // N at the DOS version warning ends the run at once, restoring nothing.
  if (version == VersionCheck::Declined) return 0;
  if (version == VersionCheck::Go) Install(pc);
  RestoreMachine(pc, saved);
  return 0;
}

}  // namespace install
