#include "cli/calc_command.h"

#include <CLI/CLI.hpp>
#include <memory>

#include "engine/calc/calculator_records.h"
#include "engine/calc/case_message_text.h"
#include "cli/commands.h"
#include "cli/input_options.h"
#include "cli/output_format.h"
#include "cli/row_output.h"

namespace cli {
namespace {

// The loan method is asked where the row shows it.
bool UsesLoanMethod(const calc::CalculatorRecord& record) {
  return record.table == output::TableKind::Payment || record.table == output::TableKind::LoanTerm;
}

// What the calculator finds: its mode title after the family.
std::string Description(const calc::CalculatorRecord& record) {
  const std::string_view title = record.mode_title.text;
  const std::size_t colon = title.find(" : ");
  return std::string(colon == std::string_view::npos ? title : title.substr(colon + 3));
}

// A special case is a bad value for the question asked: its message, as the
// screen shows it, on one line.
CliRun SpecialCase(const calc::SpecialCaseMessage& message) {
  const std::vector<std::string> lines = calc::SpecialCaseLines(message);
  return BadValue(OneLine({lines.begin(), lines.end()}));
}

CliRun RunCalculator(const calc::CalculatorRecord& record, const CalculatorOptions& options) {
  const auto inputs = ReadInputs(options.inputs);
  if (const auto* problem = std::get_if<std::string>(&inputs)) return BadValue(*problem);
  const calc::CalcOutcome outcome =
      record.Calculate(std::get<calc::CalcInputs>(inputs), MethodOf(options.method));
  if (const auto* special = std::get_if<calc::SpecialCaseMessage>(&outcome)) {
    return SpecialCase(*special);
  }
  const std::string title = output::TableTitleText(record.CalcCode).value_or("");
  return Printed(RowOutput(*record.table, title, std::get<output::HistoryRow>(outcome),
                           options.output.format()),
                 options.output);
}

}  // namespace

CLI::App& AddCalcCommand(CLI::App& app, Commands& commands) {
  CLI::App* calc = app.add_subcommand("calc",
                                      "The calculators of the screens, a loan's rate and "
                                      "its amortization schedule, cash flows' NPV and IRR");
  calc->require_subcommand(0, 1);  // RunCli tells when none is named
  for (const calc::CalculatorRecord& record : calc::CalculatorRecords()) {
    if (record.Calculate == nullptr || !record.table) continue;
    CLI::App* command = calc->add_subcommand(std::string(record.name), Description(record));
    auto options = std::make_shared<CalculatorOptions>();
    AddInputOptions(*command, record.prompts, options->inputs);
    if (UsesLoanMethod(record)) AddMethodOption(*command, options->method);
    AddOutputOptions(*command, options->output);
    commands.Add(command, [&record, options] { return RunCalculator(record, *options); });
  }
  return *calc;
}

}  // namespace cli
