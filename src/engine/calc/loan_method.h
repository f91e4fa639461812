#pragma once
#include <cstdint>

namespace calc {

// CalcMethod, the loan method of the run.
inline constexpr std::uint8_t kMethodA = 1;  // add-on installments
inline constexpr std::uint8_t kMethodE = 0;  // equal principal reduction

}  // namespace calc
