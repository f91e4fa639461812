#include "cli/cli_app.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/calc_command.h"
#include "cli/cash_flow_command.h"
#include "cli/command.h"
#include "cli/ledger_command.h"
#include "cli/ledger_edit_command.h"
#include "cli/rate_command.h"
#include "cli/schedule_command.h"
#include "program/version.h"

// CLI11, the option parser, is included here alone: the subcommands declare
// their options through cli/command.h.
namespace cli {

void CommandActions::Add(const CLI::App* subcommand, CommandAction action) {
  actions_.emplace_back(subcommand, std::move(action));
}

const CommandAction* CommandActions::Chosen() const {
  for (const auto& [subcommand, action] : actions_) {
    if (subcommand->parsed()) return &action;
  }
  return nullptr;
}

// Of a command line's words, the one that names each command's subcommand:
// its first word that is no option after the word that named the command,
// as no command with subcommands takes a value of its own.
class NamedSubcommands {
 public:
  explicit NamedSubcommands(const std::vector<std::string>& arguments) : arguments_(arguments) {
    levels_.push_back({.word = WordFrom(0)});
  }

  // The level of the subcommand `name` of the command at `level`, or none
  // when the command line does not name it there.
  std::optional<std::size_t> Subcommand(std::size_t level, std::string_view name) {
    Level& command = levels_[level];
    command.hasSubcommands = true;
    if (command.word == arguments_.size() || arguments_[command.word] != name) return std::nullopt;
    command.found = true;
    levels_.push_back({.word = WordFrom(command.word + 1)});
    return levels_.size() - 1;
  }

  // Whether each command with subcommands that had a word found its
  // subcommand by it: then the tree holds the commands the whole tree would
  // parse the command line with.
  bool EachFound() const {
    return std::ranges::all_of(levels_, [this](const Level& level) {
      return !level.hasSubcommands || level.word == arguments_.size() || level.found;
    });
  }

 private:
  struct Level {
    std::size_t word;  // the arguments' size when there is none
    bool hasSubcommands = false;
    bool found = false;
  };

  std::size_t WordFrom(std::size_t first) const {
    std::size_t word = first;
    while (word < arguments_.size() && arguments_[word].starts_with('-')) ++word;
    return word;
  }

  const std::vector<std::string>& arguments_;
  std::vector<Level> levels_;
};

Command::Command(CLI::App& app, CommandActions& actions, NamedSubcommands& named)
    : Command(app, actions, &named, 0) {}

Option& Option::Required() {
  option_->required();
  return *this;
}

Option& Option::TypeName(std::string_view name) {
  option_->type_name(std::string(name));
  return *this;
}

Option& Option::Excludes(Option other) {
  option_->excludes(other.option_);
  return *this;
}

Option& Option::Needs(Option other) {
  option_->needs(other.option_);
  return *this;
}

Option& Option::OneOfAnyCase(const std::vector<std::string>& choices) {
  option_->check(CLI::IsMember(choices, CLI::ignore_case).description(""));
  return *this;
}

void Command::AddSubcommand(std::string_view name, std::string_view description,
                            const CommandDefinition& define) {
  app_->require_subcommand(0, 1);
  std::size_t level = 0;
  if (named_ != nullptr) {
    const std::optional<std::size_t> named = named_->Subcommand(level_, name);
    if (!named) return;
    level = *named;
  }
  Command subcommand(*app_->add_subcommand(std::string(name), std::string(description)), *actions_,
                     named_, level);
  define(subcommand);
}

Command Command::AddOptionGroup(std::string_view name, std::string_view description) {
  return {*app_->add_option_group(std::string(name), std::string(description)), *actions_, named_,
          level_};
}

void Command::RequireOptions(int count) { app_->require_option(count); }

void Command::Footer(std::string_view text) { app_->footer(std::string(text)); }

Option Command::AddOption(std::string_view name, std::string& value, std::string_view help) {
  return Option(app_->add_option(std::string(name), value, std::string(help)));
}

Option Command::AddOption(std::string_view name, std::optional<std::string>& value,
                          std::string_view help) {
  return Option(app_->add_option(std::string(name), value, std::string(help)));
}

Option Command::AddOption(std::string_view name, std::vector<std::string>& values,
                          std::string_view help) {
  return Option(app_->add_option(std::string(name), values, std::string(help)));
}

Option Command::AddOption(std::string_view name, std::function<void(const std::string&)> store,
                          std::string_view help) {
  return Option(app_->add_option_function<std::string>(std::string(name), std::move(store),
                                                       std::string(help)));
}

Option Command::AddFlag(std::string_view name, bool& value, std::string_view help) {
  return Option(app_->add_flag(std::string(name), value, std::string(help)));
}

std::optional<Option> Command::FindOption(std::string_view name) {
  CLI::Option* option = app_->get_option_no_throw(std::string(name));
  if (option == nullptr) return std::nullopt;
  return Option(option);
}

void Command::SetAction(CommandAction action) { actions_->Add(app_, std::move(action)); }

namespace {

constexpr const char* kDescription =
    "quidqt-cli: QUIDQUOTIENT's calculators and the loan tracker's ledger files on\n"
    "the command line, with the figures, limits and remarks of QUIDQT's screens.\n";

constexpr const char* kFooter =
    "\nEach subcommand has its --help. Values may be written with commas (8,000).\n"
    "Exit codes: 0 success; 1 a bad file or value, or a result the screen would\n"
    "refuse, told on one line of standard error; 2 a usage error. No file is written\n"
    "but the one --output or --svg names and the ledger a ledger edit keeps, each\n"
    "whole or not at all.\n";

// The commands the command line named, from the program down to the last
// (quidqt-cli, calc, payment).
std::vector<const CLI::App*> NamedCommands(const CLI::App& app) {
  std::vector<const CLI::App*> named = {&app};
  while (!named.back()->get_subcommands().empty()) {
    named.push_back(named.back()->get_subcommands().front());
  }
  return named;
}

// The named commands as typed after the program's name ("calc payment").
std::string CommandWords(const std::vector<const CLI::App*>& named) {
  std::string words;
  for (std::size_t i = 1; i < named.size(); ++i) words += (i > 1 ? " " : "") + named[i]->get_name();
  return words;
}

// A usage error: the problem, after the command it was found in, and where
// the command's options are told.
CliRun Usage(const std::vector<const CLI::App*>& named, const std::string& problem) {
  const std::string words = CommandWords(named);
  const std::string command = words.empty() ? "" : words + " ";
  return {.exitCode = kUsageError,
          .err = "quidqt-cli: " + (words.empty() ? "" : words + ": ") + problem +
                 "\nRun quidqt-cli " + command + "--help for more information.\n"};
}

// The names of a command's subcommands: "calc or ledger", "calc and ledger".
std::string SubcommandNames(const CLI::App& command, std::string_view lastJoinedBy) {
  const auto subcommands = command.get_subcommands([](const CLI::App*) { return true; });
  std::string names;
  for (std::size_t i = 0; i < subcommands.size(); ++i) {
    if (i > 0) {
      names += i + 1 == subcommands.size() ? " " + std::string(lastJoinedBy) + " " : ", ";
    }
    names += subcommands[i]->get_name();
  }
  return names;
}

bool LooksLikeOption(const std::string& argument) {
  return argument.size() > 1 && argument[0] == '-' &&
         !std::isdigit(static_cast<unsigned char>(argument[1])) && argument[1] != '.';
}

// The first argument that no named command took, and what it was taken for.
std::optional<std::string> NotUnderstood(const std::vector<const CLI::App*>& named) {
  for (const CLI::App* command : named) {
    const std::vector<std::string> left = command->remaining();
    if (left.empty()) continue;
    const std::string argument = left.front().empty() ? "\"\"" : Echoed(left.front());
    if (LooksLikeOption(argument)) return "no such option: " + argument;
    const std::string commands = SubcommandNames(*command, "and");
    if (command == named.back() && !commands.empty()) {
      return "no such command: " + argument + " (the commands are " + commands + ")";
    }
    return "not expected: " + argument;
  }
  return std::nullopt;
}

// The program and its two subcommands, each subcommand's own declared by
// its file.
void DefineProgram(CLI::App& app, Command& program, const CliHost& host) {
  app.name("quidqt-cli");
  app.description(kDescription);
  app.set_version_flag("--version", std::string(program::Version()));
  app.footer(kFooter);
  // RunCli tells when no calculator is named.
  program.AddSubcommand("calc",
                        "The calculators of the screens, a loan's rate and its amortization "
                        "schedule, cash flows' NPV and IRR",
                        [&host](Command& calc) {
                          AddCalculatorCommands(calc);
                          AddRateCommand(calc);
                          AddScheduleCommand(calc, host.utf8);
                          AddCashFlowCommands(calc, host.read);
                        });
  // RunCli tells when none of its subcommands is named.
  program.AddSubcommand(
      "ledger",
      "The ledger files of the loan tracker: show, export, check; new, add, insert, delete",
      [&host](Command& ledger) {
        AddLedgerCommands(ledger, host.read, host.utf8);
        AddLedgerEditCommands(ledger, host.read, host.write);
      });
}

// The help or the version, as the parser prints them.
CliRun Exited(const CLI::App& app, const CLI::ParseError& error) {
  std::ostringstream out;
  std::ostringstream err;
  app.exit(error, out, err);
  return {.out = out.str(), .err = err.str()};
}

std::vector<std::string> Reversed(const std::vector<std::string>& arguments) {
  return {arguments.rbegin(), arguments.rend()};
}

// The run of the subcommand named, or the version, on a tree of the commands
// named alone; none where that tree cannot tell what the whole tree would.
std::optional<CliRun> RunNamed(const std::vector<std::string>& arguments, const CliHost& host) {
  CLI::App app;
  CommandActions actions;
  NamedSubcommands named(arguments);
  Command program(app, actions, named);
  DefineProgram(app, program, host);
  try {
    app.parse(Reversed(arguments));
  } catch (const CLI::CallForVersion& version) {
    if (named.EachFound()) return Exited(app, version);
    return std::nullopt;
  } catch (const CLI::ParseError&) {
    return std::nullopt;
  }
  const CommandAction* action = actions.Chosen();
  if (action == nullptr) return std::nullopt;
  return (*action)();
}

CliRun RunWhole(const std::vector<std::string>& arguments, const CliHost& host) {
  CLI::App app;
  CommandActions actions;
  DefineCli(app, actions, host);
  try {
    app.parse(Reversed(arguments));
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == 0) return Exited(app, error);  // --help, --version
    // An argument not understood comes first: a mistyped option also leaves
    // the option it meant missing.
    const auto named = NamedCommands(app);
    return Usage(named, NotUnderstood(named).value_or(EchoedWords(error.what())));
  }
  const CommandAction* action = actions.Chosen();
  if (action == nullptr) {
    const auto named = NamedCommands(app);
    return Usage(named, "a command is needed: " + SubcommandNames(*named.back(), "or"));
  }
  return (*action)();
}

}  // namespace

void DefineCli(CLI::App& app, CommandActions& actions, const CliHost& host) {
  Command program(app, actions);
  DefineProgram(app, program, host);
}

CliRun RunCli(const std::vector<std::string>& arguments, const FileReader& readFile) {
  return RunCli(arguments, CliHost{.read = readFile});
}

CliRun RunCli(const std::vector<std::string>& arguments, const CliHost& host, CliTree tree) {
  if (tree == CliTree::Named) {
    if (std::optional<CliRun> run = RunNamed(arguments, host)) return *std::move(run);
  }
  return RunWhole(arguments, host);
}

}  // namespace cli
