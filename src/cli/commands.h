#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "cli/cli_run.h"

namespace CLI {
class App;
}

namespace cli {

// What a subcommand does once the command line is parsed; it reads the
// options its subcommand stored.
using CommandAction = std::function<CliRun()>;

// The subcommands that do something, each with its action. Every file of a
// subcommand adds its own.
class Commands {
 public:
  void Add(CLI::App* subcommand, CommandAction action);
  // The action of the subcommand the command line named; none when it named
  // no such subcommand.
  const CommandAction* Chosen() const;

 private:
  std::vector<std::pair<CLI::App*, CommandAction>> actions_;
};

}  // namespace cli
