#pragma once
#include <string_view>

namespace shell {

// The version that QUIDQT and quidqt-cli tell.
inline constexpr std::string_view kVersion = "QUIDQUOTIENT 3.10";

}  // namespace shell
