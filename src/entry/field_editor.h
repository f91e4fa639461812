#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "services/settings/screen.h"

namespace entry {

inline constexpr int kFieldLength = 14;

// The one-line number editor. Writes the offered text at the cursor and lets
// the user edit it: digits, commas and full stops are inserted at the cursor
// (a text that is full loses its last character), Backspace, Del, Home, End,
// Left and Right edit and move; Alt-P, Alt-C, Alt-N, Alt-M, F5 and F10 go to
// the HotKeyGuard. Enter ends the line and answers the text with its commas
// removed; ESC answers nothing (no line break), and so do the prompts.
[[nodiscard]] std::optional<std::string> FieldEditor(settings::Screen screen,
                                                     std::string_view offered);

}  // namespace entry
