/*
 * Turns a parsed ledger into dated cash flows and finds the annual rate that balances them.
 * LedgerFlows takes the days from the packed dates, not from the date texts, and TrueRate hands
 * the flows to the solver. A gap from LedgerFlows is passed on unchanged, and a solver result
 * without a rate becomes NoRate.
 */
#include "engine/tracker/ledger_rate.h"

#include <cmath>

#include "engine/tracker/tracker_date.h"

namespace tracker {
namespace {

constexpr double kDefaultGuess = 0.1;

}  // namespace

std::variant<std::vector<calc::DatedFlow>, TrueRateGap> LedgerFlows(const ParsedLedger& parsed) {
  const std::vector<LedgerLine>& lines = parsed.ledger.lines;
  if (lines.size() < 2) return TrueRateGap{TrueRateProblem::NoPayment};
  std::vector<calc::DatedFlow> flows;
  flows.reserve(lines.size() + 1);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // There must be a packed date for every line: at() throws where one is lacking.
    const DateParts date = UnpackDate(parsed.packedLineDates.at(k));
    const auto day = calc::DayNumber(date.year, date.month, date.day);
    if (!day) return TrueRateGap{TrueRateProblem::OffCalendar, k};
    flows.push_back({.day = *day, .amount = k == 0 ? -lines[k].balanceAfter : lines[k].amount});
  }
  // The balance still due counts as if paid on the last line's date, as a second flow on that day.
  flows.push_back({.day = flows.back().day, .amount = lines.back().balanceAfter});
  return flows;
}

std::variant<double, TrueRateGap> TrueRate(const ParsedLedger& parsed) {
  const auto flows = LedgerFlows(parsed);
  if (const auto* gap = std::get_if<TrueRateGap>(&flows)) return *gap;
  // A damaged rate is no place to start from.
  const double nominal = parsed.ledger.header.annualRate / 100;
  const double guess = std::isfinite(nominal) && nominal > -1 ? nominal : kDefaultGuess;
  const auto rate = calc::DatedInternalRate(std::get<std::vector<calc::DatedFlow>>(flows), guess);
  if (const double* found = std::get_if<double>(&rate)) return *found * 100;
  return TrueRateGap{TrueRateProblem::NoRate};
}

}  // namespace tracker
