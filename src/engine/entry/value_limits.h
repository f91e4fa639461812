#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/calc/calc_inputs.h"

// The limits of the value prompts and the remarks a refused value gets: the
// screens' prompts and the command line check a value alike.
namespace entry {

// A remark's lines; blank_line_first: the screen writes an empty line first.
// gives_address: the remark asks the user to write to the maker, for the
// screen only.
struct LimitRemark {
  bool blank_line_first = false;
  std::span<const std::string_view> lines;
  bool gives_address = false;
};

// Accepted: v > lower (v >= lower when lower_inclusive) and v <= upper.
struct ValueLimits {
  double lower = 0;
  bool lower_inclusive = false;
  double upper = 0;
  LimitRemark below;
  LimitRemark above;
};

// The limits of the prompt that asks an input. The payments already made
// are limited by the loan's payment_count; the other inputs ignore it.
ValueLimits LimitsOf(calc::CalcInput input, std::int16_t payment_count = 0);

// The lower limit is checked first.
enum class LimitCheck { Inside, Below, Above };
LimitCheck CheckLimits(const ValueLimits& limits, double value);

// The remark of a failed check; none (empty lines) for Inside.
LimitRemark RemarkOf(const ValueLimits& limits, LimitCheck check);

}  // namespace entry
