#include "engine/calc/report_pacing.h"

#include <gtest/gtest.h>

#include "engine/output/output_target.h"

namespace {

struct PacingCase {
  calc::ReportPacing before;
  bool abort;
  calc::ReportPacing after;
  std::uint8_t target;
};

TEST(ReportPacing, AHeaderBlockBeforeEveryThirteenthRowAndAfterAnAbort) {
  const PacingCase cases[] = {
      {{false, 0}, false, {true, 1}, output::kPrinter},  // the first row had its header
      {{true, 5}, false, {true, 6}, output::kPrinter},
      {{true, 11}, false, {true, 12}, output::kPrinter},
      {{true, 12}, false, {false, 0}, output::kPrinter},  // the 13th: a new block next
      {{true, 7}, true, {false, 0}, output::kScreen},
      {{false, 0}, true, {false, 0}, output::kScreen},
  };
  for (const PacingCase& c : cases) {
    calc::ReportPacing pacing = c.before;
    std::uint8_t target = output::kPrinter;
    calc::AfterReportLine(pacing, target, c.abort);
    EXPECT_EQ(pacing.ReportHeaderPrinted, c.after.ReportHeaderPrinted) << c.before.PrintedRowCount;
    EXPECT_EQ(pacing.PrintedRowCount, c.after.PrintedRowCount) << c.before.PrintedRowCount;
    EXPECT_EQ(target, c.target);
  }
}

// Rows printed in one visit: header blocks before rows 1, 14 and 27.
TEST(ReportPacing, HeaderRowsOfAVisit) {
  calc::ReportPacing pacing;
  std::uint8_t target = output::kPrinter;
  std::vector<int> headed;
  for (int row = 1; row <= 30; ++row) {
    if (!pacing.ReportHeaderPrinted) headed.push_back(row);
    calc::AfterReportLine(pacing, target, false);
  }
  EXPECT_EQ(headed, (std::vector<int>{1, 14, 27}));
}

}  // namespace
