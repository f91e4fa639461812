#pragma once
#include <string_view>

namespace program {

// The version that every program of the system tells.
inline constexpr std::string_view kVersion = "QUIDQUOTIENT 3.10";

}  // namespace program
