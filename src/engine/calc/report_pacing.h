#pragma once
#include <cstdint>

#include "engine/output/output_target.h"

namespace calc {

// The pacing of the printed report within one calculator visit: a header
// block comes before the 1st, 14th, 27th ... printed row.
struct ReportPacing {
  bool ReportHeaderPrinted = false;  // the next printed row needs no header block
  std::int16_t PrintedRowCount = 0;  // rows printed since the last header block
};

// After a report line: an aborted print turns the output back to the screen
// and restarts the pacing; otherwise the row is counted.
void AfterReportLine(ReportPacing& pacing, output::OutputTarget& target,
                     output::PrintOutcome printed);

}  // namespace calc
