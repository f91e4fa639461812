#pragma once
#include <cstdint>
#include <optional>

#include "engine/calc/calc_inputs.h"
#include "services/settings/screen.h"

namespace entry {

// The value prompt of an input, by its record (engine/entry/input_records):
// writes the question at the cursor, offers the value for editing and
// returns only with a value inside the input's limits; a value out of range
// gets its remark and tones and the question again on the next line,
// offering the refused value. The payments already made are limited by
// paymentCount. None after ESC (the original's EscapeFlag): the prompt
// returns at once. A whole input's value is whole.
[[nodiscard]] std::optional<double> AskValue(settings::Screen screen, calc::CalcInput input,
                                             double offered, std::int16_t paymentCount = 0);

}  // namespace entry
