#pragma once
#include <string_view>

#include "engine/output/history_table.h"

namespace pc {
class Pc;
}
namespace settings {
struct ColorScheme;
}
namespace calc {
struct CalculatorRecord;
}

namespace output {

// One printed line, as every line goes to the printer: WaitForPrinter
// first; after ESC there nothing is printed and PrintAbort is true;
// otherwise the text and CR LF. A print that fails although the printer was
// ready is shown (ShowPrintFailure) and ends printing like ESC.
void PrintLine(pc::Pc& pc, const settings::ColorScheme& colors, std::string_view text,
               bool& PrintAbort);

// The report printer of a calculator: its row as one printed line, with the
// header block first when ReportHeaderPrinted is false. Returns at the first
// line the user gives up with PrintAbort true; the lines before it stay
// printed.
void PrintReport(pc::Pc& pc, const settings::ColorScheme& colors,
                 const calc::CalculatorRecord& calculator, const HistoryRow& row,
                 bool ReportHeaderPrinted, bool& PrintAbort);

}  // namespace output
