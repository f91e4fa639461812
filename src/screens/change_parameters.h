#pragma once
#include <cstdint>

#include "engine/calc/calc_inputs.h"
#include "engine/calc/calculator_records.h"

namespace pc {
class Pc;
}
namespace settings {
struct RunSettings;
}

namespace params {

// The question after every result, "Change Parameters (Y/N):  ", with its
// service keys. Returns after one change (or an abandoned change, or
// Recalculate) with leave_flag untouched, or with leave_flag 1 when the
// calculator is to end (N, ESC, ESC in the ParamMenu, F5).
void AskChangeParameters(pc::Pc& pc, settings::RunSettings& settings, calc::CalcInputs& inputs,
                         int& RowCount, const calc::CalculatorRecord& calculator,
                         std::uint8_t& leave_flag);

// After "Y": the calculator's list in the ParamMenu and the chosen input
// asked again. ESC at the prompt puts the old value back and lowers RowCount
// (when above 0), so the next row replaces the last one.
void ChangeOneParameter(pc::Pc& pc, settings::RunSettings& settings, calc::CalcInputs& inputs,
                        int& RowCount, const calc::CalculatorRecord& calculator,
                        std::uint8_t& leave_flag);

}  // namespace params
