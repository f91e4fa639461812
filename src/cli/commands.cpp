/*
 * Pairs subcommands with their actions and answers the first one parsed, by a pointer good until
 * the next Add.
 */
#include "cli/commands.h"

#include <CLI/CLI.hpp>

namespace cli {

void Commands::Add(CLI::App* subcommand, CommandAction action) {
  actions_.emplace_back(subcommand, std::move(action));
}

const CommandAction* Commands::Chosen() const {
  for (const auto& [subcommand, action] : actions_) {
    if (subcommand->parsed()) return &action;
  }
  return nullptr;
}

}  // namespace cli
