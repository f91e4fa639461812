#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/command.h"
#include "cli/output_format.h"
#include "engine/calc/calc_inputs.h"
#include "engine/calc/loan_method.h"

// The calculators' inputs as command-line options: one option per input,
// read with the prompts' number rules, limits and remarks.
namespace cli {

// The option of an input, such as "--principal".
std::string_view OptionName(calc::CalcInput input);

// The texts given for a command's inputs, in the order its prompts ask them.
struct InputTexts {
  std::vector<calc::CalcInput> inputs;
  std::vector<std::string> texts;  // one per input
};

// Adds a required option for each input, in order, with its help text.
void AddInputOptions(Command& command, std::span<const calc::CalcInput> inputs,
                     InputTexts& storage);

// The inputs as the prompts would take them: commas are dropped, the text
// must be a number (a whole one for the payment counts) and inside the
// prompt's limits; the payments already made are limited by the payments
// given before them. Checked in order; the first refused answers its problem
// on one line: the option, the text and what is wrong with it, or the limit
// it passes followed by the prompt's remark (not one that gives the maker's
// address).
std::variant<calc::CalcInputs, std::string> ReadInputs(const InputTexts& given);
// One input's text read as ReadInputs reads it, or its problem without the
// option's name ("\"x\" is not a number", "0 is not above 0. ...").
std::variant<double, std::string> ReadInput(calc::CalcInput input, const std::string& text,
                                            std::int16_t paymentCount = 0);

// --method A|E (either case), A when not given.
Option AddMethodOption(Command& command, std::string& method);
calc::CalcMethod MethodOf(std::string_view method);

// What a calculator subcommand's options hold once the command line is
// parsed: the inputs, the loan method where it has one, the output.
struct CalculatorOptions {
  InputTexts inputs;
  std::string method = "A";
  OutputOptions output;
};

}  // namespace cli
