/*
 * Starts the calculator as a terminal program by handing TerminalMain its help, its video block
 * and its run function.
 */
#include <string_view>

#include "pc/machine/shared_video.h"
#include "pocketcalc/tallypad.h"
#include "terminal_program/terminal_main.h"

namespace {

// These 15 lines keep within the 23 that ProgramHelp allows. The 1e10 limit and the 80 x 25 size
// are written out as text, so they must be changed by hand along with kLimit, kColumns and kRows.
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
  // RunTallypad is passed on, not called here; the exit code is what TerminalMain answers.
  return program::TerminalMain({.help = {"tallypad", kHelp},
                                .videoBlock = pc::InheritedVideoBlock,
                                .run = pocketcalc::RunTallypad},
                               argc, argv);
}
