#pragma once
#include <string>
#include <string_view>
#include <variant>

#include "engine/tracker/tracker_date.h"

// The dates of a ledger file outside QUIDQT's screens.
namespace cli {

// The date as stored, in ISO form: the year in four digits (a packed date
// holds 1980 to 2107), month and day in two, whether or not the calendar has
// that day (a month 0 or 13, a February 30 stay as they are): 1991-03-05.
std::string IsoDate(const tracker::DateParts& date);

// Whether the Gregorian calendar has the date.
bool OnCalendar(const tracker::DateParts& date);

// A date given for a ledger line: month-day-year as the tracker's date prompt
// takes it (TypedDate: 3-5-91, 03/05/1991), or year-month-day with the year
// in four digits (ISO 8601: 1991-03-05), and a day the calendar has. The
// text the line keeps (as given, or 3-5-1991 for the ISO form) and its
// parts, or the problem.
struct GivenDate {
  std::string text;
  tracker::DateParts parts;
};
std::variant<GivenDate, std::string> ReadGivenDate(std::string_view given);

}  // namespace cli
