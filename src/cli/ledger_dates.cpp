#include "cli/ledger_dates.h"

#include "engine/output/text_fields.h"

namespace cli {
namespace {

constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr bool LeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

std::string Digits(int value, int width) {
  return output::ZeroPadded(std::to_string(value), width);
}

}  // namespace

std::string IsoDate(const tracker::DateParts& date) {
  return Digits(date.year, 4) + "-" + Digits(date.month, 2) + "-" + Digits(date.day, 2);
}

bool OnCalendar(const tracker::DateParts& date) {
  if (date.month < 1 || date.month > 12 || date.day < 1) return false;
  const int days = kMonthDays[date.month - 1] + (date.month == 2 && LeapYear(date.year) ? 1 : 0);
  return date.day <= days;
}

}  // namespace cli
