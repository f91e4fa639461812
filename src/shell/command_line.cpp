#include "shell/command_line.h"

#include <cstdio>
#include <string_view>

#include "shell/version.h"

namespace shell {
namespace {

// Two flags need no option library; one that pulls in the C++ streams would
// add half a megabyte to every run's resident memory.
constexpr std::string_view kHelp =
    "QUIDQUOTIENT: a keyboard-driven personal-finance calculator for an 80 x 25\n"
    "text screen. Loan payments, principal, term and payoff; years to a target,\n"
    "present and maturity value of a deposit; regular deposits; withdrawals; a\n"
    "loan tracker with ledger files; printed reports; a pocket calculator.\n"
    "Start it without arguments in a terminal of at least 80 x 25; the keys are\n"
    "shown on its screens, F10 is help and Alt-Q quits.\n"
    "\n"
    "Usage: quidqt [OPTIONS]\n"
    "\n"
    "Options:\n"
    "  -h,--help      Print this help message and exit\n"
    "  --version      Print the version and exit\n"
    "\n"
    "Files and environment:\n"
    "  QUIDQT.CFG     the colours, kept beside the quidqt program\n"
    "  QUIDQT_DRIVES  DOS drive letters to directories, e.g. C=/home/ann;D=/\n"
    "  QUIDQT_LPT1    the printer: a file, |command, or none (LPT1.TXT beside\n"
    "                 the program when unset)\n"
    "  COMSPEC        the shell of Alt-X (else SHELL, else /bin/sh)\n"
    "  TERM           the terminal type; 256 colours show the PC palette's\n"
    "                 nearest match, otherwise the 16 ANSI colours\n";

void Print(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace

std::optional<int> HandleCommandLine(int argc, char** argv) {
  if (argc <= 1) return std::nullopt;
  const std::string_view argument = argv[1];
  if (argc == 2 && (argument == "--help" || argument == "-h")) {
    Print(stdout, kHelp);
    return 0;
  }
  if (argc == 2 && argument == "--version") {
    Print(stdout, kVersion);
    Print(stdout, "\n");
    return 0;
  }
  // A usage error ends with code 2, as Unix tools do.
  Print(stderr, "quidqt: the argument was not expected: ");
  Print(stderr, argc == 2 ? argument : std::string_view(argv[argc - 1]));
  Print(stderr, "\nRun with --help for more information.\n");
  return 2;
}

}  // namespace shell
