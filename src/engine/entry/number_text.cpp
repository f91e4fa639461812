/*
 * Converts text to numbers and formats whole numbers for output. Both parsers strip one optional
 * sign, check the characters themselves and return nothing for malformed text. A number too large
 * for its type still comes back, as infinity or the largest integer, so it can be told apart from
 * text that is no number. NotANumberText supplies the wording for refused text.
 */
#include "engine/entry/number_text.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/output/text_fields.h"

namespace entry {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text after its sign, if it has one.
std::string_view Unsigned(std::string_view text) {
  return !text.empty() && (text[0] == '-' || text[0] == '+') ? text.substr(1) : text;
}

}  // namespace

std::string WholeText(std::int64_t value, int width) {
  return output::RightAligned(std::to_string(value), width);
}

std::optional<double> ParseReal(std::string_view text) {
  const std::string_view number = Unsigned(text);
  int digitCount = 0;
  int pointCount = 0;
  // from_chars would also take exponents, "inf" and "nan"; this loop lets only digits and points
  // through.
  for (const char c : number) {
    if (IsDigit(c)) {
      ++digitCount;
    } else if (c == '.') {
      ++pointCount;
    } else {
      return std::nullopt;
    }
  }
  // Also refuses empty text, which the text[0] below relies on.
  if (digitCount == 0 || pointCount > 1) return std::nullopt;

  double result = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), result);
  // from_chars leaves result untouched in this case, so it is set by hand.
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
  const std::string_view number = Unsigned(text);
  if (number.empty() || !std::all_of(number.begin(), number.end(), IsDigit)) return std::nullopt;

  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  std::int64_t magnitude = 0;
  for (const char c : number) {
    const int digit = c - '0';
    // Tests before multiplying, so the product cannot overflow. Once at kMax the value stays
    // there, and a negative one ends at -kMax.
    magnitude = magnitude > (kMax - digit) / 10 ? kMax : magnitude * 10 + digit;
  }
  return negative ? -magnitude : magnitude;
}

NotANumber NotANumberText(NumberKind kind) {
  if (kind == NumberKind::Whole) {
    return {"Invalid integer representation...", "is not a whole number"};
  }
  return {"Invalid numeric representation...", "is not a number"};
}

}  // namespace entry
