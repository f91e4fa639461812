#pragma once
#include "engine/calc/calc_inputs.h"
#include "engine/calc/calculator_records.h"
#include "pc/machine/pc_fwd.h"
#include "services/settings/settings_fwd.h"

namespace params {

// What the calculator does after its question: calculate again, calculate
// the same inputs again after a change abandoned at its prompt (their row
// then replaces the last one), or end (the original's leave flag).
enum class AfterChange { Calculate, Abandoned, Leave };

// The question after every result, "Change Parameters (Y/N):  ", with its
// service keys. Calculate after one change (or Recalculate); Abandoned after
// ESC at the prompt of the input chosen, the old value kept; Leave when the
// calculator is to end (N, ESC, ESC in the ParamMenu, F5).
[[nodiscard]] AfterChange AskChangeParameters(pc::Pc& pc, settings::RunSettings& settings,
                                              calc::CalcInputs& inputs,
                                              const calc::CalculatorRecord& calculator);

// After "Y": the calculator's list in the ParamMenu and the chosen input
// asked again; Leave after ESC in the ParamMenu, Abandoned after ESC at the
// prompt.
[[nodiscard]] AfterChange ChangeOneParameter(pc::Pc& pc, settings::RunSettings& settings,
                                             calc::CalcInputs& inputs,
                                             const calc::CalculatorRecord& calculator);

}  // namespace params
