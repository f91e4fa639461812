#pragma once
#include "pc/machine/pc_fwd.h"

namespace install {

// The whole run of INSTALL: from the directory it was started from, the
// system's files are copied to the drive and directory the user chooses, and
// the user's screen, mode and drive are given back. Answers the exit code,
// always 0.
int RunInstall(pc::Pc& pc);

}  // namespace install
