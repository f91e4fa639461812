#include "cli/cli_app.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <sstream>

#include "cli/calc_command.h"
#include "cli/cash_flow_command.h"
#include "cli/commands.h"
#include "cli/ledger_command.h"
#include "cli/ledger_edit_command.h"
#include "cli/rate_command.h"
#include "cli/schedule_command.h"
#include "program/version.h"

namespace cli {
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
  return {.exit_code = kUsageError,
          .err = "quidqt-cli: " + (words.empty() ? "" : words + ": ") + problem +
                 "\nRun quidqt-cli " + command + "--help for more information.\n"};
}

// The names of a command's subcommands: "calc or ledger", "calc and ledger".
std::string SubcommandNames(const CLI::App& command, std::string_view last_joined_by) {
  const auto subcommands = command.get_subcommands([](const CLI::App*) { return true; });
  std::string names;
  for (std::size_t i = 0; i < subcommands.size(); ++i) {
    if (i > 0) {
      names += i + 1 == subcommands.size() ? " " + std::string(last_joined_by) + " " : ", ";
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
    const std::string argument = left.front().empty() ? "\"\"" : left.front();
    if (LooksLikeOption(argument)) return "no such option: " + argument;
    const std::string commands = SubcommandNames(*command, "and");
    if (command == named.back() && !commands.empty()) {
      return "no such command: " + argument + " (the commands are " + commands + ")";
    }
    return "not expected: " + argument;
  }
  return std::nullopt;
}

}  // namespace

void DefineCli(CLI::App& app, Commands& commands, const CliHost& host) {
  app.name("quidqt-cli");
  app.description(kDescription);
  app.set_version_flag("--version", std::string(program::Version()));
  app.footer(kFooter);
  app.require_subcommand(0, 1);
  CLI::App& calc = AddCalcCommand(app, commands);
  AddRateCommand(calc, commands);
  AddScheduleCommand(calc, commands, host.utf8);
  AddCashFlowCommands(calc, commands, host.read);
  CLI::App& ledger = AddLedgerCommand(app, commands, host.read, host.utf8);
  AddLedgerEditCommands(ledger, commands, host.read, host.write);
}

CliRun RunCli(const std::vector<std::string>& arguments, const FileReader& read_file) {
  return RunCli(arguments, CliHost{.read = read_file});
}

CliRun RunCli(const std::vector<std::string>& arguments, const CliHost& host) {
  CLI::App app;
  Commands commands;
  DefineCli(app, commands, host);

  try {
    app.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == 0) {  // --help, --version
      std::ostringstream out;
      std::ostringstream err;
      app.exit(error, out, err);
      return {.out = out.str(), .err = err.str()};
    }
    // An argument not understood comes first: a mistyped option also leaves
    // the option it meant missing.
    const auto named = NamedCommands(app);
    return Usage(named, NotUnderstood(named).value_or(error.what()));
  }
  const CommandAction* action = commands.Chosen();
  if (action == nullptr) {
    const auto named = NamedCommands(app);
    return Usage(named, "a command is needed: " + SubcommandNames(*named.back(), "or"));
  }
  return (*action)();
}

}  // namespace cli
