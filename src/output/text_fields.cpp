#include "output/text_fields.h"

#include <cmath>
#include <cstdio>

namespace output {
namespace {

// Enough digits beyond the rounding place for the exact decimal expansion of
// every double that can round up there.
constexpr int kExactDigits = 80;

// The exact decimal expansion of a finite non-negative value, with precision
// digits after the point; zero, with its point and digits, should the
// conversion fail.
std::string Expansion(double magnitude, int precision) {
  const std::string zero = "0." + std::string(static_cast<std::size_t>(precision), '0');
  const int size = std::snprintf(nullptr, 0, "%.*f", precision, magnitude);
  if (size <= 0) return zero;
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
  const int written = std::snprintf(text.data(), text.size(), "%.*f", precision, magnitude);
  if (written != size) return zero;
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
  const std::string exact = Expansion(std::fabs(value), decimals + kExactDigits);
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
