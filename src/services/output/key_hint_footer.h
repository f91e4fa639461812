#pragma once

#include "engine/calc/calculator_records.h"

namespace pc {
class Pc;
}

namespace settings {
struct ColorScheme;
}

namespace output {

// The key hints of a calculator screen on rows 21-25 (FooterBack,
// FooterText) between two single lines on rows 21 and 24. Leaves the current
// window at rows 1-20, all columns.
void KeyHintFooter(pc::Pc& pc, const settings::ColorScheme& colors, calc::FooterVariant variant);

}  // namespace output
