/*
 * Advances the header pacing after a report line: rows 1 to 12 raise the count, and the 13th finds
 * it at 12 and resets it.
 */
#include "engine/calc/report_pacing.h"

#include "engine/output/output_target.h"

namespace calc {

void AfterReportLine(ReportPacing& pacing, output::OutputTarget& target,
                     output::PrintOutcome printed) {
  if (printed == output::PrintOutcome::Aborted) {
    target = output::OutputTarget::Screen;
    pacing = ReportPacing{};
  } else if (pacing.PrintedRowCount < 12) {
    ++pacing.PrintedRowCount;
    pacing.ReportHeaderPrinted = true;
  } else {
    pacing = ReportPacing{};
  }
}

}  // namespace calc
