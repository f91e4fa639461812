#pragma once
// What a fuzz target demands of its input's outcome: a failed demand aborts,
// which libFuzzer reports with the input.
#include <cstdlib>

namespace fuzz {

inline void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace fuzz
