#pragma once
#include "engine/calc/calc_inputs.h"
#include "engine/calc/calculator_records.h"
#include "pc/machine/pc_fwd.h"
#include "services/settings/settings_fwd.h"

namespace params {

// What the calculator does after its question: calculate again, or end (the
// original's leave flag).
enum class AfterChange { Calculate, Leave };

// The question after every result, "Change Parameters (Y/N):  ", with its
// service keys. Calculate after one change (or an abandoned change, or
// Recalculate); Leave when the calculator is to end (N, ESC, ESC in the
// ParamMenu, F5).
[[nodiscard]] AfterChange AskChangeParameters(pc::Pc& pc, settings::RunSettings& settings,
                                              calc::CalcInputs& inputs, int& RowCount,
                                              const calc::CalculatorRecord& calculator);

// After "Y": the calculator's list in the ParamMenu and the chosen input
// asked again; Leave after ESC in the ParamMenu. ESC at the prompt keeps the
// old value and lowers RowCount (when above 0), so the next row replaces the
// last one.
[[nodiscard]] AfterChange ChangeOneParameter(pc::Pc& pc, settings::RunSettings& settings,
                                             calc::CalcInputs& inputs, int& RowCount,
                                             const calc::CalculatorRecord& calculator);

}  // namespace params
