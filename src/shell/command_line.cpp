#include "shell/command_line.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "shell/version.h"

namespace shell {
namespace {

constexpr const char* kDescription =
    "QUIDQUOTIENT: a keyboard-driven personal-finance calculator for an 80 x 25\n"
    "text screen. Loan payments, principal, term and payoff; years to a target,\n"
    "present and maturity value of a deposit; regular deposits; withdrawals.\n"
    "Start it without arguments in a terminal of at least 80 x 25; the keys are\n"
    "shown on its screens, and Alt-Q quits.\n";

constexpr const char* kFooter =
    "\nFiles and environment:\n"
    "  QUIDQT.CFG     the colours, kept beside the quidqt program\n"
    "  QUIDQT_DRIVES  DOS drive letters to directories, e.g. C=/home/ann;D=/\n"
    "  TERM           the terminal type; 256 colours show the PC palette's\n"
    "                 nearest match, otherwise the 16 ANSI colours\n";

}  // namespace

std::optional<int> HandleCommandLine(int argc, char** argv) {
  if (argc <= 1) return std::nullopt;
  CLI::App app{kDescription, "quidqt"};
  app.set_version_flag("--version", std::string(kVersion));
  app.footer(kFooter);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A usage error ends with code 2, as Unix tools do.
    return app.exit(error, std::cout, std::cerr) == 0 ? 0 : 2;
  }
  return std::nullopt;
}

}  // namespace shell
