#pragma once
#include <cstdint>
#include <string>

namespace pc {
class Pc;
}
namespace settings {
struct ColorScheme;
}

namespace entry {

inline constexpr int kFieldLength = 14;

// The one-line number editor. Writes the text at the cursor and lets the user
// edit it: digits, commas and full stops are inserted at the cursor (a text
// that is full loses its last character), Backspace, Del, Home, End, Left and
// Right edit and move; Alt-P, Alt-C, Alt-N, Alt-M, F5 and F10 go to the
// HotKeyGuard. Enter ends the line and keeps the text; ESC gives the text "1"
// and sets EscapeFlag to 1 (no line break). Commas are removed on the way out.
void FieldEditor(pc::Pc& pc, const settings::ColorScheme& colors, std::string& text,
                 std::uint8_t& EscapeFlag);

}  // namespace entry
