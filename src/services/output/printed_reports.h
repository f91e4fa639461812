#pragma once
#include <string_view>

#include "engine/calc/calc_fwd.h"
#include "engine/output/history_table.h"
#include "engine/output/output_target.h"
#include "services/settings/screen.h"

namespace output {

// One printed line, as every line goes to the printer: WaitForPrinter
// first; after ESC there nothing is printed and printing is Aborted;
// otherwise the text and CR LF. A print that fails although the printer was
// ready is shown (ShowPrintFailure) and ends printing like ESC.
[[nodiscard]] PrintOutcome PrintLine(settings::Screen screen, std::string_view text);

// The report printer of a calculator: its row as one printed line, with the
// header block first when ReportHeaderPrinted is false. Aborted at the
// first line the user gives up; the lines before it stay printed.
[[nodiscard]] PrintOutcome PrintReport(settings::Screen screen,
                                       const calc::CalculatorRecord& calculator,
                                       const HistoryRow& row, bool ReportHeaderPrinted);

}  // namespace output
