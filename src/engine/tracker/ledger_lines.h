#pragma once

#include "engine/tracker/tracker_image.h"

namespace tracker {

// Interest in the ledger is simple interest by the day on a 360-day year,
// charged for the days between a line's date and the one before it.

// The principal a payment of method E takes off the scheduled balance: the
// principal over the number of payments; 0 for a count below 1, so that a
// damaged count leaves the schedule as it stands instead of dividing by it.
double ScheduledReduction(const LoanHeader& header);

// The balances of line from those of the line before it, by the file's
// method. Method A charges the interest on the balance due and carries the
// scheduled balance forward unchanged. Method E charges it on the scheduled
// balance, which falls by the scheduled reduction, and further by what the
// balance due stands above the schedule short of the scheduled payment's
// interest part.
void ComputeLine(const LoanHeader& header, const LedgerLine& previous, LedgerLine& line);

// Lines from..lineCount (1-based, from at least 2) numbered again and
// computed in turn, each from the one before it.
void RecomputeFrom(Ledger& ledger, int from);

}  // namespace tracker
