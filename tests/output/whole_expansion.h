#pragma once
// Fixed-point text rounded from a value's whole exact decimal expansion: the
// reference that the money texts' rounding is checked against (the tests, and
// the benchmark's long run).
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace output_test {

// The value rounded at decimals places, halves away from zero, from its whole
// exact expansion (a double has at most 1,074 binary places).
inline std::string RoundedFromWholeExpansion(double value, int decimals) {
  std::vector<char> text(1500);
  std::snprintf(text.data(), text.size(), "%.1100f", std::fabs(value));
  std::string exact(text.data());
  const std::size_t point = exact.find('.');
  std::string digits = exact.substr(0, point) + exact.substr(point + 1, decimals);
  if (exact[point + 1 + decimals] >= '5') {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[i - 1];
    }
  }
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  std::string out = (value < 0 && !zero) ? "-" : "";
  const std::size_t whole = digits.size() - static_cast<std::size_t>(decimals);
  out.append(digits, 0, whole);
  if (decimals > 0) out.append(".").append(digits, whole, std::string::npos);
  return out;
}

}  // namespace output_test
