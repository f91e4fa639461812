#include "tracker/tracker_prompts.h"

#include <cstdint>
#include <string_view>

#include "engine/tracker/tracker_date.h"
#include "entry/hot_key_guard.h"
#include "line_edit/line_edit.h"
#include "pc/keys/scan_codes.h"
#include "pc/machine/pc.h"
#include "services/dos/program_launch.h"
#include "services/help/help_viewer.h"
#include "services/settings/color_scheme.h"

namespace tracker {
namespace {

constexpr std::size_t kLineNumberLength = 5;

bool IsDateCharacter(std::uint8_t ch) {
  return (ch >= '0' && ch <= '9') || ch == '-' || ch == '.' || ch == '/';
}

bool IsLineNumberCharacter(std::uint8_t ch) { return (ch >= '0' && ch <= '9') || ch == '-'; }

constexpr line_edit::Rules kDateField{.capacity = kDateTextLength, .takes = IsDateCharacter};
constexpr line_edit::Rules kLineNumberField{.capacity = kLineNumberLength,
                                            .takes = IsLineNumberCharacter};

// The last character typed taken off the screen: the cursor back one column
// and the rest of the row cleared.
void EraseLast(pc::Crt& crt) {
  crt.GotoXY(crt.WhereX() - 1, crt.WhereY());
  crt.ClrEol();
}

// What a service run over a prompt leaves of the text typed so far.
enum class AfterService { TextShown, TextGone };
using Service = std::function<AfterService(std::uint8_t scan)>;

// A field typed at the cursor, every character echoed; Backspace takes the
// last one back, and off the screen while it is shown there. Alt-C and F10
// go to the service. The text at Enter, the cursor on the next row; nothing
// after Esc.
std::optional<std::string> TypeField(pc::Pc& pc, const line_edit::Rules& rules,
                                     const Service& service) {
  pc::Crt& crt = pc.crt;
  line_edit::LineEdit line(rules, "");
  std::size_t shown = 0;  // the characters of the text on the screen
  for (;;) {
    const pc::BiosKey key = pc.keyboard.ReadWholeKey();
    if (key.ch == 0 && (key.scan == pc::scan::AltC || key.scan == pc::scan::F10)) {
      if (service(key.scan) == AfterService::TextGone) shown = 0;
      continue;
    }
    switch (line.Apply(key)) {
      case line_edit::Change::Inserted:
        crt.Write(line.Text().back());
        ++shown;
        break;
      case line_edit::Change::Erased:
        if (shown > 0) {
          --shown;
          EraseLast(crt);
        }
        break;
      case line_edit::Change::Entered:
        crt.WriteLn();
        return line.Text();
      case line_edit::Change::Escaped:
        return std::nullopt;
      default:
        break;
    }
  }
}

}  // namespace

std::optional<std::string> AskDate(settings::Screen screen) {
  const Service overThePrompt = [&](std::uint8_t scan) {
    entry::HotKeyGuard(screen, scan, 0);
    return AfterService::TextShown;
  };
  for (;;) {
    screen.pc.crt.Write("Please enter date:  ");
    std::optional<std::string> text = TypeField(screen.pc, kDateField, overThePrompt);
    if (!text || TypedDate(*text)) return text;
    screen.pc.crt.WriteLn(kDateRule);
  }
}

std::optional<int> AskLineNumber(settings::Screen screen, const std::function<void()>& redraw) {
  pc::Crt& crt = screen.pc.crt;
  const Service thenRedraw = [&](std::uint8_t scan) {
    if (scan == pc::scan::AltC) {
      dos::RunPocketCalculator(screen);
    } else {
      help::ShowHelp(screen);
    }
    redraw();
    return AfterService::TextGone;
  };
  for (;;) {
    const std::optional<std::string> text = TypeField(screen.pc, kLineNumberField, thenRedraw);
    if (!text) return std::nullopt;
    const std::optional<int> number = ParseLineNumber(*text);
    if (!number) {
      crt.WriteLn("Invalid Integer Representation...");
      crt.Write("Please enter again:  ");
    } else if (*number < 1 || *number > kHighestLineNumber) {
      crt.Write("Please enter a number between 0 and " + std::to_string(kHighestLineNumber) +
                ":  ");
    } else {
      return number;
    }
  }
}

}  // namespace tracker
