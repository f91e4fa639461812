#pragma once
#include "cli/command.h"

namespace cli {

// quidqt-cli calc schedule: the month-by-month amortization schedule of a
// planned loan under method A or E, totals last.
void AddScheduleCommand(Command& calc);

}  // namespace cli
