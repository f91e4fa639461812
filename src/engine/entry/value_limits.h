#pragma once
#include <span>
#include <string_view>

// The limits of the value prompts and the remarks a refused value gets: the
// screens' prompts and the command line check a value alike. Each input's
// are in its record (engine/entry/input_records).
namespace entry {

// A remark's lines; blankLineFirst: the screen writes an empty line first.
// givesAddress: the remark asks the user to write to the maker, for the
// screen only.
struct LimitRemark {
  bool blankLineFirst = false;
  std::span<const std::string_view> lines;
  bool givesAddress = false;
};

// Accepted: v > lower (v >= lower when lowerInclusive) and v <= upper.
struct ValueLimits {
  double lower = 0;
  bool lowerInclusive = false;
  double upper = 0;
  LimitRemark below;
  LimitRemark above;
};

// The lower limit is checked first.
enum class LimitCheck { Inside, Below, Above };
LimitCheck CheckLimits(const ValueLimits& limits, double value);

// The remark of a failed check; none (empty lines) for Inside.
LimitRemark RemarkOf(const ValueLimits& limits, LimitCheck check);

}  // namespace entry
