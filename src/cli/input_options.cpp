/*
 * Turns the calculators' inputs into required command-line options, and the texts given for them
 * into checked numbers. AddInputOptions lays out two parallel lists, the inputs and their texts,
 * which the option parser fills. ReadInputs then walks them in order, passes each text through
 * ReadInput and stores the number before it reads the next one. A payment count must therefore
 * stand before the input it limits. A variant carries either the number or the problem's text, and
 * the first problem ends the reading.
 */
#include "cli/input_options.h"

#include <algorithm>

#include "cli/cli_run.h"
#include "engine/calc/loan_method.h"
#include "engine/entry/input_records.h"
#include "engine/entry/number_text.h"
#include "engine/output/money_format.h"

namespace cli {
namespace {

using In = calc::CalcInput;

// The option that limits the payments already made.
std::string_view PaymentCountOption() { return OptionName(In::PaymentCount); }

// A limit as the help shows it: 10,000,000 or 0.5.
std::string LimitText(double limit) {
  std::string text = output::MoneyText(limit);
  text.erase(0, text.find_first_not_of(' '));
  // Only a text ending in .00 is shortened: "35.00" becomes "35", while any other fraction keeps
  // its digits.
  if (text.ends_with(".00")) text.resize(text.size() - 3);
  return text;
}

std::string HelpText(In input) {
  const entry::InputRecord& record = entry::InputRecordOf(input);
  const entry::ValueLimits limits = entry::LimitsOf(input);
  const std::string lower = LimitText(limits.lower);
  // The help is built before any payment count is known, so a limit that depends on it is shown as
  // that option's name.
  const std::string upper =
      record.limitedByPaymentCount ? std::string(PaymentCountOption()) : LimitText(limits.upper);
  return std::string(record.optionHelp) + ": " +
         (limits.lowerInclusive ? "from " + lower + " to " : "above " + lower + ", at most ") +
         upper;
}

// The value of a text as the prompt's editor and parser take it, or why it
// is none.
std::variant<double, std::string> ParseInput(In input, std::string text) {
  // Quoted before the commas go, so that a message shows the text as it was typed.
  const std::string quoted = '"' + Echoed(text) + '"';
  std::erase(text, ',');
  const entry::NumberKind kind = entry::NumberKindOf(input);
  // A text refused as a whole number is not tried as a real one; it goes on to the message at the
  // end.
  if (kind == entry::NumberKind::Whole) {
    if (const auto whole = entry::ParseWhole(text)) return static_cast<double>(*whole);
  } else if (const auto real = entry::ParseReal(text)) {
    return *real;
  }
  return quoted + " " + std::string(entry::NotANumberText(kind).commandLine);
}

// Why a value is outside its prompt's limits, with the limit passed:
// "-5 is not above 0", "36 is above 35".
std::string OutsideText(In input, const entry::ValueLimits& limits, entry::LimitCheck check,
                        const std::string& text) {
  // Called only for a value outside its limits, so whatever is not Below is above.
  if (check == entry::LimitCheck::Below) {
    return text + (limits.lowerInclusive ? " is below " : " is not above ") +
           LimitText(limits.lower);
  }
  // This limit is the value of another option on the same command line, so both are shown: the
  // option's name, then a count of 36 as (36).
  if (entry::InputRecordOf(input).limitedByPaymentCount) {
    return text + " is above " + std::string(PaymentCountOption()) + " (" +
           LimitText(limits.upper) + ")";
  }
  return text + " is above " + LimitText(limits.upper);
}

}  // namespace

std::string_view OptionName(In input) { return entry::InputRecordOf(input).option; }

void AddInputOptions(Command& command, std::span<const In> inputs, InputTexts& storage) {
  storage.inputs.assign(inputs.begin(), inputs.end());
  // All the texts exist before the first option is added, because each option stores into its own
  // string here; resizing the list afterwards would move the strings. The storage has to outlive
  // the parsing.
  storage.texts.assign(inputs.size(), std::string());
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    command.AddOption(OptionName(inputs[i]), storage.texts[i], HelpText(inputs[i]))
        .Required()
        .TypeName("NUMBER");
  }
}

std::variant<double, std::string> ReadInput(In input, const std::string& text,
                                            std::int16_t paymentCount) {
  const auto parsed = ParseInput(input, text);
  if (const auto* problem = std::get_if<std::string>(&parsed)) return *problem;
  const double value = std::get<double>(parsed);
  const entry::ValueLimits limits = entry::LimitsOf(input, paymentCount);
  const entry::LimitCheck check = entry::CheckLimits(limits, value);
  if (check == entry::LimitCheck::Inside) return value;
  const std::string outside = OutsideText(input, limits, check, Echoed(text));
  const entry::LimitRemark remark = entry::RemarkOf(limits, check);
  if (remark.givesAddress) return outside;
  return outside + ". " + OneLine({remark.lines.begin(), remark.lines.end()});
}

std::variant<calc::CalcInputs, std::string> ReadInputs(const InputTexts& given) {
  calc::CalcInputs inputs;
  for (std::size_t i = 0; i < given.inputs.size(); ++i) {
    const In input = given.inputs[i];
    const auto read = ReadInput(input, given.texts[i], inputs.paymentCount);
    if (const auto* problem = std::get_if<std::string>(&read)) {
      return std::string(OptionName(input)) + ": " + *problem;
    }
    entry::StoreInput(inputs, input, std::get<double>(read));
  }
  return inputs;
}

Option AddMethodOption(Command& command, std::string& method) {
  return command
      .AddOption("--method", method,
                 "loan method: A, add-on installments (equal payments, interest on the unpaid "
                 "balance), or E, equal principal reduction")
      .OneOfAnyCase({"A", "E"})
      .TypeName("A|E");
}

calc::CalcMethod MethodOf(std::string_view method) {
  // Whatever is not E or e counts as A, so other letters have to be refused by the option's
  // choices beforehand.
  return method == "E" || method == "e" ? calc::CalcMethod::E : calc::CalcMethod::A;
}

}  // namespace cli
