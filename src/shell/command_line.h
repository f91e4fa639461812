#pragma once
#include "program/command_line.h"

namespace shell {

// QUIDQT's name and --help text for program/command_line.
program::ProgramHelp QuidqtHelp();

}  // namespace shell
