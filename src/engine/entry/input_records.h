#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/calc/calc_inputs.h"
#include "engine/entry/number_text.h"
#include "engine/entry/value_limits.h"

// One record per input, as there is one per calculator: where its value
// goes, its limits and remarks, its prompt's question and tones on the
// screen, and its option on quidqt-cli's command line. The prompts, the
// calculators' inputs and the command line all read this table.
namespace entry {

// A tone a refused value sounds: its frequency and how long it lasts.
struct PromptTone {
  std::uint32_t hertz = 0;
  std::uint32_t milliseconds = 0;
};

struct InputRecord {
  calc::CalcInput input;
  // The field it fills: a decimal one, or a whole one (the payment counts).
  double calc::CalcInputs::*real = nullptr;
  std::int16_t calc::CalcInputs::*whole = nullptr;
  ValueLimits limits;
  // The payments already made: at most the loan's payments (limits.upper
  // is then ignored).
  bool limitedByPaymentCount = false;
  std::string_view question;  // written before the value is offered
  std::span<const PromptTone> tonesBelow;
  std::span<const PromptTone> tonesAbove;
  std::string_view option;      // on quidqt-cli's command line
  std::string_view optionHelp;  // what the option gives, before its limits
};

// The record of an input.
const InputRecord& InputRecordOf(calc::CalcInput input);

// How the input's text is read: a whole number for the payment counts.
NumberKind NumberKindOf(calc::CalcInput input);

// The limits of the input's prompt; the payments already made are limited
// by the loan's paymentCount, which the other inputs ignore.
ValueLimits LimitsOf(calc::CalcInput input, std::int16_t paymentCount = 0);

// The input's value in the inputs, and a value checked by its prompt stored
// there (a whole input's value is whole).
double ValueOf(const calc::CalcInputs& inputs, calc::CalcInput input);
void StoreInput(calc::CalcInputs& inputs, calc::CalcInput input, double value);

}  // namespace entry
