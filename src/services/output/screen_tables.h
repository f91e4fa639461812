#pragma once

#include "engine/output/history_table.h"

namespace pc {
class Crt;
class Pc;
}  // namespace pc

namespace settings {
struct ColorScheme;
}

namespace output {

// The calculator's table title and a line end at the cursor; codes outside
// 1-13 write nothing.
void TableTitle(pc::Crt& screen, int CalcCode);

// The table of the calculator's own layout: clears the current window (the
// calculator's rows 1-20) in WorkBack and draws the heading in TitleText and
// rows 1 to RowCount, odd rows in TableOddText and even rows in
// TableEvenText. The cursor is left on the line after the last line. Nothing
// for a code without a table.
void ScreenTable(pc::Pc& pc, const settings::ColorScheme& colors, int CalcCode,
                 const HistoryTable& table);

}  // namespace output
