#pragma once
#include <cstdint>

namespace output {

// OutputTarget, where results go besides the screen table.
inline constexpr std::uint8_t kScreen = 0;
inline constexpr std::uint8_t kPrinter = 1;

}  // namespace output
