#include "entry/field_editor.h"

#include <algorithm>

#include "entry/hot_key_guard.h"
#include "pc/machine/pc.h"
#include "pc/keys/scan_codes.h"

namespace entry {

namespace {

bool IsFieldCharacter(std::uint8_t ch) { return (ch >= '0' && ch <= '9') || ch == ',' || ch == '.'; }

}  // namespace

void FieldEditor(pc::Pc& pc, const settings::ColorScheme& colors, std::string& text,
                 std::uint8_t& EscapeFlag) {
  auto& crt = pc.crt;
  const int start_x = crt.WhereX();
  const int start_y = crt.WhereY();
  if (text.size() > kFieldLength) text.resize(kFieldLength);
  int index = static_cast<int>(text.size());
  crt.Write(text);

  const auto length = [&] { return static_cast<int>(text.size()); };
  const auto to_index = [&] { crt.GotoXY(start_x + index, start_y); };
  const auto redraw = [&] {
    crt.GotoXY(start_x, start_y);
    crt.ClrEol();
    crt.Write(text);
    to_index();
  };

  for (bool done = false; !done;) {
    const std::uint8_t ch = pc.keyboard.ReadKey();
    if (ch == 0) {
      const std::uint8_t scan = pc.keyboard.ReadKey();
      switch (scan) {
        case pc::scan::Home:
          if (index > 0) {
            index = 0;
            to_index();
          }
          break;
        case pc::scan::Left:
          if (index >= 1) {
            --index;
            to_index();
          }
          break;
        case pc::scan::Right:
          if (index < length()) {
            ++index;
            to_index();
          }
          break;
        case pc::scan::End:
          if (index < length()) {
            index = length();
            to_index();
          }
          break;
        case pc::scan::Del:
          if (index < length()) {
            text.erase(static_cast<std::size_t>(index), 1);
            redraw();
          }
          break;
        case pc::scan::AltP:
        case pc::scan::AltC:
        case pc::scan::AltN:
        case pc::scan::AltM:
        case pc::scan::F5:
        case pc::scan::F10:
          HotKeyGuard(pc, colors, scan, index);
          break;
        default:
          break;
      }
      continue;
    }
    switch (ch) {
      case 8:  // Backspace
        if (index > 0) {
          --index;
          text.erase(static_cast<std::size_t>(index), 1);
          redraw();
        }
        break;
      case pc::key_char::Enter:
        crt.WriteLn();
        done = true;
        break;
      case pc::key_char::Esc:
        text = "1";
        EscapeFlag = 1;
        done = true;
        break;
      default:
        // At the end of a full text a new character would fall out at once:
        // it is not taken, and the cursor stays on the field.
        if (IsFieldCharacter(ch) && index < kFieldLength) {
          const auto at = static_cast<std::size_t>(index);
          text = text.substr(0, at) + static_cast<char>(ch) + text.substr(at);
          ++index;
          if (length() > kFieldLength) text.resize(kFieldLength);
          crt.GotoXY(start_x, start_y);
          crt.Write(text);
          to_index();
        }
        break;
    }
  }
  std::erase(text, ',');
}

}  // namespace entry
