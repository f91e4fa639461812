/*
 * Turns numbers into text and typed text back into numbers. FixedText rounds on the decimal digits
 * themselves, with CarryUp passing a carry leftwards, and pads through RightAligned. The parsers
 * check every character before converting, and bring a number too large for the type to an extreme
 * value instead of refusing it, so that the caller's limits can judge it.
 */
#include "entry/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace entry {

namespace {

std::string RightAligned(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Adds one to the last digit of a digit string (a decimal point is skipped).
void CarryUp(std::string& digits) {
  // Goes from the right, turning each 9 into 0 until a digit can take the one: "12.99" becomes
  // "13.00".
  for (auto at = digits.rbegin(); at != digits.rend(); ++at) {
    if (*at == '.') continue;
    if (*at != '9') {
      ++*at;
      return;
    }
    *at = '0';
  }
  // Only nines were found, so the number grows by a digit: "9.99" has become "0.00" and now
  // "10.00".
  digits.insert(0, 1, '1');
}

}  // namespace

std::string FixedText(double value, int width, int decimals) {
  decimals = std::clamp(decimals, 0, 30);
  if (!std::isfinite(value)) return RightAligned(std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF", width);

  // The exact decimal expansion of the magnitude, cut after one more digit
  // than wanted: a double of at least 10^-(decimals+1) has at most
  // 52 + 4 (decimals + 1) fractional digits, so the expansion is exact.
  const double magnitude = std::fabs(value);
  const int exact = 4 * (decimals + 1) + 56;
  // The first call only measures the text; the buffer then needs one byte more for the terminating
  // null.
  const int size = std::snprintf(nullptr, 0, "%.*f", exact, magnitude);
  std::string digits(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(digits.data(), digits.size(), "%.*f", exact, magnitude);
  digits.resize(static_cast<std::size_t>(size));

  const std::size_t point = digits.find('.');
  // The first digit dropped decides. With two decimals 0.125 gives "0.13", but 1.005 gives "1.00",
  // as the nearest double lies just below it.
  const bool round_up = digits[point + 1 + decimals] >= '5';
  digits.resize(decimals == 0 ? point : point + 1 + decimals);
  if (round_up) CarryUp(digits);

  // Tested after rounding, so that -0.001 with two decimals gives "0.00" and not "-0.00".
  const bool zero = std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0' || c == '.'; });
  if (value < 0 && !zero) digits.insert(0, 1, '-');
  return RightAligned(std::move(digits), width);
}

std::string WholeText(std::int64_t value, int width) { return RightAligned(std::to_string(value), width); }

std::optional<double> ParseReal(std::string_view text) {
  // The sign is taken off here because from_chars accepts no leading plus; it is applied again at
  // the end.
  const std::string_view number = !text.empty() && (text[0] == '-' || text[0] == '+') ? text.substr(1) : text;
  int digit_count = 0;
  int point_count = 0;
  for (const char c : number) {
    if (IsDigit(c)) {
      ++digit_count;
    } else if (c == '.') {
      ++point_count;
    } else {
      return std::nullopt;
    }
  }
  if (digit_count == 0 || point_count > 1) return std::nullopt;

  double result = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), result);
  // from_chars leaves result untouched when out of range, so the value is chosen here: a 1 with
  // 400 zeros becomes infinity, and a point with 400 zeros and a 1 becomes 0.
  if (error == std::errc::result_out_of_range) {
    // Too large when a digit before the point is not zero, else too small.
    const std::string_view whole = number.substr(0, number.find('.'));
    const bool large = whole.find_first_not_of('0') != std::string_view::npos;
    result = large ? std::numeric_limits<double>::infinity() : 0;
  } else if (error != std::errc() || end != number.data() + number.size()) {
    return std::nullopt;
  }
  return text[0] == '-' ? -result : result;
}

std::optional<std::int64_t> ParseWhole(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  const std::string_view number = !text.empty() && (text[0] == '-' || text[0] == '+') ? text.substr(1) : text;
  if (number.empty() || !std::all_of(number.begin(), number.end(), IsDigit)) return std::nullopt;

  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  std::int64_t magnitude = 0;
  for (const char c : number) {
    const int digit = c - '0';
    // Compared before multiplying, since a signed overflow would be undefined. Once held at kMax
    // the value stays there, whatever digits follow.
    magnitude = magnitude > (kMax - digit) / 10 ? kMax : magnitude * 10 + digit;
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace entry
