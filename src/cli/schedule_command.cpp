/*
 * Prints a planned loan's amortization schedule as text, CSV or JSON, or draws it as a chart.
 * DefineSchedule binds the options and registers RunSchedule, which reads the inputs and computes
 * the schedule once for whichever output follows. The schedule holds its money as whole cents, and
 * the formatting helpers convert to dollars just before output. Text and JSON also lead with the
 * loan's payment row, made by the calculator record whose prompts define the command's inputs.
 */
#include "cli/schedule_command.h"

#include <cmath>
#include <limits>
#include <memory>

#include "cli/chart_options.h"
#include "cli/command.h"
#include "cli/input_options.h"
#include "cli/output_format.h"
#include "cli/row_output.h"
#include "engine/calc/amortization_schedule.h"
#include "engine/calc/calculations.h"
#include "engine/calc/calculator_records.h"
#include "engine/calc/loan_method.h"
#include "engine/output/cents.h"
#include "engine/output/money_format.h"
#include "engine/output/text_fields.h"

namespace cli {
namespace {

using output::Dollars;
using output::RightAligned;

// Not-a-number marks a figure that has no value, as opposed to one that is zero.
constexpr double kNoFigure = std::numeric_limits<double>::quiet_NaN();

std::vector<Figure> MonthFigures(const calc::ScheduleMonth& month) {
  return {{.name = "month", .value = static_cast<double>(month.month), .decimals = 0},
          {.name = "payment", .value = Dollars(month.payment)},
          {.name = "interest", .value = Dollars(month.interest)},
          {.name = "principal", .value = Dollars(month.principal)},
          {.name = "balance", .value = Dollars(month.balance)}};
}

// The totals, under the months' columns; no balance.
std::vector<Figure> TotalFigures(const calc::AmortizationSchedule& schedule, bool monthColumn) {
  std::vector<Figure> figures = {{.name = "payment", .value = Dollars(schedule.totalPayment)},
                                 {.name = "interest", .value = Dollars(schedule.totalInterest)},
                                 {.name = "principal", .value = Dollars(schedule.totalPrincipal)}};
  // In CSV the totals are one more record under the months, so they need the same five columns in
  // the same order as MonthFigures: a text in place of the month number and an empty figure for
  // the balance. JSON names its total object separately and leaves both out.
  if (monthColumn) {
    figures.insert(figures.begin(), {.name = "month", .text = "total"});
    figures.push_back({.name = "balance", .value = kNoFigure});
  }
  return figures;
}

std::string Csv(const calc::AmortizationSchedule& schedule) {
  std::vector<std::vector<Figure>> records;
  for (const calc::ScheduleMonth& month : schedule.months) records.push_back(MonthFigures(month));
  records.push_back(TotalFigures(schedule, true));
  return CsvLines(records);
}

std::string Json(const std::vector<Figure>& loan, const calc::AmortizationSchedule& schedule) {
  std::string text = "{\n  \"loan\": " + JsonObject(loan) + ",\n  \"months\": [\n";
  for (const calc::ScheduleMonth& month : schedule.months) {
    text += "    " + JsonObject(MonthFigures(month));
    // JSON allows no comma after the last element. The last month is recognised by its number, so
    // month numbers must not repeat within a schedule; with no months the loop is skipped and
    // back() is not called.
    text += month.month == schedule.months.back().month ? "\n" : ",\n";
  }
  return text + "  ],\n  \"total\": " + JsonObject(TotalFigures(schedule, false)) + "\n}\n";
}

// A money column: "$" and the 14-character money field, after two spaces.
std::string MoneyColumn(std::int64_t cents) {
  return RightAligned("$", 3) + output::MoneyText(Dollars(cents));
}

// Under the loan's row of F1: a line a month, then the totals.
std::string Text(const std::string& loan, const calc::AmortizationSchedule& schedule) {
  // Two spaces and 15 dashes make 17 characters, the width of the headings below and of
  // MoneyColumn (3 for the dollar sign, 14 for the amount). Change one and the others must follow.
  const std::string dashes = "  " + std::string(15, '-');
  // The loan text already ends with a line end, so the one added here leaves a blank line before
  // the table.
  std::string text = loan + "\n" + RightAligned("Month", 5) + RightAligned("Payment", 17) +
                     RightAligned("Interest", 17) + RightAligned("Principal", 17) +
                     RightAligned("Balance", 17) + "\n" + std::string(5, '-') + dashes + dashes +
                     dashes + dashes + "\n";
  for (const calc::ScheduleMonth& month : schedule.months) {
    text += RightAligned(std::to_string(month.month), 5) + MoneyColumn(month.payment) +
            MoneyColumn(month.interest) + MoneyColumn(month.principal) +
            MoneyColumn(month.balance) + "\n";
  }
  // "Total" is exactly as wide as the five-character month column, so the sums line up without
  // padding.
  return text + "Total" + MoneyColumn(schedule.totalPayment) + MoneyColumn(schedule.totalInterest) +
         MoneyColumn(schedule.totalPrincipal) + "\n";
}

CliRun RunSchedule(const calc::CalculatorRecord& loanPayment, const CalculatorOptions& options,
                   const ChartOptions& chart, bool utf8) {
  const auto read = ReadInputs(options.inputs);
  if (const auto* problem = std::get_if<std::string>(&read)) return BadValue(*problem);
  const calc::CalcInputs& inputs = std::get<calc::CalcInputs>(read);
  const calc::CalcMethod method = MethodOf(options.method);
  const calc::AmortizationSchedule schedule =
      calc::ScheduleOfLoan(inputs.principal, inputs.rate, inputs.paymentCount, method);
  // A chart takes the place of the table, so this comes before the output format is looked at and
  // before the loan's row is calculated.
  if (chart.Wanted()) {
    const std::string letter(calc::MethodLetter(method));
    return Charted(
        ScheduleChart(schedule, inputs.principal, inputs.rate, inputs.paymentCount, letter), chart,
        options.output, utf8);
  }
  // std::get throws if the calculation answers with anything but a row, so this relies on
  // ReadInputs having rejected values the calculator would refuse.
  const auto loan = std::get<output::HistoryRow>(loanPayment.calculate(inputs, method));
  const auto kind = output::TableKind::Payment;
  switch (options.output.ChosenFormat()) {
    case Format::Csv:
      return Printed(Csv(schedule), options.output);
    case Format::Json:
      return Printed(Json(RowFigures(kind, loan), schedule), options.output);
    case Format::Text:
      break;
  }
  const std::string title = output::TableTitleText(loanPayment);
  return Printed(Text(RowOutput(kind, title, loan, Format::Text), schedule), options.output);
}

void DefineSchedule(Command& command, bool utf8) {
  // The action below holds a reference to this record, not a copy, so the record has to outlive
  // the command.
  const calc::CalculatorRecord& loanPayment = *calc::FindCalculator(calc::code::LoanPayment);
  auto options = std::make_shared<CalculatorOptions>();
  AddInputOptions(command, loanPayment.prompts, options->inputs);
  AddMethodOption(command, options->method);
  AddOutputOptions(command, options->output);
  // Held by shared pointer like the options above: parsing fills both records, and the action
  // reads them after this function has ended.
  auto chart = std::make_shared<ChartOptions>();
  AddChartOptions(command, *chart);
  command.Footer(
      "\nMethod A: equal payments, interest monthly on the unpaid balance. Method E: the\n"
      "principal falls by principal / payments each month, interest monthly at rate / 12\n"
      "on the balance before the payment. The payment (A) or the principal (E), and the\n"
      "interest, are rounded to the cent as running totals, the third figure is what is\n"
      "left; so the totals are calc payment's to the cent and the last payment brings\n"
      "the balance to 0.00. --chart and --svg draw the balance month by month and each\n"
      "year's interest and principal (years of twelve payments from the first).");
  command.SetAction([&loanPayment, options, chart, utf8] {
    return RunSchedule(loanPayment, *options, *chart, utf8);
  });
}

}  // namespace

void AddScheduleCommand(Command& calc, bool utf8) {
  // utf8 is captured by value, since the definition may run after this call has returned.
  calc.AddSubcommand("schedule",
                     "The month-by-month amortization schedule of a planned loan, totals last",
                     [utf8](Command& command) { DefineSchedule(command, utf8); });
}

}  // namespace cli
