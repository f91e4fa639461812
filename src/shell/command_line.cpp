/*
 * Supplies the program name and the --help text as plain data; parsing the options and printing
 * are left to the program library that receives them.
 */
#include "shell/command_line.h"

#include <string_view>

namespace shell {
namespace {

// Adjacent literals join into one string, so each line needs its own \n, and a missing one would
// run two lines together. Lines stay below 80 columns, with descriptions aligned by spaces. The
// options, variables and file names are repeated here by hand, so a change to them elsewhere has
// to be made in this text too.
constexpr std::string_view kHelp =
    "QUIDQUOTIENT: a keyboard-driven personal-finance calculator. Loan payments,\n"
    "principal, term and payoff; years to a target, present and maturity value of\n"
    "a deposit; regular deposits; withdrawals; a loan tracker with ledger files;\n"
    "printed reports; a pocket calculator. F10 is help, Alt-Q quits.\n"
    "\n"
    "Usage: quidqt [OPTIONS]\n"
    "  -h, --help     print this help and exit\n"
    "  --version      print the version and exit\n"
    "\n"
    "The screen is 80 x 25: a smaller terminal is asked to grow (where it takes\n"
    "xterm's size request), else a notice shows until it is resized, and Esc,\n"
    "Ctrl-C, q or Alt-Q leaves. To get 80 x 25, set the size in the terminal's\n"
    "own settings (its profile or preferences), or run resize -s 25 80 (xterm),\n"
    "or in tmux: tmux resize-window -x 80 -y 25\n"
    "\n"
    "Files and environment:\n"
    "  QUIDQT.CFG     the colours, with LPT1.TXT, the printer's file: beside the\n"
    "                 quidqt program, or where that cannot be written in\n"
    "                 $XDG_CONFIG_HOME/quidquotient (~/.config/quidquotient)\n"
    "  QUIDQT_DRIVES  DOS drive letters to directories, e.g. C=/home/ann;D=/\n"
    "  QUIDQT_LPT1    the printer: a file, |command, or none (LPT1.TXT if unset)\n"
    "  COMSPEC        the shell of Alt-X (else SHELL, else /bin/sh)\n"
    "  TERM           the terminal type; with 256 colours the PC's own palette\n";

}  // namespace

program::ProgramHelp QuidqtHelp() { return {.name = "quidqt", .help = kHelp}; }

}  // namespace shell
