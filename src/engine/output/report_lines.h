#pragma once
#include <string>
#include <vector>

#include "engine/calc/calc_fwd.h"
#include "engine/output/history_table.h"

namespace output {

// The lines that one report printer sends for a row, without their line
// ends: when ReportHeaderPrinted is false the header block first (four empty
// lines, then the pieces of the calculator's layout), then the row line,
// which is the screen table's (the same title, money texts and columns).
// Nothing for a calculator without a table.
std::vector<std::string> ReportLines(const calc::CalculatorRecord& calculator,
                                     const HistoryRow& row, bool ReportHeaderPrinted);

}  // namespace output
