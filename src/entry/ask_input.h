#pragma once
#include <cstdint>

#include "engine/calc/calc_inputs.h"

namespace pc {
class Pc;
}
namespace settings {
struct ColorScheme;
}

namespace calc {

// Asks the input with its prompt, offering its current value; the payments
// already made are limited by the current number of payments.
void AskInput(pc::Pc& pc, const settings::ColorScheme& colors, CalcInput input, CalcInputs& inputs,
              std::uint8_t& EscapeFlag);

}  // namespace calc
