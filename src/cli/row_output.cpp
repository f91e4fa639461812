/*
 * Turns one calculator row into text, CSV or JSON. The machine formats share RowFigures, which
 * walks the table layout, while plain text uses the screen table's own heading and row lines.
 */
#include "cli/row_output.h"

namespace cli {

using output::HistoryRow;
using output::TableKind;

std::vector<Figure> RowFigures(TableKind kind, const HistoryRow& row, int rateDecimals) {
  const output::TableLayout& layout = output::LayoutOf(kind);
  std::vector<Figure> figures;
  for (const output::TableColumn& column : layout.columns) {
    // kRateDecimals is a marker, not a count: it must be replaced before the figure is formatted.
    const int decimals = column.decimals == output::kRateDecimals ? rateDecimals : column.decimals;
    figures.push_back({.name = column.name, .value = column.value(row), .decimals = decimals});
  }
  if (layout.showsMethod) {
    figures.push_back({.name = "method", .text = std::string(calc::MethodLetter(row.method))});
  }
  return figures;
}

std::string RowOutput(TableKind kind, const std::string& title, const HistoryRow& row,
                      Format format, int rateDecimals) {
  switch (format) {
    case Format::Csv:
      return CsvLines({RowFigures(kind, row, rateDecimals)});
    case Format::Json:
      return JsonObject(RowFigures(kind, row, rateDecimals)) + "\n";
    case Format::Text:
      break;
  }
  // Plain text leaves the switch to get here; rateDecimals has no effect on this path.
  std::string text = title + "\n";
  for (const std::string& line : output::HeadingLines(kind)) text += line + "\n";
  return text + output::RowLine(kind, row) + "\n";
}

}  // namespace cli
