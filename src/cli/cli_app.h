#pragma once
#include <string>
#include <vector>

#include "cli/cli11_fwd.h"
#include "cli/cli_run.h"
#include "cli/command.h"
#include "cli/ledger_file.h"

namespace cli {

// What a run is given of its host: the reader of the files it reads, the
// writer of the ledger files it keeps, and whether the locale's characters
// are UTF-8 (charts of block characters, else of plain ASCII).
struct CliHost {
  FileReader read = NoFiles();
  FileWriter write = NoWrites();
  bool utf8 = true;
};

// quidqt-cli's whole command tree on app: its description, footer,
// --version and every subcommand with its options and help texts, their
// actions added to actions. What every --help and usage error is made from,
// and the tree to walk for every command and option (a manual page, shell
// completions).
void DefineCli(CLI::App& app, CommandActions& actions, const CliHost& host = {});

// Which of the command tree a run builds. Named: the commands the command
// line names alone (a subcommand's options need building only when it is
// run), and the whole tree where those do not answer it (the help, a usage
// error, no subcommand named), so that it answers as Whole does.
enum class CliTree { Named, Whole };

// One run of quidqt-cli on its arguments (the program's name not among
// them): the subcommand named, or the help, the version or a usage error.
// The ledger subcommands read their files with readFile.
CliRun RunCli(const std::vector<std::string>& arguments, const CliHost& host,
              CliTree tree = CliTree::Named);
CliRun RunCli(const std::vector<std::string>& arguments, const FileReader& readFile = NoFiles());

}  // namespace cli
