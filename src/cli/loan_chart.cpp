/*
 * Gathers the points and yearly sums that a loan's chart is drawn from. ScheduleChart takes them
 * from a computed schedule; LedgerChart takes them from the ledger's lines and computes a schedule
 * beside them as the plan. Both build the series through ScheduleBalance and add up the years
 * through Year, with money in cents and time in months from the start. HighestBalance and
 * BalanceAt then read the finished chart or series.
 */
#include "cli/loan_chart.h"

#include <algorithm>

#include "cli/ledger_output.h"
#include "engine/calc/loan_method.h"
#include "engine/output/cents.h"
#include "engine/output/money_format.h"
#include "engine/output/text_fields.h"
#include "engine/tracker/ledger_lines.h"

namespace cli {
namespace {

constexpr int kYearMonths = 12;

std::string Terms(double principal, double rate, int payments, const std::string& method) {
  return DollarText(principal) + " at " + output::FixedText(rate, 0, 2) + "% over " +
         std::to_string(payments) + " payments, method " + method;
}

std::vector<BalancePoint> ScheduleBalance(const calc::AmortizationSchedule& schedule,
                                          double principal) {
  std::vector<BalancePoint> points = {{0, output::Cents(principal)}};
  for (const calc::ScheduleMonth& month : schedule.months) {
    points.push_back({static_cast<double>(month.month), month.balance});
  }
  return points;
}

// Only differences between positions mean something. March 2021 less January 2020 is 360 + 60 =
// 420 when the adjusted days are equal, which MonthsFrom turns into 14 months.
int DayPosition(const tracker::DateParts& date) {
  return 360 * date.year + 30 * (date.month - 1) + tracker::AdjustedDay(date.month, date.day);
}

// The year's figures, kept in the order of the years.
YearPaid& Year(std::vector<YearPaid>& years, int year) {
  // The search needs the years sorted, and inserting at the place found keeps them so. The
  // reference returned holds only until the next insertion, so callers use it at once and do not
  // keep it.
  const auto at = std::lower_bound(years.begin(), years.end(), year,
                                   [](const YearPaid& paid, int y) { return paid.year < y; });
  if (at != years.end() && at->year == year) return *at;
  return *years.insert(at, YearPaid{.year = year});
}

}  // namespace

std::string DollarText(double dollars) {
  std::string text = output::MoneyText(dollars);
  return "$" + text.erase(0, text.find_first_not_of(' '));
}

double MonthsFrom(const tracker::DateParts& opened, const tracker::DateParts& date) {
  return (DayPosition(date) - DayPosition(opened)) / 30.0;
}

LoanChart ScheduleChart(const calc::AmortizationSchedule& schedule, double principal, double rate,
                        int payments, const std::string& method) {
  LoanChart chart{.title = Terms(principal, rate, payments, method),
                  .balanceName = "balance",
                  .balance = ScheduleBalance(schedule, principal),
                  .months = static_cast<double>(payments)};
  for (const calc::ScheduleMonth& month : schedule.months) {
    // Months count from 1: months 1 to 12 fall in year 1 and month 13 in year 2.
    YearPaid& year = Year(chart.years, (month.month - 1) / kYearMonths + 1);
    year.interest += month.interest;
    year.principal += month.principal;
  }
  return chart;
}

LoanChart LedgerChart(const LedgerFile& file) {
  const tracker::Ledger& ledger = file.Ledger();
  const tracker::LoanHeader& header = ledger.header;
  const std::string method = MethodLetter(header);
  // The plan needs a count from 1 to 480, which also fits the 16-bit argument below. The title
  // keeps the count as the file has it, so the two can differ.
  const int payments = std::clamp<int>(header.paymentCount, 1, 480);
  const calc::AmortizationSchedule plan =
      calc::ScheduleOfLoan(header.principal, header.annualRate, static_cast<std::int16_t>(payments),
                           tracker::MethodOfFile(header.method));
  LoanChart chart{.title = Terms(header.principal, header.annualRate, header.paymentCount, method),
                  .balanceName = "balance due",
                  .plannedName = "planned balance",
                  .planned = ScheduleBalance(plan, header.principal),
                  .months = static_cast<double>(payments),
                  .opened = file.DateOpened()};
  for (std::size_t k = 0; k < ledger.lines.size(); ++k) {
    // A line dated before the opening is held at month 0 so that no point lies left of the axis.
    const double month = k == 0 ? 0 : std::max(0.0, MonthsFrom(*chart.opened, file.LineDate(k)));
    chart.balance.push_back({month, output::Cents(ledger.lines[k].balanceAfter)});
    // Payments later than the planned term lengthen the axis.
    chart.months = std::max(chart.months, month);
    if (k == 0) continue;
    const auto split = SplitPayment(ledger.lines[k - 1], ledger.lines[k]);
    // A line too large to split still has its point in the balance, but adds nothing to its year.
    if (!split) continue;
    YearPaid& year = Year(chart.years, file.LineDate(k).year);
    year.interest += split->interest;
    year.principal += split->principal;
  }
  return chart;
}

std::int64_t HighestBalance(const LoanChart& chart) {
  // Starting at 1 keeps the result above zero for an empty chart or one whose balances are all
  // zero or less, so it can serve as a divisor.
  std::int64_t highest = 1;
  for (const auto* series : {&chart.balance, &chart.planned}) {
    for (const BalancePoint& point : *series) highest = std::max(highest, point.cents);
  }
  return highest;
}

// The walk stops at the first later point, so the series must be in order of month. With points at
// months 0, 1 and 2, month 1.5 gives the balance of month 1; of several points at one month the
// last counts. A month before the first point gives the first balance, and an empty series gives
// 0.
std::int64_t BalanceAt(const std::vector<BalancePoint>& series, double month) {
  std::int64_t cents = series.empty() ? 0 : series.front().cents;
  for (const BalancePoint& point : series) {
    if (point.month > month) break;
    cents = point.cents;
  }
  return cents;
}

}  // namespace cli
