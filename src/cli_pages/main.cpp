// quidqt-cli-pages: writes quidqt-cli's manual page and its bash, zsh and
// fish completions from the command tree the program parses with. A build
// tool, never installed:
//   quidqt-cli-pages man|bash|zsh|fish FILE [DATE]
#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "cli/cli_app.h"
#include "cli_pages/command_page.h"
#include "cli_pages/completions.h"
#include "cli_pages/man_page.h"
#include "pc/host_file/host_file.h"
#include "program/version.h"

int main(int argc, char** argv) {
  // Wrong usage, here or in the kind below, ends with 2 and a failed write with 1, so a build can
  // tell them apart.
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: quidqt-cli-pages man|bash|zsh|fish FILE [DATE]\n");
    return 2;
  }
  // The app is defined but not asked to parse anything: argv belongs to this tool, and the
  // definitions alone are what the pages need.
  CLI::App app;
  cli::CommandActions actions;
  cli::DefineCli(app, actions);
  const cli_pages::CommandPage program = cli_pages::DescribeCommand(app);
  const std::string_view kind = argv[1];
  std::string text;
  if (kind == "man") {
    text = cli_pages::ManPage(program, program::Version(), argc == 4 ? argv[3] : "");
  } else if (kind == "bash") {
    text = cli_pages::BashCompletion(program);
  } else if (kind == "zsh") {
    text = cli_pages::ZshCompletion(program);
  } else if (kind == "fish") {
    text = cli_pages::FishCompletion(program);
  } else {
    std::fprintf(stderr, "quidqt-cli-pages: no such page: %s\n", argv[1]);
    return 2;
  }
  // A view of the text's own bytes, not a copy, so text must stay unchanged until the write is
  // over.
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                            text.size());
  // Writing comes last, so an unknown kind returns before the output file is touched. A result
  // other than 0 is an error number for strerror.
  if (const int error = pc::ReplaceHostFile(argv[2], bytes); error != 0) {
    std::fprintf(stderr, "quidqt-cli-pages: %s: %s\n", argv[2], std::strerror(error));
    return 1;
  }
  return 0;
}
