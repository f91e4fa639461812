#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tracker {

// A date in a ledger is text in memory ("3-5-91", or as the user typed it) and
// a packed date in the file: the DOS date in the high 16 bits, the time (0) in
// the low ones.
inline constexpr std::size_t kDateTextLength = 10;  // mm-dd-yyyy

// The years a packed date holds: 1980 and 7 bits.
inline constexpr int kFirstYear = 1980;
inline constexpr int kLastYear = 2107;
// The year of a text that gives none.
inline constexpr int kNoYear = 1900;

struct DateParts {
  int month = 0;
  int day = 0;
  int year = kNoYear;
  friend bool operator==(const DateParts&, const DateParts&) = default;
};

// The year meant by a year of that many digits: four or more are the year
// itself; three have 1900 added (100-207 are 2000-2107, as the dates of a
// file read); one or two are 1980-1999 from 80 up and 2000-2079 below.
int FullYear(int value, std::size_t digits);

// Splits the first 10 characters of a date text at every "-", "." and "/":
// each piece before a separator (its first 3 characters) fills the first of
// month, day and year that is still 0; the text after the last separator is
// the year. A piece that is no integer counts as 0; a year is read by
// FullYear, and a text that gives none has kNoYear.
DateParts SplitDate(std::string_view text);

// A date as the tracker takes it typed: month, day and year, digits with a
// "-", "." or "/" between them, the month and the day of one or two digits
// and the year of two, three or four (read by FullYear); month 1-12, day
// 1-31 and year 1980-2107, the dates a file holds as typed. Nothing for any
// other text. SplitDate reads an accepted text to the same parts.
std::optional<DateParts> TypedDate(std::string_view text);
// What TypedDate accepts, as the prompt says it.
inline constexpr std::string_view kDateRule =
    "Type month-day-year:  month 1-12, day 1-31, year 1980-2107 or 00-99.";

// (year - 1980) x 512 + month x 32 + day in 16-bit arithmetic, time half 0.
std::uint32_t PackedDate(std::string_view text);
// The date of the high half as it is stored: year 1980 + bits 15-9 (1980 to
// 2107), month bits 8-5 (0 to 15), day bits 4-0 (0 to 31), whether or not
// the calendar has such a day.
DateParts UnpackDate(std::uint32_t packed);
// month "-" day "-" (year - 1900), without leading zeros: 3-5-91, 6-14-124.
std::string DateText(std::uint32_t packed);

// The day on a calendar of 30-day months: long months by 0.967741935,
// February by 1.071428571, rounded half away from zero; the short months, and
// a month outside 1-12 (a date from a file is not checked), keep the day.
int AdjustedDay(int month, int day);
// Days from the earlier date text to the later one on a 360-day year, in
// 16-bit signed arithmetic.
std::int16_t DayCount360(std::string_view earlier, std::string_view later);

}  // namespace tracker
