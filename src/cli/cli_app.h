#pragma once
#include <string>
#include <vector>

#include "cli/cli_run.h"

namespace cli {

// One run of quidqt-cli on its arguments (the program's name not among
// them): the subcommand named, or the help, the version or a usage error.
CliRun RunCli(const std::vector<std::string>& arguments);

}  // namespace cli
