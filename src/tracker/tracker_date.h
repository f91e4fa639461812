#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace tracker {

// A date in a ledger is text in memory ("3-5-91", or as the user typed it) and
// a packed date in the file: the DOS date in the high 16 bits, the time (0) in
// the low ones.
inline constexpr std::size_t kDateTextLength = 9;

struct DateParts {
  int month = 0;
  int day = 0;
  int year = 1900;  // 1900 added to the year of the text
  friend bool operator==(const DateParts&, const DateParts&) = default;
};

// Splits the first 9 characters of a date text at every "-", "." and "/":
// each piece before a separator (its first 3 characters) fills the first of
// month, day and year that is still 0; the text after the last separator is
// the year. A piece that is no integer counts as 0.
DateParts SplitDate(std::string_view text);

// (year - 1980) x 512 + month x 32 + day in 16-bit arithmetic, time half 0.
std::uint32_t PackedDate(std::string_view text);
// The date of the high half as it is stored: year 1980 + bits 15-9 (1980 to
// 2107), month bits 8-5 (0 to 15), day bits 4-0 (0 to 31), whether or not
// the calendar has such a day.
DateParts UnpackDate(std::uint32_t packed);
// month "-" day "-" (year - 1900), without leading zeros: 3-5-91.
std::string DateText(std::uint32_t packed);

// The day on a calendar of 30-day months: long months by 0.967741935,
// February by 1.071428571, rounded half away from zero; the short months, and
// a month outside 1-12 (a typed date is not checked), keep the day.
int AdjustedDay(int month, int day);
// Days from the earlier date text to the later one on a 360-day year, in
// 16-bit signed arithmetic.
std::int16_t DayCount360(std::string_view earlier, std::string_view later);

}  // namespace tracker
