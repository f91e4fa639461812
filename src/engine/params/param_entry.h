#pragma once
#include <optional>
#include <string_view>

#include "engine/calc/calc_inputs.h"

namespace params {

// One entry of a change list: its hot letter (shown first and used as its
// key), the rest of its label, and the input that choosing it asks again
// (none for Recalculate, which switches the loan method).
struct ParamEntry {
  char hotLetter;
  std::string_view label;
  std::optional<calc::CalcInput> input = std::nullopt;
};

}  // namespace params
