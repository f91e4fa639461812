/*
 * Starts the document reader by handing its help text and docview::RunQuiddocs to TerminalMain
 * with the command line, and passes the result on as the exit status.
 */
#include <string_view>

#include "docview/quiddocs.h"
#include "terminal_program/terminal_main.h"

namespace {

// The number of documents and the keys are spelled out by hand here, so a change to kDocuments or
// to the key handling in quiddocs.cpp needs the same change in this text.
constexpr std::string_view kHelp =
    "QUIDDOCS: the reader of QUIDQUOTIENT's documents. It lists the twelve text\n"
    "documents that lie beside the program (readme.txt, keys.txt ... licence.txt)\n"
    "and shows the one chosen on the screen.\n"
    "\n"
    "Usage: quiddocs [OPTIONS]\n"
    "  -h, --help     print this help and exit\n"
    "  --version      print the version and exit\n"
    "\n"
    "Keys: in the list, Up and Down or a document's letter choose and Enter reads;\n"
    "in a document, Up, Down, PgUp, PgDn, Home and End move and Esc goes back to\n"
    "the list. Esc in the list, or Alt-Q, leaves.\n"
    "\n"
    "It needs a terminal of at least 80 x 25 (quidqt --help tells how to get one).\n"
    "The documents are plain text: any pager shows them too.\n";

}  // namespace

// QUIDDOCS, the reader of the documents that ship with the system.
int main(int argc, char** argv) {
  return program::TerminalMain({.help = {"quiddocs", kHelp}, .run = docview::RunQuiddocs}, argc,
                               argv);
}
