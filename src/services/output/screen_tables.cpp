#include "services/output/screen_tables.h"

#include <algorithm>
#include <string>

#include "engine/calc/calculator_records.h"
#include "engine/output/table_lines.h"
#include "pc/machine/pc.h"
#include "services/settings/color_scheme.h"

namespace output {
namespace {

// The empty lines around the heading and the rows of each layout.
struct Spacing {
  bool empty_before_title = false;
  bool empty_after_title = false;
  bool empty_after_dashes = false;
  bool empty_after_rows = false;
};

Spacing SpacingOf(TableKind kind) {
  switch (kind) {
    case TableKind::Payment:
    case TableKind::LoanTerm:
      return {.empty_after_dashes = true};
    case TableKind::Payoff:
      return {.empty_after_title = true, .empty_after_dashes = true};
    case TableKind::Growth:
    case TableKind::PresentValue:
      return {.empty_before_title = true};
    case TableKind::Deposit:
    case TableKind::Withdrawal:
      return {.empty_after_title = true, .empty_after_rows = true};
  }
  return {};
}

void DrawTable(pc::Pc& pc, const settings::ColorScheme& colors, TableKind kind,
               const calc::CalculatorRecord& calculator, const HistoryTable& table) {
  pc::Crt& crt = pc.crt;
  const Spacing spacing = SpacingOf(kind);
  crt.SetBackgroundWhole(colors.WorkBack);
  crt.ClrScr();
  if (spacing.empty_before_title) crt.WriteLn();
  crt.TextColor(colors.TitleText);
  TableTitle(crt, calculator);
  if (spacing.empty_after_title) crt.WriteLn();
  for (const std::string& line : HeadingLines(kind)) crt.WriteLn(line);
  if (spacing.empty_after_dashes) crt.WriteLn();
  const int rows = std::min(std::max(table.RowCount, 0), HistoryTable::kRows);
  for (int i = 1; i <= rows; ++i) {
    crt.TextColor(i % 2 == 1 ? colors.TableOddText : colors.TableEvenText);
    crt.WriteLn(RowLine(kind, table.Row(i)));
  }
  if (spacing.empty_after_rows) crt.WriteLn();
}

}  // namespace

void TableTitle(pc::Crt& screen, const calc::CalculatorRecord& calculator) {
  screen.WriteLn(TableTitleText(calculator));
}

void ScreenTable(pc::Pc& pc, const settings::ColorScheme& colors,
                 const calc::CalculatorRecord& calculator, const HistoryTable& table) {
  if (calculator.table) DrawTable(pc, colors, *calculator.table, calculator, table);
}

}  // namespace output
