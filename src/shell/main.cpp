#include "pc/machine/shared_video.h"
#include "shell/command_line.h"
#include "shell/quidqt.h"
#include "terminal_program/terminal_main.h"

int main(int argc, char** argv) {
  // The screen lives in shared memory, so that TALLYPAD pops up over it.
  return program::TerminalMain({.help = shell::QuidqtHelp(),
                                .videoBlock = pc::MakeSharedVideoBlock,
                                .run = shell::RunQuidqt},
                               argc, argv);
}
