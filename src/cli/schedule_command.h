#pragma once

namespace CLI {
class App;
}

namespace cli {

class Commands;

// quidqt-cli calc schedule: the month-by-month amortization schedule of a
// planned loan under method A or E, totals last; or its chart, in UTF-8
// block characters or ASCII.
void AddScheduleCommand(CLI::App& calc, Commands& commands, bool utf8);

}  // namespace cli
