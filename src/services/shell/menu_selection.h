#pragma once
#include <cstdint>

namespace shell {

// MenuSelection, the menu bar's highlighted title, kept between its calls;
// by the original's numbers, the titles from the left.
enum class MenuSelection : std::uint8_t {
  Amortization = 1,
  Depreciation = 2,
  Growth = 3,
  Options = 4,
};

}  // namespace shell
