#pragma once
#include <cstdint>

#include "engine/calc/loan_method.h"
#include "engine/output/output_target.h"
#include "services/settings/color_scheme.h"

namespace settings {

// What every screen of a QUIDQT run may read, and its services change: the
// colours, the loan method, where results go, and the menu bar's remembered
// title. CalcMethod and OutputTarget start as A and Screen in every run.
struct RunSettings {
  ColorScheme colors;
  std::uint8_t CalcMethod = calc::kMethodA;
  std::uint8_t OutputTarget = output::kScreen;
  std::uint8_t MenuSelection = 1;
};

}  // namespace settings
