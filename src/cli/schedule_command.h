#pragma once
#include "cli/command.h"

namespace cli {

// quidqt-cli calc schedule: the month-by-month amortization schedule of a
// planned loan under method A or E, totals last; or its chart, in UTF-8
// block characters or ASCII.
void AddScheduleCommand(Command& calc, bool utf8);

}  // namespace cli
