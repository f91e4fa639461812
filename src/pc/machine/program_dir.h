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
  std::string host_path;  // no trailing slash, except at the root
  Dos dos;
};

// Nothing when the program is not told its own path (DOS before 3.0) or the
// host does not know it.
std::optional<ProgramDir> FindProgramDir(const Dos& dos);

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
