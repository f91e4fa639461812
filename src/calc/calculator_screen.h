#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "calc/calc_inputs.h"
#include "output/history_table.h"

namespace pc {
class Pc;
}
namespace shell {
struct QuidqtState;
}

namespace calc {

// One pass of a calculator's calculation: the row of its kind, or none when
// it met a special case, whose message it has written instead.
using Calculation = std::optional<output::HistoryRow> (*)(pc::Pc& pc, const CalcInputs& inputs,
                                                           std::uint8_t CalcMethod);

// What makes one calculator of the twelve.
struct Calculator {
  int CalcCode;
  std::span<const CalcInput> prompts;  // the first prompts, in order
  Calculation Calculate;
};

// The calculator screen flow shared by the twelve: footer, banner and work
// area, the first prompts, then calculate, add the row, print it, draw the
// table and offer a change, until the user leaves.
void RunCalculator(pc::Pc& pc, shell::QuidqtState& state, const Calculator& calculator);

}  // namespace calc
