#pragma once

#include "engine/calc/calculator_records.h"
#include "pc/machine/pc_fwd.h"

namespace calc {

// A calculation's special case written in the calculator's window (rows
// 1-20) instead of a row; the question then goes below it.
void ShowSpecialCase(pc::Pc& pc, const SpecialCaseMessage& message);

}  // namespace calc
