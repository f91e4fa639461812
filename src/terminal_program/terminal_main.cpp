#include "terminal_program/terminal_main.h"

#include <cstdio>
#include <string>

#include "pc/terminal/terminal.h"

namespace program {

int TerminalMain(const TerminalProgram& program, int argc, char** argv) {
  if (const auto exitCode = HandleCommandLine(program.help, argc, argv)) return *exitCode;
  std::string error;
  auto terminal = pc::Terminal::Open(&error);
  if (!terminal) {
    std::fprintf(stderr, "%s: %s\n", std::string(program.help.name).c_str(), error.c_str());
    return 1;
  }
  pc::Pc machine(*terminal, pc::HostPcConfig(), program.videoBlock());
  return program.run(machine);
}

}  // namespace program
