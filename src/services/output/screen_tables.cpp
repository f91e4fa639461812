/*
 * Draws a calculator's history as a table in the current window. The record names its table,
 * LayoutOf turns that into a layout, and DrawTable takes the headings, the row formatter and the
 * optional empty lines from it. Text is written from the top down, so the cursor alone sets the
 * position of each line.
 */
#include "services/output/screen_tables.h"

#include <algorithm>
#include <string>

#include "engine/calc/calculator_records.h"
#include "engine/output/table_lines.h"
#include "pc/machine/pc.h"
#include "services/settings/color_scheme.h"

namespace output {
namespace {

void DrawTable(settings::Screen screen, const TableLayout& layout,
               const calc::CalculatorRecord& calculator, const HistoryTable& table) {
  pc::Crt& crt = screen.pc.crt;
  const TableSpacing& spacing = layout.spacing;
  crt.SetBackgroundWhole(screen.colors.WorkBack);
  crt.ClrScr();
  if (spacing.emptyBeforeTitle) crt.WriteLn();
  crt.TextColor(screen.colors.TitleText);
  TableTitle(crt, calculator);
  if (spacing.emptyAfterTitle) crt.WriteLn();
  for (const std::string& line : layout.headingLines()) crt.WriteLn(line);
  if (spacing.emptyAfterDashes) crt.WriteLn();
  // RowCount is held to 0-kRows, so a negative count draws no rows and one that is too large stops
  // at the table's last row.
  const int rows = std::min(std::max(table.RowCount, 0), HistoryTable::kRows);
  // Rows count from 1, so the first row takes the odd colour.
  for (int i = 1; i <= rows; ++i) {
    crt.TextColor(i % 2 == 1 ? screen.colors.TableOddText : screen.colors.TableEvenText);
    crt.WriteLn(layout.rowLine(table.Row(i)));
  }
  if (spacing.emptyAfterRows) crt.WriteLn();
}

}  // namespace

void TableTitle(pc::Crt& screen, const calc::CalculatorRecord& calculator) {
  screen.WriteLn(TableTitleText(calculator));
}

void ScreenTable(settings::Screen screen, const calc::CalculatorRecord& calculator,
                 const HistoryTable& table) {
  if (calculator.table) DrawTable(screen, LayoutOf(*calculator.table), calculator, table);
}

}  // namespace output
