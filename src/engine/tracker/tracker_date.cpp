/*
 * Reads, checks, packs and counts between dates. SplitDate is the lenient reader that PackedDate
 * and DayCount360 build on, and it yields parts for any text; TypedDate is the strict one for
 * input. DateText writes a packed date in a form that SplitDate reads back to the same year.
 * Nothing here keeps state between calls.
 */
#include "engine/tracker/tracker_date.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tracker {
namespace {

constexpr std::string_view kSeparators = "-./";
constexpr std::size_t kPieceLength = 3;
constexpr int kCenturyTurn = 80;  // two digits below it are 2000-2079

// A piece of a date text as a 16-bit integer after any leading spaces and a
// "+", with the digits it is written in; no digits when it is no integer.
struct Piece {
  int value = 0;
  std::size_t digits = 0;
};

Piece ReadPiece(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  // from_chars takes a "-" but no "+", so the plus is dropped first.
  if (text.starts_with('+')) text.remove_prefix(1);
  std::int16_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole piece: "3x" and a value beyond 16 bits both come back as 0
  // with no digits.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return {};
  return {value, text.size()};
}

// Whether the month has 31 days (1, 3, 5, 7, 8, 10, 12).
constexpr bool LongMonth(int month) {
  return month == 1 || month == 3 || month == 5 || month == 7 || month == 8 || month == 10 ||
         month == 12;
}

// A number of digits alone, as typed.
std::optional<Piece> Digits(std::string_view text, std::size_t fewest, std::size_t most) {
  // Checked before ReadPiece, which would let leading spaces and a "+" through.
  if (text.size() < fewest || text.size() > most ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return ReadPiece(text);
}

}  // namespace

int FullYear(int value, std::size_t digits) {
  if (digits >= 4) return value;
  if (digits == 3 || value >= kCenturyTurn) return 1900 + value;
  return 2000 + value;
}

DateParts SplitDate(std::string_view text) {
  text = text.substr(0, kDateTextLength);
  int month = 0;
  int day = 0;
  Piece year;
  std::size_t start = 0;
  for (std::size_t cut = text.find_first_of(kSeparators); cut != std::string_view::npos;
       cut = text.find_first_of(kSeparators, start)) {
    const Piece piece = ReadPiece(text.substr(start, std::min(cut - start, kPieceLength)));
    // A zero does not hold its place: "0-5-91" gives month 5 and day 0, with 1991 from the text
    // after the last separator.
    if (month == 0) {
      month = piece.value;
    } else if (day == 0) {
      day = piece.value;
    } else if (year.value == 0 && piece.value != 0) {
      year = piece;
    }
    start = cut + 1;
  }
  // Text after the last separator replaces any year found in the loop; a text that ends in a
  // separator keeps that one.
  if (start < text.size()) year = ReadPiece(text.substr(start));
  return {month, day, year.digits == 0 ? kNoYear : FullYear(year.value, year.digits)};
}

std::optional<DateParts> TypedDate(std::string_view text) {
  const std::size_t first = text.find_first_of(kSeparators);
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = text.find_first_of(kSeparators, first + 1);
  // Exactly two separators are allowed, so the three pieces below cover the whole text.
  if (second == std::string_view::npos ||
      text.find_first_of(kSeparators, second + 1) != std::string_view::npos) {
    return std::nullopt;
  }
  const std::optional<Piece> month = Digits(text.substr(0, first), 1, 2);
  const std::optional<Piece> day = Digits(text.substr(first + 1, second - first - 1), 1, 2);
  const std::optional<Piece> year = Digits(text.substr(second + 1), 2, 4);
  if (!month || !day || !year) return std::nullopt;
  const DateParts date{month->value, day->value, FullYear(year->value, year->digits)};
  // The year is tested after FullYear has widened it: 207 becomes 2107 and passes, 208 becomes
  // 2108 and is refused.
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31 ||
      date.year < kFirstYear || date.year > kLastYear) {
    return std::nullopt;
  }
  return date;
}

std::uint32_t PackedDate(std::string_view text) {
  const DateParts date = SplitDate(text);
  // 3-5-91 gives 11 x 512 + 3 x 32 + 5 = 5733. A year before 1980 makes the sum negative, and the
  // cast wraps it modulo 65536.
  const auto high =
      static_cast<std::uint16_t>((date.year - kFirstYear) * 512 + date.month * 32 + date.day);
  return std::uint32_t{high} << 16;
}

DateParts UnpackDate(std::uint32_t packed) {
  const auto high = static_cast<std::uint16_t>(packed >> 16);
  // 5733 comes apart again as 5733 >> 9 = 11 for 1991, then month 3 and day 5.
  return {.month = (high >> 5) & 15, .day = high & 31, .year = kFirstYear + (high >> 9)};
}

std::string DateText(std::uint32_t packed) {
  const DateParts date = UnpackDate(packed);
  // From 2000 on the year has three digits, 124 for 2024, which FullYear takes as 1900 + 124.
  return std::to_string(date.month) + "-" + std::to_string(date.day) + "-" +
         std::to_string(date.year - 1900);
}

int AdjustedDay(int month, int day) {
  // Day 31 becomes 30, and so does February 28 below, so the ends of these months fall on day 30.
  if (LongMonth(month)) return static_cast<int>(std::round(day * 0.967741935));
  if (month == 2) return static_cast<int>(std::round(day * 1.071428571));
  return day;
}

std::int16_t DayCount360(std::string_view earlier, std::string_view later) {
  const DateParts from = SplitDate(earlier);
  const DateParts to = SplitDate(later);
  const auto position = [](const DateParts& date) {
    return AdjustedDay(date.month, date.day) + 30 * (date.month - 1);
  };
  // From 1-31-91 to 2-28-91 the positions are 30 and 60, a count of 30 days. A later date that
  // comes first gives a negative count, and beyond 32767 days, about 91 years, the cast wraps.
  return static_cast<std::int16_t>(360 * (to.year - from.year) + position(to) - position(from));
}

}  // namespace tracker
