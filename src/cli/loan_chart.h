#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/ledger_file.h"
#include "engine/calc/amortization_schedule.h"
#include "engine/tracker/tracker_date.h"

// What a loan's chart shows, drawn as text (cli/text_chart) or as SVG
// (cli/svg_chart): the balance over the loan's life and each year's interest
// and principal.
namespace cli {

// The balance after a payment: when, in months from the loan's start (a
// ledger's on its 360-day year, as its interest counts them), in cents.
struct BalancePoint {
  double month = 0;
  std::int64_t cents = 0;
};

// What a year's payments paid of the interest and of the principal, in
// cents (a payment short of its interest pays the principal back less).
struct YearPaid {
  int year = 0;  // the loan's year from 1, or a ledger's calendar year
  std::int64_t interest = 0;
  std::int64_t principal = 0;
};

struct LoanChart {
  std::string title;                         // the loan's terms
  std::string balanceName;                   // what the balance is
  std::vector<BalancePoint> balance;         // from the start
  std::string plannedName;                   // a ledger's: the planned balance beside it
  std::vector<BalancePoint> planned;         // empty for a schedule
  double months = 0;                         // the time axis: 0 to this
  std::optional<tracker::DateParts> opened;  // a ledger's: its axis has dates
  std::vector<YearPaid> years;               // in order
};

// The balance by the schedule's months, from the principal at 0; years of
// twelve payments from the first.
LoanChart ScheduleChart(const calc::AmortizationSchedule& schedule, double principal, double rate,
                        int payments, const std::string& method);
// The balance due after each line of the ledger, beside the planned one
// (calc schedule's for the file's principal, rate, payments and method); the
// calendar years of the payments.
LoanChart LedgerChart(const LedgerFile& file);

// Dollars as a chart writes them: the money field without its leading
// spaces, after a "$" ("$8,000.00").
std::string DollarText(double dollars);

// The months from the ledger's opening to a date, on its 360-day year.
double MonthsFrom(const tracker::DateParts& opened, const tracker::DateParts& date);
// The most the chart's balances reach, in cents (at least 1).
std::int64_t HighestBalance(const LoanChart& chart);
// The balance of a series at a month: that of its last point by then.
std::int64_t BalanceAt(const std::vector<BalancePoint>& series, double month);

}  // namespace cli
