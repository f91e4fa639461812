#include "engine/calc/report_pacing.h"

#include "engine/output/output_target.h"

namespace calc {

void AfterReportLine(ReportPacing& pacing, output::OutputTarget& target, bool PrintAbort) {
  if (PrintAbort) {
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
