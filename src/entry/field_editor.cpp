/*
 * Edits one number in place on the screen. The LineEdit holds the text and the cursor index, while
 * FieldEditor reads the keys and redraws from the column and row it noted on entry. Hot keys are
 * picked out first and go to HotKeyGuard; every other key goes to the line, and the change it
 * reports decides what is redrawn or ends the loop.
 */
#include "entry/field_editor.h"

#include <algorithm>

#include "entry/hot_key_guard.h"
#include "line_edit/line_edit.h"
#include "pc/keys/scan_codes.h"
#include "pc/machine/pc.h"

namespace entry {

namespace {

bool IsFieldCharacter(std::uint8_t ch) {
  return (ch >= '0' && ch <= '9') || ch == ',' || ch == '.';
}

// At the end of a full text a new character would fall out at once: it is
// not taken, and the cursor stays on the field.
constexpr line_edit::Rules kNumberField{
    .capacity = kFieldLength, .takes = IsFieldCharacter, .cursor = line_edit::CursorRule::Free};

bool IsHotKey(pc::BiosKey key) {
  // A scan code names an extended key only when the character is 0; a typed character carries a
  // scan code too.
  if (key.ch != 0) return false;
  switch (key.scan) {
    case pc::scan::AltP:
    case pc::scan::AltC:
    case pc::scan::AltN:
    case pc::scan::AltM:
    case pc::scan::F5:
    case pc::scan::F10:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::optional<std::string> FieldEditor(settings::Screen screen, std::string_view offered) {
  auto& crt = screen.pc.crt;
  const int startX = crt.WhereX();
  const int startY = crt.WhereY();
  line_edit::LineEdit line(kNumberField, offered);
  crt.Write(line.Text());

  const auto index = [&] { return static_cast<int>(line.Index()); };
  const auto toIndex = [&] { crt.GotoXY(startX + index(), startY); };
  for (;;) {
    const pc::BiosKey key = screen.pc.keyboard.ReadWholeKey();
    if (IsHotKey(key)) {
      HotKeyGuard(screen, key.scan, index());
      // The line never sees a hot key, so its text and index are unchanged.
      continue;
    }
    switch (line.Apply(key)) {
      case line_edit::Change::None:
        break;
      case line_edit::Change::Moved:
        toIndex();
        break;
      case line_edit::Change::Inserted:
      case line_edit::Change::Replaced:
        // A longer text over the shorter one: nothing to clear.
        crt.GotoXY(startX, startY);
        crt.Write(line.Text());
        toIndex();
        break;
      case line_edit::Change::Erased:
      case line_edit::Change::Deleted:
        crt.GotoXY(startX, startY);
        // The text is now shorter: without clearing, "125" cut to "12" would still show the 5.
        crt.ClrEol();
        crt.Write(line.Text());
        toIndex();
        break;
      case line_edit::Change::Entered: {
        crt.WriteLn();
        std::string text = line.Text();
        // ParseReal and ParseWhole refuse commas, so "1,250.00" has to leave here as "1250.00".
        std::erase(text, ',');
        return text;
      }
      case line_edit::Change::Escaped:
        return std::nullopt;
    }
  }
}

}  // namespace entry
