#include "engine/calc/report_pacing.h"

#include "engine/output/output_target.h"

namespace calc {

void AfterReportLine(ReportPacing& pacing, std::uint8_t& OutputTarget, bool PrintAbort) {
  if (PrintAbort) {
    OutputTarget = output::kScreen;
    pacing = ReportPacing{};
  } else if (pacing.PrintedRowCount < 12) {
    ++pacing.PrintedRowCount;
    pacing.ReportHeaderPrinted = true;
  } else {
    pacing = ReportPacing{};
  }
}

}  // namespace calc
