/*
 * Works out a ledger's running balances from the loan terms in its header. ComputeLine derives one
 * line from the line before it, and RecomputeFrom carries that down the table. A changed line
 * therefore calls for a pass over the lines after it, in ascending order.
 */
#include "engine/tracker/ledger_lines.h"

#include <algorithm>

#include "engine/tracker/tracker_date.h"

namespace tracker {

double ScheduledReduction(const LoanHeader& header) {
  return header.paymentCount < 1 ? 0 : header.principal / header.paymentCount;
}

void ComputeLine(const LoanHeader& header, const LedgerLine& previous, LedgerLine& line) {
  const int days = DayCount360(previous.date, line.date);
  const double f = header.annualRate / 100 / 360 * days;
  if (MethodOfFile(header.method) == calc::CalcMethod::A) {
    const double interest = f * previous.balanceAfter;
    line.balanceBefore = previous.balanceAfter + interest;
    line.balanceAfter = line.balanceBefore - line.amount;
    line.scheduledBalance = previous.scheduledBalance;
    return;
  }
  const double p = ScheduledReduction(header);
  const double interest = f * previous.scheduledBalance;
  line.balanceBefore = previous.balanceAfter + interest;
  line.scheduledBalance = previous.scheduledBalance - p;
  const double t = header.scheduledPayment - p;
  const double g = line.balanceBefore - previous.scheduledBalance;
  // With both balances at 1000, a scheduled payment of 110, p of 100 and interest of 6, t is 10
  // and g is 6, so the schedule falls by 100 + 4 to 896, the same as 1006 - 110.
  if (g < t) line.scheduledBalance -= t - g;
  line.balanceAfter = line.balanceBefore - line.amount;
}

void RecomputeFrom(Ledger& ledger, int from) {
  const int count = static_cast<int>(ledger.lines.size());
  // The opening line has no line before it, so the pass never starts below 2.
  for (int h = std::max(from, 2); h <= count; ++h) {
    LedgerLine& line = ledger.lines[static_cast<std::size_t>(h - 1)];
    line.number = static_cast<std::uint16_t>(h - 1);
    ComputeLine(ledger.header, ledger.lines[static_cast<std::size_t>(h - 2)], line);
  }
}

}  // namespace tracker
