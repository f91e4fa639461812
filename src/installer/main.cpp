/*
 * Starts the installer as a program of its own by handing TerminalMain a help text and RunInstall
 * as the function to run; what TerminalMain returns becomes the exit code.
 */
#include <string_view>

#include "installer/installer.h"
#include "terminal_program/terminal_main.h"

namespace {

// The text repeats facts kept elsewhere and must change with them: the fifteen files are the
// entries of kInstallManifest, and 80 x 25 is the area QuitBox clears and draws in.
constexpr std::string_view kHelp =
    "INSTALL: copies QUIDQUOTIENT from the directory this program lies in (the\n"
    "distribution) to a drive and directory you choose: one of your own, QUIDQT,\n"
    "or the drive's root. It makes at most one directory, copies the fifteen files\n"
    "of the distribution and changes nothing else. Alt-Q at almost any question\n"
    "offers to stop.\n"
    "\n"
    "Usage: quidqt-install [OPTIONS]\n"
    "  -h, --help     print this help and exit\n"
    "  --version      print the version and exit\n"
    "\n"
    "Drives are DOS letters for directories: by default C: is your home directory\n"
    "and D: the root /, so C: with QUIDQT installs to ~/QUIDQT. QUIDQT_DRIVES\n"
    "maps others, e.g. QUIDQT_DRIVES='C=/home/ann;E=/media/ann/STICK'.\n"
    "\n"
    "It needs a terminal of at least 80 x 25 (quidqt --help tells how to get one).\n";

}  // namespace

// INSTALL runs on its own: the distribution it copies is the directory this
// executable lies in.
int main(int argc, char** argv) {
  return program::TerminalMain({.help = {"quidqt-install", kHelp}, .run = install::RunInstall},
                               argc, argv);
}
