#include "cli/row_output.h"

namespace cli {

using output::HistoryRow;
using output::TableKind;

std::vector<Figure> RowFigures(TableKind kind, const HistoryRow& row, int rate_decimals) {
  const output::TableLayout& layout = output::LayoutOf(kind);
  std::vector<Figure> figures;
  for (const output::TableColumn& column : layout.columns) {
    const int decimals = column.decimals == output::kRateDecimals ? rate_decimals : column.decimals;
    figures.push_back({.name = column.name, .value = column.value(row), .decimals = decimals});
  }
  if (layout.shows_method) {
    figures.push_back({.name = "method", .text = std::string(calc::MethodLetter(row.Method))});
  }
  return figures;
}

std::string RowOutput(TableKind kind, const std::string& title, const HistoryRow& row,
                      Format format, int rate_decimals) {
  switch (format) {
    case Format::Csv:
      return CsvLines({RowFigures(kind, row, rate_decimals)});
    case Format::Json:
      return JsonObject(RowFigures(kind, row, rate_decimals)) + "\n";
    case Format::Text:
      break;
  }
  std::string text = title + "\n";
  for (const std::string& line : output::HeadingLines(kind)) text += line + "\n";
  return text + output::RowLine(kind, row) + "\n";
}

}  // namespace cli
