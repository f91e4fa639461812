/*
 * Asks for one input and answers a changed copy of the inputs, so the caller's own set stays as it
 * was, whether a value is accepted or ESC pressed.
 */
#include "entry/ask_input.h"

#include "engine/entry/input_records.h"
#include "entry/value_prompts.h"

namespace calc {

std::optional<CalcInputs> AskInput(settings::Screen screen, CalcInput input,
                                   const CalcInputs& inputs) {
  const std::optional<double> value =
      entry::AskValue(screen, input, entry::ValueOf(inputs, input), inputs.paymentCount);
  if (!value) return std::nullopt;
  CalcInputs asked = inputs;
  entry::StoreInput(asked, input, *value);
  return asked;
}

}  // namespace calc
