#include <cstdio>
#include <string>

#include "pc/machine/pc.h"
#include "pc/machine/shared_video.h"
#include "pc/terminal/terminal.h"
#include "shell/command_line.h"
#include "shell/quidqt.h"

int main(int argc, char** argv) {
  if (const auto exit_code = shell::HandleCommandLine(argc, argv)) return *exit_code;
  std::string error;
  auto terminal = pc::Terminal::Open(&error);
  if (!terminal) {
    std::fprintf(stderr, "quidqt: %s\n", error.c_str());
    return 1;
  }
  // The screen lives in shared memory, so that TALLYPAD pops up over it.
  pc::Pc machine(*terminal, pc::HostPcConfig(), pc::MakeSharedVideoBlock());
  return shell::RunQuidqt(machine);
}
