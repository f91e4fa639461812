#pragma once

#include "engine/tracker/tracker_image.h"

namespace tracker {

// The ledger screen's window on the table: firstShown..lastShown of the
// header, 1-based, six lines at most.
inline constexpr int kShownLines = 6;
inline constexpr int kViewPage = 5;

// The last six lines (all of them when fewer): on entry and after an append.
void ShowLastLines(LoanHeader& header);
// The line given and up to five after it, earlier ones filling the window
// where the table ends sooner: after an insert or a delete at that line.
void ShowLinesFrom(LoanHeader& header, int index);

// Up and Down move the window one line, PgUp and PgDn five; each does
// nothing at the end of the table it would move past. True when the window
// moved.
bool ViewUp(LoanHeader& header);
bool ViewPageUp(LoanHeader& header);
bool ViewDown(LoanHeader& header);
bool ViewPageDown(LoanHeader& header);

}  // namespace tracker
