#pragma once
#include <optional>
#include <span>

#include "engine/params/param_entry.h"
#include "services/settings/screen.h"

namespace params {

// The pop-up list of changeable inputs in the middle of the calculator screen.
// The entry chosen (1-based) by Enter or a hot letter; none after ESC, and at
// once for an empty list (the calculator is then left, as by the original's
// leave flag). The pop-up is wiped either way; after a choice the window is
// columns 1-80, rows 1-20, cursor at its top-left.
[[nodiscard]] std::optional<int> ShowParamMenu(settings::Screen screen,
                                               std::span<const ParamEntry> entries);

}  // namespace params
