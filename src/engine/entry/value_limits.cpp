/*
 * Checks a number against a lower and an upper limit and picks the remark that belongs to the side
 * on which it failed.
 */
#include "engine/entry/value_limits.h"

namespace entry {

LimitCheck CheckLimits(const ValueLimits& limits, double value) {
  // With lower at 0, a value of 0 is Below unless lowerInclusive is set.
  const bool below = limits.lowerInclusive ? value < limits.lower : value <= limits.lower;
  if (below) return LimitCheck::Below;
  if (value > limits.upper) return LimitCheck::Above;
  return LimitCheck::Inside;
}

LimitRemark RemarkOf(const ValueLimits& limits, LimitCheck check) {
  switch (check) {
    case LimitCheck::Below:
      return limits.below;
    case LimitCheck::Above:
      return limits.above;
    case LimitCheck::Inside:
      break;
  }
  return {};
}

}  // namespace entry
