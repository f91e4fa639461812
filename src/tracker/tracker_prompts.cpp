#include "tracker/tracker_prompts.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "services/dos/program_launch.h"
#include "entry/hot_key_guard.h"
#include "services/help/help_viewer.h"
#include "pc/machine/pc.h"
#include "pc/keys/scan_codes.h"
#include "services/settings/color_scheme.h"
#include "engine/tracker/tracker_date.h"

namespace tracker {
namespace {

constexpr std::size_t kLineNumberLength = 5;

bool IsDateCharacter(std::uint8_t ch) {
  return (ch >= '0' && ch <= '9') || ch == '-' || ch == '.' || ch == '/';
}

bool IsLineNumberCharacter(std::uint8_t ch) { return (ch >= '0' && ch <= '9') || ch == '-'; }

// The last character typed taken off the screen: the cursor back one column
// and the rest of the row cleared.
void EraseLast(pc::Crt& crt) {
  crt.GotoXY(crt.WhereX() - 1, crt.WhereY());
  crt.ClrEol();
}

// The whole text as a 16-bit integer.
std::optional<int> IntegerOf(std::string_view text) {
  std::int16_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> AskDate(pc::Pc& pc, const settings::ColorScheme& colors) {
  pc::Crt& crt = pc.crt;
  constexpr std::string_view kQuestion = "Please enter date:  ";
  crt.Write(kQuestion);
  std::string text;
  for (;;) {
    const std::uint8_t ch = pc.keyboard.ReadKey();
    if (ch == 0) {
      const std::uint8_t scan = pc.keyboard.ReadKey();
      if (scan == pc::scan::AltC || scan == pc::scan::F10) entry::HotKeyGuard(pc, colors, scan, 0);
    } else if (ch == pc::key_char::Enter) {
      crt.WriteLn();
      if (TypedDate(text)) return text;
      crt.WriteLn(kDateRule);
      crt.Write(kQuestion);
      text.clear();
    } else if (ch == pc::key_char::Esc) {
      return std::nullopt;
    } else if (ch == pc::key_char::Backspace) {
      if (!text.empty()) {
        text.pop_back();
        EraseLast(crt);
      }
    } else if (IsDateCharacter(ch) && text.size() < kDateTextLength) {
      text += static_cast<char>(ch);
      crt.Write(static_cast<char>(ch));
    }
  }
}

std::optional<int> AskLineNumber(pc::Pc& pc, const settings::ColorScheme& colors,
                                 const std::function<void()>& redraw) {
  pc::Crt& crt = pc.crt;
  std::string text;
  std::size_t shown = 0;  // the characters of the text on the screen
  for (;;) {
    const std::uint8_t ch = pc.keyboard.ReadKey();
    if (ch == 0) {
      const std::uint8_t scan = pc.keyboard.ReadKey();
      if (scan != pc::scan::AltC && scan != pc::scan::F10) continue;
      if (scan == pc::scan::AltC) {
        dos::RunPocketCalculator(pc, colors);
      } else {
        help::ShowHelp(pc, colors);
      }
      redraw();
      shown = 0;
    } else if (ch == pc::key_char::Esc) {
      return std::nullopt;
    } else if (ch == pc::key_char::Backspace) {
      if (text.empty()) continue;
      text.pop_back();
      if (shown > 0) {
        --shown;
        EraseLast(crt);
      }
    } else if (ch == pc::key_char::Enter) {
      crt.WriteLn();
      const std::optional<int> number = IntegerOf(text);
      text.clear();
      shown = 0;
      if (!number) {
        crt.WriteLn("Invalid Integer Representation...");
        crt.Write("Please enter again:  ");
      } else if (*number < 1 || *number > kHighestLineNumber) {
        crt.Write("Please enter a number between 0 and " + std::to_string(kHighestLineNumber) +
                  ":  ");
      } else {
        return number;
      }
    } else if (IsLineNumberCharacter(ch) && text.size() < kLineNumberLength) {
      text += static_cast<char>(ch);
      crt.Write(static_cast<char>(ch));
      ++shown;
    }
  }
}

}  // namespace tracker
