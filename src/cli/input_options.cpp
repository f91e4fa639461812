#include "cli/input_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>

#include "engine/calc/loan_method.h"
#include "cli/cli_run.h"
#include "engine/entry/number_text.h"
#include "engine/entry/value_limits.h"
#include "engine/output/money_format.h"

namespace cli {
namespace {

using In = calc::CalcInput;

struct InputOption {
  In input;
  std::string_view name;
  std::string_view what;
};

// Years to maturity and years of withdrawal are never asked together.
constexpr InputOption kInputOptions[] = {
    {In::Principal, "--principal", "principal, or the sum at the start, in dollars"},
    {In::FutureValue, "--future-value", "future (maturity) value in dollars"},
    {In::Rate, "--rate", "annual percentage rate (A.P.R.)"},
    {In::PaymentCount, "--payments", "number of monthly payments"},
    {In::MonthlyPayment, "--payment", "monthly payment in dollars"},
    {In::Withdrawal, "--withdrawal", "each withdrawal in dollars"},
    {In::PaymentsMade, "--payments-made", "payments already made"},
    {In::YearsToMaturity, "--years", "years to maturity"},
    {In::YearsOfWithdrawal, "--years", "years of withdrawals"},
    {In::Deposit, "--deposit", "each regular deposit in dollars"},
    {In::DepositsPerYear, "--deposits-per-year", "deposits per year"},
    {In::WithdrawalsPerYear, "--withdrawals-per-year", "withdrawals per year"},
    {In::Compoundings, "--compoundings", "times per year the interest is compounded"},
};

const InputOption& OptionOf(In input) {
  return *std::find_if(std::begin(kInputOptions), std::end(kInputOptions),
                       [input](const InputOption& option) { return option.input == input; });
}

// A limit as the help shows it: 10,000,000 or 0.5.
std::string LimitText(double limit) {
  std::string text = output::MoneyText(limit);
  text.erase(0, text.find_first_not_of(' '));
  if (text.ends_with(".00")) text.resize(text.size() - 3);
  return text;
}

std::string HelpText(In input) {
  const entry::ValueLimits limits = entry::LimitsOf(input);
  const std::string lower = LimitText(limits.lower);
  const std::string upper = input == In::PaymentsMade ? std::string(OptionName(In::PaymentCount))
                                                      : LimitText(limits.upper);
  return std::string(OptionOf(input).what) + ": " +
         (limits.lower_inclusive ? "from " + lower + " to " : "above " + lower + ", at most ") +
         upper;
}

// The value of a text as the prompt's editor and parser take it, or why it
// is none.
std::variant<double, std::string> ParseInput(In input, std::string text) {
  const std::string quoted = '"' + text + '"';
  std::erase(text, ',');
  if (calc::IsWholeInput(input)) {
    if (const auto whole = entry::ParseWhole(text)) return static_cast<double>(*whole);
    return quoted + " is not a whole number";
  }
  if (const auto real = entry::ParseReal(text)) return *real;
  return quoted + " is not a number";
}

// Why a value is outside its prompt's limits, with the limit passed:
// "-5 is not above 0", "36 is above 35".
std::string OutsideText(In input, const entry::ValueLimits& limits, entry::LimitCheck check,
                        const std::string& text) {
  if (check == entry::LimitCheck::Below) {
    return text + (limits.lower_inclusive ? " is below " : " is not above ") +
           LimitText(limits.lower);
  }
  if (input == In::PaymentsMade) {
    return text + " is above " + std::string(OptionName(In::PaymentCount)) + " (" +
           LimitText(limits.upper) + ")";
  }
  return text + " is above " + LimitText(limits.upper);
}

}  // namespace

std::string_view OptionName(In input) { return OptionOf(input).name; }

void AddInputOptions(CLI::App& command, std::span<const In> inputs, InputTexts& storage) {
  storage.inputs.assign(inputs.begin(), inputs.end());
  storage.texts.assign(inputs.size(), std::string());
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    command.add_option(std::string(OptionName(inputs[i])), storage.texts[i], HelpText(inputs[i]))
        ->required()
        ->type_name("NUMBER");
  }
}

std::variant<double, std::string> ReadInput(In input, const std::string& text,
                                            std::int16_t payment_count) {
  const auto parsed = ParseInput(input, text);
  if (const auto* problem = std::get_if<std::string>(&parsed)) return *problem;
  const double value = std::get<double>(parsed);
  const entry::ValueLimits limits = entry::LimitsOf(input, payment_count);
  const entry::LimitCheck check = entry::CheckLimits(limits, value);
  if (check == entry::LimitCheck::Inside) return value;
  const std::string outside = OutsideText(input, limits, check, text);
  const entry::LimitRemark remark = entry::RemarkOf(limits, check);
  if (remark.gives_address) return outside;
  return outside + ". " + OneLine({remark.lines.begin(), remark.lines.end()});
}

std::variant<calc::CalcInputs, std::string> ReadInputs(const InputTexts& given) {
  calc::CalcInputs inputs;
  for (std::size_t i = 0; i < given.inputs.size(); ++i) {
    const In input = given.inputs[i];
    const auto read = ReadInput(input, given.texts[i], inputs.PaymentCount);
    if (const auto* problem = std::get_if<std::string>(&read)) {
      return std::string(OptionName(input)) + ": " + *problem;
    }
    calc::StoreInput(inputs, input, std::get<double>(read));
  }
  return inputs;
}

void AddMethodOption(CLI::App& command, std::string& method) {
  command
      .add_option("--method", method,
                  "loan method: A, add-on installments (equal payments, interest on the unpaid "
                  "balance), or E, equal principal reduction")
      ->check(CLI::IsMember({"A", "E"}, CLI::ignore_case).description(""))
      ->type_name("A|E");
}

std::uint8_t MethodOf(std::string_view method) {
  return method == "E" || method == "e" ? calc::kMethodE : calc::kMethodA;
}

}  // namespace cli
