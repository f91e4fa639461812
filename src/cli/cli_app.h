#pragma once
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "cli/ledger_file.h"

namespace cli {

// One run of quidqt-cli on its arguments (the program's name not among
// them): the subcommand named, or the help, the version or a usage error.
// The ledger subcommands read their files with read_file.
CliRun RunCli(const std::vector<std::string>& arguments, const FileReader& read_file = NoFiles());

}  // namespace cli
