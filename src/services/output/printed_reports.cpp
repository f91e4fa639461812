/*
 * Sends text to the printer line by line, testing the printer before each line. PrintReport builds
 * its lines with ReportLines and passes them to PrintLine, whose Aborted outcome travels up
 * unchanged to the caller.
 */
#include "services/output/printed_reports.h"

#include <string>

#include "engine/output/report_lines.h"
#include "pc/machine/pc.h"
#include "services/output/printer_status.h"

namespace output {

PrintOutcome PrintLine(settings::Screen screen, std::string_view text) {
  if (WaitForPrinter(screen) == PrinterWait::GivenUp) return PrintOutcome::Aborted;
  const std::uint8_t status = screen.pc.printer.Print(std::string(text) + "\r\n");
  // Only the exact ready byte counts as success; any other value is shown to the user and stops
  // printing.
  if (status == pc::lpt_status::kReady) return PrintOutcome::Printed;
  ShowPrintFailure(screen, status);
  return PrintOutcome::Aborted;
}

PrintOutcome PrintReport(settings::Screen screen, const calc::CalculatorRecord& calculator,
                         const HistoryRow& row, bool ReportHeaderPrinted) {
  for (const std::string& line : ReportLines(calculator, row, ReportHeaderPrinted)) {
    if (PrintLine(screen, line) == PrintOutcome::Aborted) return PrintOutcome::Aborted;
  }
  return PrintOutcome::Printed;
}

}  // namespace output
