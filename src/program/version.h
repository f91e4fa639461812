#pragma once
#include <string_view>

namespace program {

// The version that every program of the system tells, "QUIDQUOTIENT 3.10".
// Its number is the build's (project VERSION in CMakeLists.txt), as the
// package and the manual pages have it.
std::string_view Version();
// The number alone, "3.10".
std::string_view VersionNumber();

}  // namespace program
