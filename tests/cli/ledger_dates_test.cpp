/*
 * Checks, over one table, that a date is written as year-month-day with leading zeros, and that
 * days and months the calendar lacks are told from real ones, leap years included.
 */
#include "cli/ledger_dates.h"

#include <gtest/gtest.h>

namespace {

TEST(LedgerDates, IsoFormAndTheCalendar) {
  const struct {
    tracker::DateParts date;
    const char* iso;
    bool onCalendar;
  } cases[] = {
      {{.month = 3, .day = 5, .year = 1991}, "1991-03-05", true},
      {{.month = 12, .day = 31, .year = 2107}, "2107-12-31", true},
      {{.month = 1, .day = 1, .year = 1980}, "1980-01-01", true},
      {{.month = 2, .day = 29, .year = 2000}, "2000-02-29", true},   // leap: by 400
      {{.month = 2, .day = 29, .year = 1992}, "1992-02-29", true},   // leap: by 4
      {{.month = 2, .day = 29, .year = 2100}, "2100-02-29", false},  // not: by 100
      {{.month = 2, .day = 29, .year = 1991}, "1991-02-29", false},
      {{.month = 2, .day = 30, .year = 2000}, "2000-02-30", false},
      {{.month = 4, .day = 31, .year = 1991}, "1991-04-31", false},
      {{.month = 4, .day = 30, .year = 1991}, "1991-04-30", true},
      {{.month = 0, .day = 0, .year = 2028}, "2028-00-00", false},  // a date typed empty
      {{.month = 13, .day = 5, .year = 1991}, "1991-13-05", false},
      {{.month = 15, .day = 31, .year = 1991}, "1991-15-31", false},
      {{.month = 6, .day = 0, .year = 1991}, "1991-06-00", false},
  };
  for (const auto& c : cases) {
    // IsoDate writes whatever parts it is given, so month 13 gives 1991-13-05 without complaint;
    // whether such a day exists is for OnCalendar alone to say.
    EXPECT_EQ(cli::IsoDate(c.date), c.iso);
    EXPECT_EQ(cli::OnCalendar(c.date), c.onCalendar) << c.iso;
  }
}

}  // namespace
