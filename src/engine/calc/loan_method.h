#pragma once
#include <cstdint>
#include <string_view>

namespace calc {

// CalcMethod, the loan method of the run, by the original's numbers.
enum class CalcMethod : std::uint8_t {
  E = 0,  // equal principal reduction
  A = 1,  // add-on installments
};

// The method's letter, as the tables show it.
constexpr std::string_view MethodLetter(CalcMethod method) {
  return method == CalcMethod::E ? "E" : "A";
}

// Recalculate's switch to the other method.
constexpr CalcMethod OtherMethod(CalcMethod method) {
  return method == CalcMethod::A ? CalcMethod::E : CalcMethod::A;
}

}  // namespace calc
