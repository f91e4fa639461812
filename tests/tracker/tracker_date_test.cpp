#include "engine/tracker/tracker_date.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using tracker::DateParts;

TEST(DateText, SplitsMonthDayAndYear) {
  const struct {
    std::string text;
    DateParts parts;
  } cases[] = {
      {"3-5-91", {3, 5, 1991}},
      {"03/05/91", {3, 5, 1991}},
      {"3.5.91", {3, 5, 1991}},
      {"12-31-105", {12, 31, 2005}},
      {"", {0, 0, 1900}},
      {"3-5-", {3, 5, 1900}},     // nothing after the last separator
      {"-3-5-91", {3, 5, 1991}},  // an empty piece is 0 and fills nothing
      {"0-5-91", {5, 0, 1991}},   // neither does a 0
      {"3--91", {3, 0, 1991}},
      {"1-2-3-4-5", {1, 2, 2005}},     // a fourth piece is dropped, the last is the year
      {"1234-5-91", {123, 5, 1991}},   // pieces keep 3 characters
      {" 3- 5-91", {3, 5, 1991}},      // leading spaces are skipped
      {"3a-5-91", {5, 0, 1991}},       // no integer: 0
      {"3-5-91234567", {3, 5, 1900}},  // 10 characters: 912345 is no 16-bit integer
      {"91", {0, 0, 1991}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tracker::SplitDate(c.text), c.parts) << c.text;
  }
}

// A year with four digits is that year, with three 1900 added, with one or
// two 2000-2079 below 80; from the last piece or a third before a separator.
TEST(DateText, SplitsTheYearByItsDigits) {
  const struct {
    std::string text;
    DateParts parts;
  } cases[] = {
      {"6-14-2024", {6, 14, 2024}}, {"12-21-2026", {12, 21, 2026}}, {"12-21-26", {12, 21, 2026}},
      {"4-15-00", {4, 15, 2000}},   {"1-2-3-", {1, 2, 2003}},       {"3-5-0000", {3, 5, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tracker::SplitDate(c.text), c.parts) << c.text;
  }
}

TEST(DateText, YearsByTheirDigits) {
  const struct {
    int value;
    std::size_t digits;
    int year;
  } cases[] = {
      {0, 2, 2000},    {79, 2, 2079},   {80, 2, 1980},  {99, 2, 1999},
      {5, 1, 2005},    {100, 3, 2000},  {207, 3, 2107}, {24, 3, 1924},
      {2024, 4, 2024}, {1979, 4, 1979}, {91, 4, 91},    {12345, 5, 12345},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tracker::FullYear(c.value, c.digits), c.year) << c.value << " in " << c.digits;
  }
}

// The dates a file holds as they were typed, and nothing else.
TEST(DateText, TypedDatesAreThoseAFileHolds) {
  const struct {
    std::string text;
    DateParts parts;
  } accepted[] = {
      {"6-14-2024", {6, 14, 2024}}, {"06/14/24", {6, 14, 2024}},    {"6.14.124", {6, 14, 2024}},
      {"3-5-91", {3, 5, 1991}},     {"1-1-80", {1, 1, 1980}},       {"12-31-79", {12, 31, 2079}},
      {"1-1-1980", {1, 1, 1980}},   {"12-31-2107", {12, 31, 2107}}, {"12-31-207", {12, 31, 2107}},
      {"2-30-00", {2, 30, 2000}},   {"3-5/91", {3, 5, 1991}},
  };
  for (const auto& c : accepted) {
    EXPECT_EQ(tracker::TypedDate(c.text), c.parts) << c.text;
    EXPECT_EQ(tracker::SplitDate(c.text), c.parts) << c.text;
  }
  const std::string refused[] = {
      "",         "6-14",    "61424",    "6-14-2024-", "-6-14-24",  "6--24",
      "0-14-24",  "13-1-24", "6-0-24",   "6-32-24",    "1-1-1979",  "1-1-2108",
      "1-1-208",  "1-1-024", "1-1-5",    "1-1-02024",  "006-14-24", "6-014-24",
      "1-2-3-95", "6-14-2a", " 6-14-24", "+6-14-24",
  };
  for (const std::string& text : refused) {
    EXPECT_EQ(tracker::TypedDate(text), std::nullopt) << text;
  }
  EXPECT_LT(tracker::kDateRule.size(), 80u);
}

TEST(DateText, PacksInSixteenBitsAndReadsBack) {
  const struct {
    std::string text;
    std::uint32_t packed;
    std::string readBack;
  } cases[] = {
      {"3-5-91", 0x1665'0000, "3-5-91"},
      {"03/05/91", 0x1665'0000, "3-5-91"},
      {"1-1-80", 0x0021'0000, "1-1-80"},
      {"12-31-207", 0xFF9F'0000, "12-31-207"},
      {"2-29-100", 0x285D'0000, "2-29-100"},
      // Typed with four digits or two, a year reads back as the file shows it.
      {"6-14-2024", 0x58CE'0000, "6-14-124"},
      {"12-21-26", 0x5D95'0000, "12-21-126"},
      // Outside 1980-2107 the year wraps, as the 16-bit sum does.
      {"", 0x6000'0000, "0-0-128"},
      {"1-1-208", 0x0021'0000, "1-1-80"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tracker::PackedDate(c.text), c.packed) << c.text;
    EXPECT_EQ(tracker::DateText(c.packed), c.readBack) << c.text;
  }
  // The time half is ignored.
  EXPECT_EQ(tracker::DateText(0x1665'ABCD), "3-5-91");
}

// A packed date as stored, days the calendar does not have too, which the
// text cannot always tell (a month 0 and a day 5 read back as 5-0).
TEST(DateText, UnpacksTheStoredParts) {
  EXPECT_EQ(tracker::UnpackDate(0x1665'ABCD), (DateParts{3, 5, 1991}));
  EXPECT_EQ(tracker::UnpackDate(0x6000'0000), (DateParts{0, 0, 2028}));
  EXPECT_EQ(tracker::UnpackDate(0xFFFF'0000), (DateParts{15, 31, 2107}));
  EXPECT_EQ(tracker::UnpackDate(0x1605'0000), (DateParts{0, 5, 1991}));
  EXPECT_EQ(tracker::SplitDate(tracker::DateText(0x1605'0000)), (DateParts{5, 0, 1991}));
}

TEST(DateText, DayCountOnThirtyDayMonths) {
  const struct {
    std::string earlier, later;
    int days;
  } cases[] = {
      {"1-31-91", "2-28-91", 30},
      {"2-7-91", "2-21-91", 15},
      {"12-31-90", "1-1-91", 1},
      {"1-15-91", "1-16-91", 0},
      {"1-1-91", "2-1-91", 30},
      {"2-1-91", "1-1-91", -30},
      {"4-30-91", "5-1-91", 1},
      // A month outside 1-12 keeps its day and counts 30 days a month (a year
      // alone is month 0, day 0).
      {"13-10-91", "14-10-91", 30},
      {"91", "1-1-91", 31},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tracker::DayCount360(c.earlier, c.later), c.days) << c.earlier << " " << c.later;
  }
  EXPECT_EQ(tracker::AdjustedDay(1, 31), 30);
  EXPECT_EQ(tracker::AdjustedDay(2, 28), 30);
  EXPECT_EQ(tracker::AdjustedDay(13, 31), 31);
}

}  // namespace
