#pragma once
#include <optional>

#include "engine/calc/calc_inputs.h"
#include "services/settings/screen.h"

namespace calc {

// Asks the input with its prompt, offering its current value; the payments
// already made are limited by the current number of payments. The inputs
// with the value accepted, or none after ESC.
[[nodiscard]] std::optional<CalcInputs> AskInput(settings::Screen screen, CalcInput input,
                                                 const CalcInputs& inputs);

}  // namespace calc
