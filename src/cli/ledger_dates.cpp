/*
 * Turns a date typed on the command line into the text and parts a ledger line keeps, and writes
 * stored dates in ISO form. ReadGivenDate first rewrites year-month-day as month-day-year, so that
 * both forms pass through the tracker's one parser, and then tests the parts against the calendar.
 * IsoDate makes no such test.
 */
#include "cli/ledger_dates.h"

#include <algorithm>
#include <charconv>

#include "cli/cli_run.h"
#include "engine/output/text_fields.h"

namespace cli {
namespace {

constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr bool LeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

std::string Digits(int value, int width) {
  return output::ZeroPadded(std::to_string(value), width);
}

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// year-month-day, four digits and one or two, as month-day-year.
std::optional<std::string> FromIso(std::string_view text) {
  const std::size_t first = text.find('-');
  const std::size_t second = first == std::string_view::npos ? first : text.find('-', first + 1);
  // The first dash at index 4 marks the ISO form; 3-5-1991 has it at index 1 and goes to TypedDate
  // unchanged.
  if (first != 4 || second == std::string_view::npos) return std::nullopt;
  const std::string_view year = text.substr(0, first);
  const std::string_view month = text.substr(first + 1, second - first - 1);
  const std::string_view day = text.substr(second + 1);
  if (!AllDigits(year) || !AllDigits(month) || !AllDigits(day) || month.size() > 2 ||
      day.size() > 2) {
    return std::nullopt;
  }
  // Going through an int drops leading zeros: 1991-03-05 becomes 3-5-1991.
  const auto number = [](std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return std::to_string(value);
  };
  return number(month) + "-" + number(day) + "-" + number(year);
}

}  // namespace

std::variant<GivenDate, std::string> ReadGivenDate(std::string_view given) {
  const std::string text = FromIso(given).value_or(std::string(given));
  const std::optional<tracker::DateParts> parts = tracker::TypedDate(text);
  if (!parts) {
    return Quoted(given) + " is no date: " + std::string(tracker::kDateRule) +
           "  Or year-month-day: 1991-03-05.";
  }
  if (!OnCalendar(*parts)) return Quoted(given) + " is not on the calendar";
  return GivenDate{text, *parts};
}

std::string IsoDate(const tracker::DateParts& date) {
  return Digits(date.year, 4) + "-" + Digits(date.month, 2) + "-" + Digits(date.day, 2);
}

bool OnCalendar(const tracker::DateParts& date) {
  // The month is tested first because it indexes kMonthDays below; 0 or 13 would read outside the
  // table.
  if (date.month < 1 || date.month > 12 || date.day < 1) return false;
  const int days = kMonthDays[date.month - 1] + (date.month == 2 && LeapYear(date.year) ? 1 : 0);
  return date.day <= days;
}

}  // namespace cli
