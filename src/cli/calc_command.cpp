#include "cli/calc_command.h"

#include <memory>

#include "cli/command.h"
#include "cli/input_options.h"
#include "cli/output_format.h"
#include "cli/row_output.h"
#include "engine/calc/calculator_records.h"
#include "engine/calc/case_message_text.h"

namespace cli {
namespace {

// What the calculator finds: its mode title after the family.
std::string_view Description(const calc::CalculatorRecord& record) {
  const std::string_view title = record.modeTitle.text;
  const std::size_t colon = title.find(" : ");
  return colon == std::string_view::npos ? title : title.substr(colon + 3);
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
      record.calculate(std::get<calc::CalcInputs>(inputs), MethodOf(options.method));
  if (const auto* special = std::get_if<calc::SpecialCaseMessage>(&outcome)) {
    return SpecialCase(*special);
  }
  const std::string title = output::TableTitleText(record);
  return Printed(RowOutput(*record.table, title, std::get<output::HistoryRow>(outcome),
                           options.output.ChosenFormat()),
                 options.output);
}

void DefineCalculator(Command& command, const calc::CalculatorRecord& record) {
  auto options = std::make_shared<CalculatorOptions>();
  AddInputOptions(command, record.prompts, options->inputs);
  // The loan method is asked where the row shows it.
  if (output::LayoutOf(*record.table).showsMethod) AddMethodOption(command, options->method);
  AddOutputOptions(command, options->output);
  command.SetAction([&record, options] { return RunCalculator(record, *options); });
}

}  // namespace

void AddCalculatorCommands(Command& calc) {
  for (const calc::CalculatorRecord& record : calc::CalculatorRecords()) {
    if (record.calculate == nullptr || !record.table) continue;
    calc.AddSubcommand(record.name, Description(record),
                       [&record](Command& command) { DefineCalculator(command, record); });
  }
}

}  // namespace cli
