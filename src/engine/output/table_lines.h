#pragma once
#include <string>
#include <vector>

#include "engine/output/history_table.h"

namespace calc {
struct CalculatorRecord;
}

namespace output {

// The seven layouts of the result tables.
enum class TableKind { Payment, Payoff, LoanTerm, Growth, PresentValue, Deposit, Withdrawal };

// The calculator's table title right-aligned in its width (in the middle of
// the line). Screen and printed reports alike.
std::string TableTitleText(const calc::CalculatorRecord& calculator);

// The column heading lines of a layout, from the first heading line to the
// dashes, without the title and the empty lines around them.
std::vector<std::string> HeadingLines(TableKind kind);

// One row's line of a layout, without its line end. The money fields are
// those of WriteMoney (loan and single-deposit layouts) and WriteMoneyShort
// (deposit and withdrawal layouts).
std::string RowLine(TableKind kind, const HistoryRow& row);

}  // namespace output
