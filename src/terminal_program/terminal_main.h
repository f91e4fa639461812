#pragma once
#include <memory>

#include "pc/machine/pc.h"
#include "pc/machine/video.h"
#include "program/command_line.h"

// The start of the programs that run on the terminal (quidqt, tallypad,
// quidqt-install, quiddocs), which their main() hands over to.
namespace program {

struct TerminalProgram {
  ProgramHelp help;
  // The block the screen's video memory lives in.
  std::unique_ptr<pc::VideoBlock> (*videoBlock)() = pc::MakePrivateVideoBlock;
  // The run on a PC over the terminal; it answers the exit status.
  int (*run)(pc::Pc& pc) = nullptr;
};

// The command line answered first (--help, --version and a usage error end
// the run before the terminal is taken); then the terminal taken, the
// program run on a PC of the host's configuration over it, and the terminal
// given back. Answers the exit status: the run's, or 1 with the reason on
// standard error when the terminal cannot be taken.
int TerminalMain(const TerminalProgram& program, int argc, char** argv);

}  // namespace program
