#include <cstdio>
#include <string>
#include <string_view>

#include "pc/machine/pc.h"
#include "pc/machine/shared_video.h"
#include "pc/terminal/terminal.h"
#include "pocketcalc/tallypad.h"
#include "program/command_line.h"

namespace {

constexpr std::string_view kHelp =
    "TALLYPAD: QUIDQUOTIENT's four-function pocket calculator. It pops up in the\n"
    "right part of the screen and puts back what it covered when it ends. QUIDQT\n"
    "starts it with Alt-C, and it draws over QUIDQT's screen; run by itself, it\n"
    "starts over a blank screen.\n"
    "\n"
    "Usage: tallypad [OPTIONS]\n"
    "  -h, --help     print this help and exit\n"
    "  --version      print the version and exit\n"
    "\n"
    "Keys: digits and . type a number; + - * / apply in the order typed\n"
    "(7 + 5 * 2 = gives 24); = shows the result and clears everything; E clears\n"
    "the entry, C clears all; Esc ends. A result of 1e10 or more and a division\n"
    "by zero show ERROR.\n"
    "\n"
    "It needs a terminal of at least 80 x 25 (quidqt --help tells how to get one).\n";

}  // namespace

// Started by QUIDQT, TALLYPAD shares its screen and pops up over it; run
// alone, it starts over a blank screen.
int main(int argc, char** argv) {
  if (const auto exit_code = program::HandleCommandLine({"tallypad", kHelp}, argc, argv)) {
    return *exit_code;
  }
  std::string error;
  auto terminal = pc::Terminal::Open(&error);
  if (!terminal) {
    std::fprintf(stderr, "tallypad: %s\n", error.c_str());
    return 1;
  }
  pc::Pc machine(*terminal, pc::HostPcConfig(), pc::InheritedVideoBlock());
  return pocketcalc::RunTallypad(machine);
}
