/*
 * Answers the command line or runs the given program on a PC built over the terminal.
 */
#include "terminal_program/terminal_main.h"

#include <cstdio>
#include <string>
#include <variant>

#include "pc/terminal/terminal.h"

namespace program {

int TerminalMain(const TerminalProgram& program, int argc, char** argv) {
  if (const auto exitCode = HandleCommandLine(program.help, argc, argv)) return *exitCode;
  const auto opened = pc::Terminal::Open();
  if (const auto* error = std::get_if<std::string>(&opened)) {
    std::fprintf(stderr, "%s: %s\n", std::string(program.help.name).c_str(), error->c_str());
    return 1;
  }
  // The terminal stays owned by opened, which is declared before machine and so is destroyed after
  // it.
  pc::Terminal& terminal = *std::get<std::unique_ptr<pc::Terminal>>(opened);
  pc::Pc machine(terminal, pc::HostPcConfig(), program.videoBlock());
  return program.run(machine);
}

}  // namespace program
