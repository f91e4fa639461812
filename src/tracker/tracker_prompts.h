#pragma once
#include <functional>
#include <optional>
#include <string>

namespace pc {
class Pc;
}
namespace settings {
struct ColorScheme;
}

namespace tracker {

// "Please enter date:  " at the cursor, then up to 9 characters of digits,
// "-", "." and "/", taken as typed without any check; Backspace takes the
// last one back and Enter ends the entry on the next row. Alt-C and F10 run
// the pocket calculator or help over the prompt and put it back. False after
// Esc, with the date emptied.
bool AskDate(pc::Pc& pc, const settings::ColorScheme& colors, std::string& date);

// The line numbers a ledger line can be named by: 1 to 480 (the opening
// line, 0, is never named).
inline constexpr int kHighestLineNumber = 480;

// A line number typed at the cursor after the caller's question: up to 5
// digits and "-". A text that is no 16-bit integer, or a number outside
// 1-480, is answered on the rows below and typed again. Alt-C and F10 run the
// pocket calculator or help; redraw then puts the screen and the question
// back, and what was typed before stays in the entry unseen. Nothing after
// Esc.
std::optional<int> AskLineNumber(pc::Pc& pc, const settings::ColorScheme& colors,
                                 const std::function<void()>& redraw);

}  // namespace tracker
