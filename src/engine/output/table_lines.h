#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calc/calc_fwd.h"
#include "engine/output/history_table.h"

// One record per layout of the result tables, as there is one per
// calculator: its heading and row lines (the same on the screen and on
// paper), the fields its rows keep, its printed header block, its empty
// lines on the screen, and the figures quidqt-cli names. The screen tables,
// the printed reports, the calculators' Add and quidqt-cli all read it.
namespace output {

// The seven layouts.
enum class TableKind { Payment, Payoff, LoanTerm, Growth, PresentValue, Deposit, Withdrawal };

// The pieces of a printed header block after its four empty lines: an empty
// line, the table title, or the table's heading lines down to the dashes.
enum class HeaderPiece { Empty, Title, Headings };

// The empty lines around a screen table's heading and rows.
struct TableSpacing {
  bool emptyBeforeTitle = false;
  bool emptyAfterTitle = false;
  bool emptyAfterDashes = false;
  bool emptyAfterRows = false;
};

// A figure of a row as quidqt-cli names it, with the decimals it is shown
// with; kRateDecimals: the rate's, as the command gives them.
inline constexpr int kRateDecimals = -1;
struct TableColumn {
  std::string_view name;
  double (*value)(const HistoryRow& row);
  int decimals;
};

struct TableLayout {
  TableKind kind;
  // From the first heading line to the dashes, without the title and the
  // empty lines around them.
  std::vector<std::string> (*headingLines)();
  // A row's line, without its line end.
  std::string (*rowLine)(const HistoryRow& row);
  // Stores the layout's fields of the row into row RowCount
  // (engine/output/history_table).
  void (*addRow)(HistoryTable& table, const HistoryRow& row);
  std::span<const HeaderPiece> printedHeader;
  TableSpacing spacing;
  std::span<const TableColumn> columns;
  bool showsMethod = false;  // the row ends with the loan method's letter
};

const TableLayout& LayoutOf(TableKind kind);

// The calculator's table title right-aligned in its width (in the middle of
// the line). Screen and printed reports alike.
std::string TableTitleText(const calc::CalculatorRecord& calculator);

// The layout's heading lines and a row's line; the money fields are those of
// WriteMoney (loan and single-deposit layouts) and WriteMoneyShort (deposit
// and withdrawal layouts).
std::vector<std::string> HeadingLines(TableKind kind);
std::string RowLine(TableKind kind, const HistoryRow& row);

}  // namespace output
