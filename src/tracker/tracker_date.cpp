/*
 * Converts ledger dates between typed text and the packed form, and counts days on a 360-day year.
 * SplitDate is the one reader of text: PackedDate and DayCount360 both build on it, while DateText
 * goes the other way through UnpackDate. Nothing is rejected, so an unreadable piece goes on as 0.
 */
#include "tracker/tracker_date.h"

#include <charconv>
#include <cmath>

namespace tracker {
namespace {

constexpr std::string_view kSeparators = "-./";
constexpr std::size_t kPieceLength = 3;

// A 16-bit integer after any leading spaces; anything else gives 0.
int PieceValue(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  // std::from_chars accepts a minus sign but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  std::int16_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole piece and fit 16 bits: "5x" and "40000" both give 0.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return 0;
  return value;
}

// Whether the month has 31 days (1, 3, 5, 7, 8, 10, 12).
constexpr bool LongMonth(int month) {
  return month == 1 || month == 3 || month == 5 || month == 7 || month == 8 || month == 10 ||
         month == 12;
}

}  // namespace

DateParts SplitDate(std::string_view text) {
  text = text.substr(0, kDateTextLength);
  int parts[3] = {0, 0, 0};  // month, day, year
  std::size_t start = 0;
  for (std::size_t cut = text.find_first_of(kSeparators); cut != std::string_view::npos;
       cut = text.find_first_of(kSeparators, start)) {
    const int value = PieceValue(text.substr(start, std::min(cut - start, kPieceLength)));
    // A piece worth 0 leaves its place open for the next one: "0-5-91" gives month 5, day 0, year
    // 1991.
    for (int& part : parts) {
      if (part == 0) {
        part = value;
        break;
      }
    }
    start = cut + 1;
  }
  // Skipped when the text ends in a separator, so "3-5-91-" keeps the 91 stored by the loop.
  if (start < text.size()) parts[2] = PieceValue(text.substr(start));
  return {parts[0], parts[1], parts[2] + 1900};
}

std::uint32_t PackedDate(std::string_view text) {
  const DateParts date = SplitDate(text);
  // For 3-5-91 this is 11 x 512 + 3 x 32 + 5 = 5733.
  const auto high = static_cast<std::uint16_t>((date.year - 1980) * 512 + date.month * 32 + date.day);
  return std::uint32_t{high} << 16;
}

DateParts UnpackDate(std::uint32_t packed) {
  const auto high = static_cast<std::uint16_t>(packed >> 16);
  return {.month = (high >> 5) & 15, .day = high & 31, .year = 1980 + (high >> 9)};
}

std::string DateText(std::uint32_t packed) {
  const DateParts date = UnpackDate(packed);
  return std::to_string(date.month) + "-" + std::to_string(date.day) + "-" +
         std::to_string(date.year - 1900);
}

int AdjustedDay(int month, int day) {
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
  // From 1-31-91 to 3-1-91: day 31 becomes 30, so the positions are 30 and 61, 31 days apart.
  // Dates in reverse order give a negative count.
  return static_cast<std::int16_t>(360 * (to.year - from.year) + position(to) - position(from));
}

}  // namespace tracker
