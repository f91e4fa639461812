#pragma once

#include "engine/calc/calc_fwd.h"
#include "engine/output/history_table.h"
#include "pc/machine/pc_fwd.h"
#include "services/settings/screen.h"

namespace output {

// The calculator's table title and a line end at the cursor.
void TableTitle(pc::Crt& screen, const calc::CalculatorRecord& calculator);

// The table of the calculator's own layout: clears the current window (the
// calculator's rows 1-20) in WorkBack and draws the heading in TitleText and
// rows 1 to RowCount, odd rows in TableOddText and even rows in
// TableEvenText. The cursor is left on the line after the last line. Nothing
// for a calculator without a table.
void ScreenTable(settings::Screen screen, const calc::CalculatorRecord& calculator,
                 const HistoryTable& table);

}  // namespace output
