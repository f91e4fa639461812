#include "engine/output/text_fields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace output {
namespace {

// Enough digits beyond the rounding place for the exact decimal expansion of
// every double that can round up there.
constexpr int kExactDigits = 80;

// The decimals of a value's exact decimal expansion: its last binary place is
// 2 to the (exponent - 52), which has 52 - exponent decimals.
int ExactDecimals(double magnitude) {
  return magnitude == 0 ? 0 : std::max(0, 52 - std::ilogb(magnitude));
}

// The exact decimal expansion of a finite non-negative value, with at least
// decimals + 1 digits after the point and no more than the expansion needs
// (nor more than kExactDigits beyond the decimals); zero, with its point and
// digits, should the conversion fail.
std::string Expansion(double magnitude, int decimals) {
  const int precision =
      std::max(decimals + 1, std::min(ExactDecimals(magnitude), decimals + kExactDigits));
  char buffer[512];
  const int size = std::snprintf(buffer, sizeof buffer, "%.*f", precision, magnitude);
  if (size > 0 && static_cast<std::size_t>(size) < sizeof buffer) return std::string(buffer, size);
  std::string text(size > 0 ? static_cast<std::size_t>(size) + 1 : 0, '\0');
  if (size <= 0 || std::snprintf(text.data(), text.size(), "%.*f", precision, magnitude) != size) {
    return "0." + std::string(static_cast<std::size_t>(precision), '0');
  }
  text.resize(static_cast<std::size_t>(size));
  return text;
}

// Adds one to the last digit of a string of decimal digits.
void Increment(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return;
    }
    *digit = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::string RightAligned(std::string_view text, int width) {
  const int pad = width - static_cast<int>(text.size());
  return std::string(pad > 0 ? static_cast<std::size_t>(pad) : 0, ' ').append(text);
}

std::string FixedText(double value, int width, int decimals) {
  if (!std::isfinite(value)) return std::string(width > 0 ? width : 1, '*');
  if (decimals < 0) decimals = 0;
  const std::string exact = Expansion(std::fabs(value), decimals);
  const std::size_t point = exact.find('.');
  // Whole part and the kept decimals as one digit string, rounded at the
  // first dropped digit.
  std::string digits = exact.substr(0, point) + exact.substr(point + 1, decimals);
  if (exact[point + 1 + decimals] >= '5') Increment(digits);
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  std::string text = (value < 0 && !zero) ? "-" : "";
  const std::size_t whole = digits.size() - static_cast<std::size_t>(decimals);
  text.append(digits, 0, whole);
  if (decimals > 0) text.append(".").append(digits, whole, std::string::npos);
  return RightAligned(text, width);
}

std::string ZeroPadded(std::string_view text, int width) {
  const int pad = width - static_cast<int>(text.size());
  return std::string(pad > 0 ? static_cast<std::size_t>(pad) : 0, '0').append(text);
}

}  // namespace output
