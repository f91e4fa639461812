#pragma once

namespace CLI {
class App;
}

namespace cli {

class Commands;

// quidqt-cli calc schedule: the month-by-month amortization schedule of a
// planned loan under method A or E, totals last.
void AddScheduleCommand(CLI::App& calc, Commands& commands);

}  // namespace cli
