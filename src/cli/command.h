#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/cli11_fwd.h"
#include "cli/cli_run.h"

// The commands and options of quidqt-cli's command line, as each subcommand's
// file declares them. The option parser itself is known to cli/cli_app.cpp
// alone, which builds and reads these.
namespace cli {

// What a subcommand does once the command line is parsed; it reads the
// options its subcommand stored.
using CommandAction = std::function<CliRun()>;

// The subcommands that do something, each with its action.
class CommandActions {
 public:
  void Add(const CLI::App* subcommand, CommandAction action);
  // The action of the subcommand the command line named; none when it named
  // no such subcommand.
  const CommandAction* Chosen() const;

 private:
  std::vector<std::pair<const CLI::App*, CommandAction>> actions_;
};

// The subcommands a command line names, for a tree that holds those alone.
class NamedSubcommands;

class Command;
// What declares a subcommand: its options, subcommands and action.
using CommandDefinition = std::function<void(Command&)>;

// An option of a command, to be told more about.
class Option {
 public:
  explicit Option(CLI::Option* option) : option_(option) {}

  // The command line must give it.
  Option& Required();
  // The value's name in the help (NUMBER, FILE; empty for none).
  Option& TypeName(std::string_view name);
  // Not both on one command line.
  Option& Excludes(Option other);
  // Only given together with the other.
  Option& Needs(Option other);
  // One of the choices, in either case.
  Option& OneOfAnyCase(const std::vector<std::string>& choices);

 private:
  CLI::Option* option_;
};

// A command (the program, a subcommand or a group of a command's options).
class Command {
 public:
  // The program's command, of a tree that holds every subcommand.
  Command(CLI::App& app, CommandActions& actions) : app_(&app), actions_(&actions) {}
  // The program's command, of a tree that holds only the subcommands named.
  Command(CLI::App& app, CommandActions& actions, NamedSubcommands& named);

  // A subcommand, declared by define when the tree holds it: a whole tree
  // holds every one, a tree for a command line only the one it names (and
  // none of a command that takes no subcommand there). A command line names
  // at most one of a command's subcommands, and a command with subcommands
  // takes no values of its own, so that its first word that is no option
  // names its subcommand or none.
  void AddSubcommand(std::string_view name, std::string_view description,
                     const CommandDefinition& define);
  // Options shown under a heading of their own, with what they are for.
  Command AddOptionGroup(std::string_view name, std::string_view description = {});
  // Of a group's options, exactly count are given.
  void RequireOptions(int count);
  // Text shown after the options in the help.
  void Footer(std::string_view text);

  // An option with a value (a positional argument when its name has no
  // leading -), stored in value or given to store.
  Option AddOption(std::string_view name, std::string& value, std::string_view help);
  Option AddOption(std::string_view name, std::optional<std::string>& value, std::string_view help);
  // An option given any number of times, its values in order.
  Option AddOption(std::string_view name, std::vector<std::string>& values, std::string_view help);
  Option AddOption(std::string_view name, std::function<void(const std::string&)> store,
                   std::string_view help);
  // An option without a value: true when given.
  Option AddFlag(std::string_view name, bool& value, std::string_view help);
  // An option added before, by its name; none when there is no such option.
  std::optional<Option> FindOption(std::string_view name);

  // What the subcommand does when the command line names it.
  void SetAction(CommandAction action);

 private:
  Command(CLI::App& app, CommandActions& actions, NamedSubcommands* named, std::size_t level)
      : app_(&app), actions_(&actions), named_(named), level_(level) {}

  CLI::App* app_;
  CommandActions* actions_;
  NamedSubcommands* named_ = nullptr;  // none: every subcommand is built
  std::size_t level_ = 0;              // the command's place among the named
};

}  // namespace cli
