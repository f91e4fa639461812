/*
 * Steps calc::AfterReportLine through report lines and checks the pacing record and output target
 * it changes in place. The table starts single steps from a given state, while the last test
 * carries one state through thirty rows. A printed line raises the count until the 13th clears
 * both fields; an abort clears them at once and turns the target to the screen.
 */
#include "engine/calc/report_pacing.h"

#include <gtest/gtest.h>

#include "engine/output/output_target.h"

namespace {

constexpr auto kScreen = output::OutputTarget::Screen;
constexpr auto kPrinter = output::OutputTarget::Printer;

struct PacingCase {
  calc::ReportPacing before;
  bool abort;
  calc::ReportPacing after;
  output::OutputTarget target;
};

TEST(ReportPacing, AHeaderBlockBeforeEveryThirteenthRowAndAfterAnAbort) {
  // clang-format off
  const PacingCase cases[] = {
      {{false, 0}, false, {true, 1}, kPrinter},  // the first row had its header
      {{true, 5}, false, {true, 6}, kPrinter},
      {{true, 11}, false, {true, 12}, kPrinter},
      {{true, 12}, false, {false, 0}, kPrinter},  // the 13th: a new block next
      {{true, 7}, true, {false, 0}, kScreen},
      {{false, 0}, true, {false, 0}, kScreen},
  };
  // clang-format on
  for (const PacingCase& c : cases) {
    calc::ReportPacing pacing = c.before;
    // Starts at the printer in both kinds of case, so a Screen result can only come from the call.
    output::OutputTarget target = kPrinter;
    calc::AfterReportLine(pacing, target,
                          c.abort ? output::PrintOutcome::Aborted : output::PrintOutcome::Printed);
    EXPECT_EQ(pacing.ReportHeaderPrinted, c.after.ReportHeaderPrinted) << c.before.PrintedRowCount;
    EXPECT_EQ(pacing.PrintedRowCount, c.after.PrintedRowCount) << c.before.PrintedRowCount;
    EXPECT_EQ(target, c.target);
  }
}

// Rows printed in one visit: header blocks before rows 1, 14 and 27.
TEST(ReportPacing, HeaderRowsOfAVisit) {
  calc::ReportPacing pacing;
  output::OutputTarget target = kPrinter;
  std::vector<int> headed;
  for (int row = 1; row <= 30; ++row) {
    // Read the flag before the call: row 13 clears it, which is what puts row 14 on the list.
    if (!pacing.ReportHeaderPrinted) headed.push_back(row);
    calc::AfterReportLine(pacing, target, output::PrintOutcome::Printed);
  }
  EXPECT_EQ(headed, (std::vector<int>{1, 14, 27}));
}

}  // namespace
