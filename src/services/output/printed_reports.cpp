#include "services/output/printed_reports.h"

#include <string>

#include "services/output/printer_status.h"
#include "engine/output/report_lines.h"
#include "pc/machine/pc.h"

namespace output {

void PrintLine(pc::Pc& pc, const settings::ColorScheme& colors, std::string_view text,
               bool& PrintAbort) {
  WaitForPrinter(pc, colors, PrintAbort);
  if (PrintAbort) return;
  const std::uint8_t status = pc.printer.Print(std::string(text) + "\r\n");
  if (status != pc::lpt_status::kReady) {
    ShowPrintFailure(pc, colors, status);
    PrintAbort = true;
  }
}

void PrintReport(pc::Pc& pc, const settings::ColorScheme& colors,
                 const calc::CalculatorRecord& calculator, const HistoryRow& row,
                 bool ReportHeaderPrinted, bool& PrintAbort) {
  PrintAbort = false;
  for (const std::string& line : ReportLines(calculator, row, ReportHeaderPrinted)) {
    PrintLine(pc, colors, line, PrintAbort);
    if (PrintAbort) return;
  }
}

}  // namespace output
