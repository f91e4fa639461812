#pragma once
#include <optional>
#include <string>

#include "pc/dos_api.h"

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

}  // namespace pc
