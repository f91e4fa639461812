#pragma once
#include <cstdint>
#include <optional>

#include "services/settings/screen.h"

namespace entry {

// Offers the value with two decimals in the FieldEditor and reads back a
// decimal number, asking "Again? " on the same line until the text is one.
// No range check. None after ESC (the original's EscapeFlag).
[[nodiscard]] std::optional<double> AskReal(settings::Screen screen, double offered);

// The same for a whole number, offered in plain decimal. The number is kept
// as typed (64 bits), so that a limit check sees it unwrapped.
[[nodiscard]] std::optional<std::int64_t> AskWhole(settings::Screen screen, std::int64_t offered);

}  // namespace entry
