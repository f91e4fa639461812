#pragma once

#include "engine/calc/calculator_records.h"
#include "services/settings/screen.h"

namespace output {

// The key hints of a calculator screen on rows 21-25 (FooterBack,
// FooterText) between two single lines on rows 21 and 24. Leaves the current
// window at rows 1-20, all columns.
void KeyHintFooter(settings::Screen screen, calc::FooterVariant variant);

}  // namespace output
