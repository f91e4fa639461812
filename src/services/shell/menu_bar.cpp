#include "services/shell/menu_bar.h"

#include <cctype>
#include <string_view>

#include "pc/machine/pc.h"
#include "services/dos/screen_image.h"
#include "services/settings/color_scheme.h"
#include "services/shell/pull_down_panels.h"

namespace shell {
namespace {

namespace scan = pc::scan;

// A title of the bar: its 16-column cell on row 1, the hot letter and its
// column, and the panel it opens.
struct MenuTitle {
  int firstColumn, lastColumn;
  char letter;
  std::string_view rest;
  int letterColumn;
  std::uint8_t altKey;
  void (*panel)(settings::Screen);
};

constexpr MenuTitle kTitles[] = {
    {6, 21, 'A', "mortization", 8, scan::AltA, AmortizationPanel},
    {22, 37, 'D', "epriciation", 24, scan::AltD, DepreciationPanel},
    {38, 53, 'G', "rowth", 43, scan::AltG, GrowthPanel},
    {54, 69, 'O', "ptions", 58, scan::AltO, OptionsPanel},
};
constexpr int kTitleCount = static_cast<int>(std::size(kTitles));

const MenuTitle& Title(int number) { return kTitles[number - 1]; }

// The titles are numbered 1 to 4 as the selections are.
int NumberOf(MenuSelection selection) { return static_cast<int>(selection); }
MenuSelection SelectionOf(int number) { return static_cast<MenuSelection>(number); }

// The title in its cell: the cell cleared in its background, the hot letter in
// MenuHotLetter, the rest in the given colour.
void DrawTitle(pc::Crt& crt, const settings::ColorScheme& colors, int number, bool highlighted) {
  const MenuTitle& title = Title(number);
  crt.Window(title.firstColumn, 1, title.lastColumn, 1);
  crt.SetBackgroundWhole(highlighted ? colors.MenuSelectBack : colors.MenuBack);
  crt.ClrScr();
  crt.GotoXY(title.letterColumn - title.firstColumn + 1, 1);
  crt.TextColor(colors.MenuHotLetter);
  crt.Write(title.letter);
  crt.TextColor(highlighted ? colors.MenuSelectText : colors.MenuText);
  crt.Write(title.rest);
}

void DrawBar(pc::Crt& crt, const settings::ColorScheme& colors, int selection) {
  crt.Window(1, 1, 80, 1);
  crt.SetBackgroundWhole(colors.MenuBack);
  crt.ClrScr();
  for (int number = 1; number <= kTitleCount; ++number) DrawTitle(crt, colors, number, false);
  DrawTitle(crt, colors, selection, true);
}

void MoveHighlight(pc::Crt& crt, const settings::ColorScheme& colors, MenuSelection& selection,
                   int number) {
  DrawTitle(crt, colors, NumberOf(selection), false);
  selection = SelectionOf(number);
  DrawTitle(crt, colors, number, true);
}

// The title (1-based) whose hot letter is ch in either case, or whose
// Alt-letter is the scan code; 0 when there is none.
int TitleWithLetter(std::uint8_t ch) {
  for (int number = 1; number <= kTitleCount; ++number) {
    if (Title(number).letter == std::toupper(ch)) return number;
  }
  return 0;
}

int TitleWithAltKey(std::uint8_t code) {
  for (int number = 1; number <= kTitleCount; ++number) {
    if (Title(number).altKey == code) return number;
  }
  return 0;
}

}  // namespace

void DrawDesktopPattern(pc::VideoMemory& video) {
  for (int offset = 2 * pc::kColumns; offset < pc::kScreenBytes; ++offset) {
    std::uint8_t value = 7;  // attribute bytes: light grey on black
    if (offset % 2 == 0) value = offset % 200 == 0 ? '%' : offset % 100 == 0 ? '$' : 176;
    video.SetByte(offset, value);
  }
}

void MenuBar(settings::Screen screen, MenuSelection& selection) {
  pc::Crt& crt = screen.pc.crt;
  if (NumberOf(selection) < 1 || NumberOf(selection) > kTitleCount) {
    selection = MenuSelection::Amortization;
  }
  DrawDesktopPattern(screen.pc.video);
  DrawBar(crt, screen.colors, NumberOf(selection));
  const auto open = [&](int number) {
    if (number != NumberOf(selection)) MoveHighlight(crt, screen.colors, selection, number);
    Title(number).panel(screen);
  };
  for (;;) {
    const std::uint8_t ch = screen.pc.keyboard.ReadKey();
    const int current = NumberOf(selection);
    if (ch == 0) {
      const std::uint8_t code = screen.pc.keyboard.ReadKey();
      if (code == scan::Left) {
        MoveHighlight(crt, screen.colors, selection, current == 1 ? kTitleCount : current - 1);
      } else if (code == scan::Right) {
        MoveHighlight(crt, screen.colors, selection, current == kTitleCount ? 1 : current + 1);
      } else if (const int number = TitleWithAltKey(code)) {
        open(number);
        return;
      } else if (IsCommandKey(code)) {
        dos::InjectKey(screen.pc, 0, code);
        return;
      }
    } else if (ch == pc::key_char::Enter) {
      open(current);
      return;
    } else if (const int number = TitleWithLetter(ch)) {
      open(number);
      return;
    }
  }
}

}  // namespace shell
