#pragma once
#include <string>
#include <vector>

#include "cli/output_format.h"
#include "engine/output/history_table.h"
#include "engine/output/table_lines.h"

namespace cli {

// The figures a table of the kind shows of a row, named, with the decimals
// the table shows them with; the rate with rateDecimals.
std::vector<Figure> RowFigures(output::TableKind kind, const output::HistoryRow& row,
                               int rateDecimals = 2);

// A calculator's result: in plain text the screen table's title, heading
// lines and the row; in CSV a header line and one record; in JSON one
// object. Every text ends with a line end.
std::string RowOutput(output::TableKind kind, const std::string& title,
                      const output::HistoryRow& row, Format format, int rateDecimals = 2);

}  // namespace cli
