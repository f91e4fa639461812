#pragma once
#include <string>

#include "engine/tracker/tracker_date.h"

// The dates of a ledger file outside QUIDQT's screens.
namespace cli {

// The date as stored, in ISO form: the year in four digits (a packed date
// holds 1980 to 2107), month and day in two, whether or not the calendar has
// that day (a month 0 or 13, a February 30 stay as they are): 1991-03-05.
std::string IsoDate(const tracker::DateParts& date);

// Whether the Gregorian calendar has the date.
bool OnCalendar(const tracker::DateParts& date);

}  // namespace cli
