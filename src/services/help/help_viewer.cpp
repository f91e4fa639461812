#include "services/help/help_viewer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/help/help_text.h"
#include "engine/output/text_fields.h"
#include "pc/keys/scan_codes.h"
#include "pc/machine/pc.h"

namespace help {
namespace {

constexpr int kShownLines = 20;
constexpr int kPageStep = kShownLines - 1;  // consecutive pages share a line
constexpr int kSections = 9;

// The text area (columns 2-80 of rows 2-21) and the key area below it;
// screen coordinates.
constexpr pc::WindowRect kTextArea{2, 2, 80, 2 + kShownLines - 1};
constexpr pc::WindowRect kKeyArea{1, 23, 80, 25};

// Which lines are shown: top to Bottom(), always 20 of them.
struct HelpView {
  int top = 1;
  int lastLine = 1;  // the text's last line
  std::array<int, kSections> sectionLines{};

  int Bottom() const { return top + kShownLines - 1; }
  int LastTop() const { return std::max(1, lastLine - kShownLines + 1); }
  bool AtTop() const { return top == 1; }
  bool AtBottom() const { return Bottom() >= lastLine; }
};

// How a key changes the text area.
enum class Redraw { None, ScrollDown, ScrollUp, Whole };

// Moves the view for an extended key; every key that cannot move it from
// where it stands does nothing.
Redraw MoveView(HelpView& view, std::uint8_t scan) {
  switch (scan) {
    case pc::scan::Home:
      if (view.AtTop()) return Redraw::None;
      view.top = 1;
      return Redraw::Whole;
    case pc::scan::Up:
      if (view.AtTop()) return Redraw::None;
      --view.top;
      return Redraw::ScrollDown;
    case pc::scan::Down:
      if (view.AtBottom()) return Redraw::None;
      ++view.top;
      return Redraw::ScrollUp;
    case pc::scan::PgUp:
      if (view.AtTop()) return Redraw::None;
      view.top = std::max(1, view.top - kPageStep);
      return Redraw::Whole;
    case pc::scan::PgDn:
      if (view.AtBottom()) return Redraw::None;
      view.top = std::min(view.lastLine, view.Bottom() + kPageStep) - kShownLines + 1;
      return Redraw::Whole;
    case pc::scan::End:
      if (view.AtBottom()) return Redraw::None;
      view.top = view.LastTop();
      return Redraw::Whole;
    default:
      break;
  }
  if (scan < pc::scan::Alt1 || scan >= pc::scan::Alt1 + kSections) return Redraw::None;
  const int heading = view.sectionLines[scan - pc::scan::Alt1];
  // A heading too near the end goes as high as the last page lets it.
  const int target = std::min(heading, view.LastTop());
  if (heading == 0 || view.top == target) return Redraw::None;
  view.top = target;
  return Redraw::Whole;
}

// Writes a text line on a row of the text area straight into video memory,
// so that a line as wide as the area neither wraps nor scrolls it.
void PutLine(pc::VideoMemory& video, int row, std::string_view line, std::uint8_t attr) {
  const int width = kTextArea.x2 - kTextArea.x1 + 1;
  const int length = std::min(static_cast<int>(line.size()), width);
  for (int i = 0; i < length; ++i) {
    video.Put(kTextArea.x1 - 1 + i, row - 1, static_cast<std::uint8_t>(line[i]), attr);
  }
}

struct HelpScreen {
  pc::Crt& crt;
  std::span<const std::string_view> lines;
  std::uint8_t textAttr;
  std::uint8_t clearAttr;

  void PutTextLine(int row, int line) {
    PutLine(crt.Video(), row, lines[static_cast<std::size_t>(line - 1)], textAttr);
  }

  void DrawTextArea(const HelpView& view) {
    crt.BiosScrollUp(0, clearAttr, kTextArea);
    const int last = std::min(view.Bottom(), view.lastLine);
    for (int line = view.top; line <= last; ++line) {
      PutTextLine(kTextArea.y1 + line - view.top, line);
    }
  }

  void Show(const HelpView& view, Redraw redraw) {
    switch (redraw) {
      case Redraw::None:
        break;
      case Redraw::ScrollDown:
        crt.BiosScrollDown(1, textAttr, kTextArea);
        PutTextLine(kTextArea.y1, view.top);
        break;
      case Redraw::ScrollUp:
        crt.BiosScrollUp(1, textAttr, kTextArea);
        PutTextLine(kTextArea.y2, view.Bottom());
        break;
      case Redraw::Whole:
        DrawTextArea(view);
        break;
    }
  }
};

struct PositionText {
  std::string_view text;
  char mark;
};

PositionText Position(const HelpView& view) {
  if (view.AtTop()) return {"TOP OF FILE!                     PgDn", '\x19'};
  if (view.AtBottom()) return {"BOTTOM OF FILE!                  PgUp", '\x18'};
  return {"PgUp/PgDn", '\x12'};
}

void DrawKeyArea(pc::Crt& crt, const settings::ColorScheme& colors, const HelpView& view) {
  crt.SetWindow(kKeyArea);
  crt.SetBackgroundWhole(colors.HelpKeysBack);
  crt.ClrScr();
  crt.TextColor(colors.HelpKeysText);
  const PositionText position = Position(view);
  crt.Write(output::RightAligned("F5:  RETURN", 13));
  crt.Write(output::RightAligned(position.text, 59));
  crt.Write(output::RightAligned(std::string_view(&position.mark, 1), 2));
  crt.GotoXY(1, 3);
  crt.Write("  Choose Options:  ");
}

}  // namespace

void ShowHelp(settings::Screen screen) {
  pc::Crt& crt = screen.pc.crt;
  HelpView view;
  const std::span<const std::string_view> lines = HelpLines();
  view.lastLine = static_cast<int>(lines.size());
  for (int section = 1; section <= kSections; ++section) {
    view.sectionLines[section - 1] = SectionHeadingLine(section);
  }

  crt.Window(1, 1, 80, 25);
  crt.SetBackgroundWhole(screen.colors.HelpBack);
  crt.ClrScr();
  const std::uint8_t clearAttr = crt.TextAttr();
  crt.TextColor(screen.colors.HelpText);
  HelpScreen help{crt, lines, crt.TextAttr(), clearAttr};
  help.DrawTextArea(view);
  DrawKeyArea(crt, screen.colors, view);
  for (;;) {
    const std::uint8_t key = screen.pc.keyboard.ReadKey();
    if (key == pc::key_char::Esc) break;
    if (key == 0) {
      const std::uint8_t scan = screen.pc.keyboard.ReadKey();
      if (scan == pc::scan::F5) break;
      help.Show(view, MoveView(view, scan));
    }
    DrawKeyArea(crt, screen.colors, view);
  }
  crt.Window(1, 1, 80, 25);
}

}  // namespace help
