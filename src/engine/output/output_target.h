#pragma once
#include <cstdint>

namespace output {

// OutputTarget, where results go besides the screen table, by the
// original's numbers.
enum class OutputTarget : std::uint8_t {
  Screen = 0,
  Printer = 1,
};

}  // namespace output
