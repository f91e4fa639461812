/*
 * Turns one history row into the text lines of a printed report, taking the title, headings and
 * row text from the table layout that the calculator names, so a layout changes in its own record
 * and not here.
 */
#include "engine/output/report_lines.h"

#include "engine/calc/calculator_records.h"
#include "engine/output/table_lines.h"

namespace output {
namespace {

constexpr int kEmptyLinesBeforeHeader = 4;

}  // namespace

std::vector<std::string> ReportLines(const calc::CalculatorRecord& calculator,
                                     const HistoryRow& row, bool ReportHeaderPrinted) {
  if (!calculator.table) return {};
  const TableLayout& layout = LayoutOf(*calculator.table);
  std::vector<std::string> lines;
  if (!ReportHeaderPrinted) {
    lines.assign(kEmptyLinesBeforeHeader, "");
    for (const HeaderPiece piece : layout.printedHeader) {
      switch (piece) {
        case HeaderPiece::Empty:
          lines.emplace_back();
          break;
        case HeaderPiece::Title:
          lines.push_back(TableTitleText(calculator));
          break;
        case HeaderPiece::Headings:
          // headingLines returns a new vector that lives until the loop ends, so its strings can
          // be moved out without touching the layout.
          for (std::string& line : layout.headingLines()) lines.push_back(std::move(line));
          break;
      }
    }
  }
  lines.push_back(layout.rowLine(row));
  return lines;
}

}  // namespace output
