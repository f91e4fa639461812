#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/tracker/ledger_edits.h"  // kHighestLineNumber
#include "services/settings/screen.h"

namespace tracker {

// "Please enter date:  " at the cursor, then up to 10 characters of digits,
// "-", "." and "/"; Backspace takes the last one back and Enter ends the
// entry on the next row. A text that is no date a file holds as typed
// (TypedDate) is answered by kDateRule on that row, and the question is
// asked again on the next. Alt-C and F10 run the pocket calculator or help
// over the prompt and put it back. The date as typed, or nothing after Esc.
[[nodiscard]] std::optional<std::string> AskDate(settings::Screen screen);

// A line number typed at the cursor after the caller's question: up to 5
// digits and "-". A text that is no 16-bit integer, or a number outside
// 1-480, is answered on the rows below and typed again. Alt-C and F10 run the
// pocket calculator or help; redraw then puts the screen and the question
// back, and what was typed before stays in the entry unseen. Nothing after
// Esc.
[[nodiscard]] std::optional<int> AskLineNumber(settings::Screen screen,
                                               const std::function<void()>& redraw);

}  // namespace tracker
