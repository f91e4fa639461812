#pragma once
#include <cstddef>
#include <variant>
#include <vector>

#include "engine/calc/cash_flows.h"
#include "engine/tracker/tracker_image.h"

namespace tracker {

// What a ledger's payments amount to: the loan as dated cash flows, the
// lender's side, a year being 365 days. The balance due after the opening
// line is lent on its date; every payment comes back on its date; the
// balance due after the last line is the last flow, on that line's date.
// The true rate is the annual rate at which they balance (XIRR): compounded
// once a year, so a loan paid on time comes to the nominal rate compounded
// at each payment, within what 365 days a year make of the ledger's months
// of 30 days.
enum class TrueRateProblem {
  NoPayment,    // only the opening line
  OffCalendar,  // a date the calendar does not have, on the line named
  NoRate,       // no rate balances the flows
};
struct TrueRateGap {
  TrueRateProblem problem;
  std::size_t line = 0;  // of a date off the calendar: 0 is the opening line
};

// The ledger's cash flows at the dates the file packs; a gap where a date is
// off the calendar.
std::variant<std::vector<calc::DatedFlow>, TrueRateGap> LedgerFlows(const ParsedLedger& parsed);

// The true rate in percent a year, searched from the file's nominal rate
// (10 % where the file's is no rate).
std::variant<double, TrueRateGap> TrueRate(const ParsedLedger& parsed);

}  // namespace tracker
