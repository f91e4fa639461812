#include "cli/cli_app.h"

#include <CLI/CLI.hpp>
#include <sstream>

#include "cli/calc_command.h"
#include "cli/cash_flow_command.h"
#include "cli/commands.h"
#include "cli/ledger_command.h"
#include "cli/rate_command.h"
#include "cli/schedule_command.h"
#include "shell/version.h"

namespace cli {
namespace {

constexpr const char* kDescription =
    "quidqt-cli: QUIDQUOTIENT's calculators and the loan tracker's ledger files on\n"
    "the command line, with the figures, limits and remarks of QUIDQT's screens.\n";

constexpr const char* kFooter =
    "\nEach subcommand has its --help. Values may be written with commas (8,000).\n"
    "Exit codes: 0 success; 1 a bad file or value, or a result the screen would\n"
    "refuse, told on one line of standard error; 2 a usage error. No file is written\n"
    "but the one --output names, and that one whole or not at all.\n";

}  // namespace

CliRun RunCli(const std::vector<std::string>& arguments, const FileReader& read_file) {
  CLI::App app{kDescription, "quidqt-cli"};
  app.set_version_flag("--version", std::string(shell::kVersion));
  app.footer(kFooter);
  app.require_subcommand(1);
  Commands commands;
  CLI::App& calc = AddCalcCommand(app, commands);
  AddRateCommand(calc, commands);
  AddScheduleCommand(calc, commands);
  AddCashFlowCommands(calc, commands, read_file);
  AddLedgerCommand(app, commands, read_file);

  try {
    app.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
  } catch (const CLI::ParseError& error) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = app.exit(error, out, err);
    return {.exit_code = code == 0 ? kSuccess : kUsageError, .out = out.str(), .err = err.str()};
  }
  const CommandAction* action = commands.Chosen();
  if (action == nullptr) {
    return {.exit_code = kUsageError, .err = "quidqt-cli: no such command\n"};
  }
  return (*action)();
}

}  // namespace cli
