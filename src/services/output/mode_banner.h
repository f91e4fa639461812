#pragma once
#include "engine/calc/calc_fwd.h"
#include "services/settings/screen.h"

namespace output {

// A calculator screen's mode title on row 1 (WorkBack, TitleText) and the
// double-line explanation box of its family on rows 17-20 (HelpBack,
// HelpText): amortization for CalcCode 1-4, capital growth for 5-9, capital
// depreciation for 11-13. A record of no family (the tracker's) gets an empty
// box and title line. Leaves the current window at rows 2-16, all columns,
// for the prompts.
void ModeBanner(settings::Screen screen, const calc::CalculatorRecord& calculator);

}  // namespace output
