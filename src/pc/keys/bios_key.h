#pragma once
#include <cstdint>

namespace pc {

// One keystroke as the BIOS keeps it: the character code, then the scan code.
// An extended key (function keys, Alt and Ctrl combinations, the cursor block)
// has character 0.
struct BiosKey {
  std::uint8_t ch = 0;
  std::uint8_t scan = 0;
  friend bool operator==(const BiosKey&, const BiosKey&) = default;
};

}  // namespace pc
