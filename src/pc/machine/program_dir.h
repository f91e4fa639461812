#pragma once
#include <optional>
#include <string>
#include <vector>

#include "pc/machine/dos_api.h"

namespace pc {

// The directory that holds the running executable, found from its real path
// whatever the drive map says, as a DOS of its own whose one drive C: is
// rooted there: "C:\QUIDQT.CFG" names the file beside the program, found and
// refused by the same rules as every DOS file.
struct ProgramDir {
  std::string hostPath;  // no trailing slash, except at the root
  Dos dos;
};

// Nothing when the program is not told its own path (DOS before 3.0) or the
// host does not know it.
std::optional<ProgramDir> FindProgramDir(const Dos& dos);

// Where QUIDQT.CFG and the printer's default file LPT1.TXT live: the
// program's own directory wherever it can be written, as on the PC; else (a
// system-wide installation) the user's configuration directory,
// $XDG_CONFIG_HOME/quidquotient, else $HOME/.config/quidquotient. Nothing
// where FindProgramDir finds nothing.
struct SettingsDir {
  ProgramDir dir;
  bool usersOwn = false;  // the user's configuration directory
};
std::optional<SettingsDir> FindSettingsDir(const Dos& dos);

// The choice itself: the user's directory for the environment's
// XDG_CONFIG_HOME (an absolute path; another is ignored, as the XDG rules
// say) and HOME, and the program's directory when it can be written or there
// is no user's directory.
struct SettingsChoice {
  std::string hostPath;
  bool usersOwn = false;
};
SettingsChoice ChooseSettingsDir(const std::string& programDir, bool programDirWritable,
                                 const std::optional<std::string>& xdgConfigHome,
                                 const std::optional<std::string>& home);

// Makes the user's configuration directory, and the directories above it,
// where they are missing (mode 0700, as the XDG rules want); nothing for the
// program's own. 0, or the errno of the failure.
int MakeSettingsDir(const SettingsDir& settings);

// Where cmake --install puts the programs, below its prefix; <prefix>/bin
// holds links to them.
inline constexpr const char* kInstalledProgramDir = "lib/quidquotient";

// The directories the system's own programs are looked for in after the
// current one: the running executable's (its real path, links resolved),
// then, for an executable in <prefix>/bin, the installed program directory
// <prefix>/lib/quidquotient. Found from where the executable lies, never from
// a prefix fixed at build time, so an installation moved or made with
// another --prefix finds its own programs.
std::vector<ProgramDir> ProgramSearchDirs(const Dos& dos);

}  // namespace pc
