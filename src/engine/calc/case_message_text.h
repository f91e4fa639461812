#pragma once
#include <string>
#include <vector>

#include "engine/calc/calculator_records.h"

namespace calc {

// The lines of a special case's message, with its figure, as the calculator
// screen writes them.
std::vector<std::string> SpecialCaseLines(const SpecialCaseMessage& message);

}  // namespace calc
