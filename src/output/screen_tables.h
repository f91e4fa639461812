#pragma once
#include <optional>
#include <string>
#include <vector>

#include "output/history_table.h"

namespace pc {
class Crt;
class Pc;
}  // namespace pc

namespace settings {
struct ColorScheme;
}

namespace output {

// The seven layouts of the result tables.
enum class TableKind { Payment, Payoff, LoanTerm, Growth, PresentValue, Deposit, Withdrawal };

// The layout that shows a calculator's rows: 1-2 Payment, 3 Payoff,
// 4 LoanTerm, 5 and 7 Growth, 6 PresentValue, 8-9 Deposit, 11-13 Withdrawal;
// none for the loan tracker (10) and codes outside 1-13.
std::optional<TableKind> TableKindFor(int CalcCode);

// The calculator's title right-aligned in its width (in the middle of the
// line); none for codes outside 1-13. Screen and printed reports alike.
std::optional<std::string> TableTitleText(int CalcCode);

// The title and a line end at the cursor; codes outside 1-13 write nothing.
void TableTitle(pc::Crt& screen, int CalcCode);

// The column heading lines of a layout, from the first heading line to the
// dashes, without the title and the empty lines around them.
std::vector<std::string> HeadingLines(TableKind kind);

// One row's line of a layout, without its line end. The money fields are
// those of WriteMoney (loan and single-deposit layouts) and WriteMoneyShort
// (deposit and withdrawal layouts).
std::string RowLine(TableKind kind, const HistoryRow& row);

// Each clears the current window (the calculator's rows 1-20) in WorkBack and
// draws the heading in TitleText and rows 1 to RowCount, odd rows in
// TableOddText and even rows in TableEvenText. The cursor is left on the line
// after the last line.
void PaymentTable(pc::Pc& pc, const settings::ColorScheme& colors, int CalcCode,
                  const HistoryTable& table);
void PayoffTable(pc::Pc& pc, const settings::ColorScheme& colors, int CalcCode,
                 const HistoryTable& table);
void LoanTermTable(pc::Pc& pc, const settings::ColorScheme& colors, int CalcCode,
                   const HistoryTable& table);
void GrowthTable(pc::Pc& pc, const settings::ColorScheme& colors, int CalcCode,
                 const HistoryTable& table);
void PresentValueTable(pc::Pc& pc, const settings::ColorScheme& colors, int CalcCode,
                       const HistoryTable& table);
void DepositTable(pc::Pc& pc, const settings::ColorScheme& colors, int CalcCode,
                  const HistoryTable& table);
void WithdrawalTable(pc::Pc& pc, const settings::ColorScheme& colors, int CalcCode,
                     const HistoryTable& table);

// The table of the calculator's own layout (TableKindFor); nothing for a code
// without one.
void ScreenTable(pc::Pc& pc, const settings::ColorScheme& colors, int CalcCode,
                 const HistoryTable& table);

}  // namespace output
