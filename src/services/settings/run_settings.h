#pragma once
#include "engine/calc/loan_method.h"
#include "engine/output/output_target.h"
#include "services/settings/color_scheme.h"
#include "services/shell/menu_selection.h"

namespace settings {

// What every screen of a QUIDQT run may read, and its services change: the
// colours, the loan method, where results go, and the menu bar's remembered
// title. CalcMethod and OutputTarget start as A and Screen in every run.
struct RunSettings {
  ColorScheme colors;
  calc::CalcMethod CalcMethod = calc::CalcMethod::A;
  output::OutputTarget OutputTarget = output::OutputTarget::Screen;
  shell::MenuSelection MenuSelection = shell::MenuSelection::Amortization;
};

}  // namespace settings
