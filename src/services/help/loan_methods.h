#pragma once
#include <cstdint>

#include "engine/calc/loan_method.h"
#include "pc/machine/pc_fwd.h"
#include "services/settings/color_scheme.h"
#include "services/settings/screen.h"

namespace help {

// The full-screen explanation of the two loan methods (A, add-on
// installments; E, equal principal reduction) with a worked comparison, and
// the question whether to switch. A or E sets the method; ESC leaves
// it as it was. The screen is not restored: the caller redraws what it needs.
// Ends with the whole screen as the window.
void ExplainLoanMethods(settings::Screen screen, calc::CalcMethod& method);

// "(Add-On/Equal):  " at the cursor, the letters A and E in MenuHotLetter and
// the rest in textColour: the end of a question that chooses a method.
void WriteMethodChoice(pc::Crt& crt, const settings::ColorScheme& colors, std::uint8_t textColour);

}  // namespace help
