/*
 * Solves a loan for its annual rate and prints the result as an ordinary payment calculation at
 * that rate. DefineRate binds the options to a shared record and registers RunRate as the action.
 * RunRate reads the inputs, searches for the rate, puts it back into the inputs and computes the
 * payment row from them. Unreadable inputs, or a payment that no accepted rate gives, end in a
 * bad-value result instead of a row.
 */
#include "cli/rate_command.h"

#include <memory>

#include "cli/command.h"
#include "cli/input_options.h"
#include "cli/output_format.h"
#include "cli/row_output.h"
#include "engine/calc/calculations.h"
#include "engine/calc/loan_rate.h"
#include "engine/entry/input_records.h"
#include "engine/output/text_fields.h"

namespace cli {
namespace {

using In = calc::CalcInput;

constexpr In kRateInputs[] = {In::Principal, In::MonthlyPayment, In::PaymentCount};

std::string Dollars(double amount) { return "$" + output::FixedText(amount, 0, 2); }

CliRun RunRate(const CalculatorOptions& options) {
  const auto read = ReadInputs(options.inputs);
  if (const auto* problem = std::get_if<std::string>(&read)) return BadValue(*problem);
  calc::CalcInputs inputs = std::get<calc::CalcInputs>(read);
  const calc::CalcMethod method = MethodOf(options.method);
  const calc::LoanRate found =
      calc::RateOfLoan(inputs.principal, inputs.payment, inputs.paymentCount, method);
  // Without a rate, the message quotes the payments at both ends of the range, so that the user
  // sees on which side theirs falls.
  if (!found.rate) {
    const std::string highest = output::FixedText(entry::LimitsOf(In::Rate).upper, 0, 0);
    return BadValue("No rate from 0% to " + highest + "% gives payments of " +
                    Dollars(inputs.payment) + ": they are " + Dollars(found.lowestPayment) +
                    " at 0% and " + Dollars(found.highestPayment) + " at " + highest + "%.");
  }
  // The row F1 gives at the rate found.
  inputs.rate = *found.rate;
  const auto row = std::get<output::HistoryRow>(calc::CalculateLoanPayment(inputs, method));
  const std::string title = output::RightAligned("FIND LOAN INTEREST RATE", 51);
  const Format format = options.output.ChosenFormat();
  std::string text = RowOutput(output::TableKind::Payment, title, row, format, found.decimals);
  if (format == Format::Text) {
    // RowOutput ignores its decimals in plain text, so the rate is repeated here in full; CSV and
    // JSON already carry it with found.decimals.
    text += "A.P.R.:  %" + output::FixedText(*found.rate, 0, found.decimals) + "\n";
  }
  return Printed(std::move(text), options.output);
}

void DefineRate(Command& command) {
  // Shared because the action runs after this function has returned; its copy of the pointer keeps
  // the parsed values alive.
  auto options = std::make_shared<CalculatorOptions>();
  AddInputOptions(command, kRateInputs, options->inputs);
  AddMethodOption(command, options->method);
  AddOutputOptions(command, options->output);
  command.Footer(
      "\nThe rate is the one at which calc payment gives the payment to the cent, with the\n"
      "fewest decimals that do (2 to 8); from 0% to 35%, the rates the screens accept.");
  command.SetAction([options] { return RunRate(*options); });
}

}  // namespace

void AddRateCommand(Command& calc) {
  calc.AddSubcommand("rate", "Find the annual rate of a loan from its principal, payment and term",
                     DefineRate);
}

}  // namespace cli
