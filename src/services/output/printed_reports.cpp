#include "services/output/printed_reports.h"

#include <string>

#include "services/output/printer_status.h"
#include "engine/output/report_lines.h"
#include "pc/machine/pc.h"

namespace output {

PrintOutcome PrintLine(pc::Pc& pc, const settings::ColorScheme& colors, std::string_view text) {
  if (WaitForPrinter(pc, colors) == PrinterWait::GivenUp) return PrintOutcome::Aborted;
  const std::uint8_t status = pc.printer.Print(std::string(text) + "\r\n");
  if (status == pc::lpt_status::kReady) return PrintOutcome::Printed;
  ShowPrintFailure(pc, colors, status);
  return PrintOutcome::Aborted;
}

PrintOutcome PrintReport(pc::Pc& pc, const settings::ColorScheme& colors,
                         const calc::CalculatorRecord& calculator, const HistoryRow& row,
                         bool ReportHeaderPrinted) {
  for (const std::string& line : ReportLines(calculator, row, ReportHeaderPrinted)) {
    if (PrintLine(pc, colors, line) == PrintOutcome::Aborted) return PrintOutcome::Aborted;
  }
  return PrintOutcome::Printed;
}

}  // namespace output
