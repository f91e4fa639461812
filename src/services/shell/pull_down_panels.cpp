/*
 * Shows the four menus that drop from the menu bar and turns the user's choice into a key press.
 * Each public function hands a constant description of its panel to RunPanel, which draws it and
 * then reads keys until one of them ends the panel. No command is carried out here: the chosen
 * item's hot key is injected into the keyboard, and whoever reads next acts on it. The highlighted
 * item is local to RunPanel, so a panel starts on its first item each time it opens.
 */
#include "services/shell/pull_down_panels.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <string_view>

#include "pc/keys/scan_codes.h"
#include "pc/machine/pc.h"
#include "services/dos/screen_image.h"
#include "services/settings/color_scheme.h"
#include "services/shell/draw_box.h"
#include "services/shell/menu_bar.h"

namespace shell {
namespace {

namespace scan = pc::scan;

// One line of a panel: the text around its hot letter and the hot key that
// choosing it injects.
struct PanelItem {
  std::string_view before;
  char letter;
  std::string_view after;
  std::uint8_t key;
};

struct PullDownPanel {
  int boxLeft, boxTop, boxRight, boxBottom;  // the DrawBox area
  std::string_view label;                    // at column boxLeft + 3, row 3
  // Screen coordinates inside the frame; item n stands on row n of this area, so it needs at least
  // as many rows as there are items.
  pc::WindowRect itemArea;
  std::span<const PanelItem> items;
  // Keys that move the highlight to their own item before it is injected.
  std::string_view shownLetters = {};
  // Each key listed here must also be the key of an item, because RunPanel highlights whatever
  // ItemWithKey finds, and its 0 for no match is not an item.
  std::span<const std::uint8_t> shownKeys = {};
};

// Hot letters must differ within a panel, since the search stops at the first match. The key named
// in the text is plain wording; the last field is what gets injected.
constexpr PanelItem kAmortizationItems[] = {
    {" ", 'M', "onthly Payment         F1", scan::F1},
    {" ", 'T', "erm of Loan       Alt- F1", scan::AltF1},
    {" ", 'P', "rinciple          Ctrl-F1", scan::CtrlF1},
    {" Pay-Off Amn't ", 'N', "ow       F2", scan::F2},
    {" Trac", 'k', " Payments          F3", scan::F3},
};

constexpr PanelItem kDepreciationItems[] = {
    {" ", 'S', "teady Withdrawl Am't         F9", scan::F9},
    {" ", 'H', "ow Long Money Will Last Alt- F9", scan::AltF9},
    {" ", 'P', "rinciple Needed         Ctrl-F9", scan::CtrlF9},
};

constexpr PanelItem kGrowthItems[] = {
    {" ", 'N', "um. of Yrs. to Maturity (One Deposit)    F7", scan::F7},
    {" ", 'M', "aturity Value (One Deposit)         Alt- F7", scan::AltF7},
    {" ", 'P', "resent Value (One Deposit)          Ctrl-F7", scan::CtrlF7},
    {" Maturity ", 'V', "alue (Continuous Deposit)       F8", scan::F8},
    {" Deposit ", 'A', "mount (Continuous Deposit)  Ctrl-F8", scan::CtrlF8},
};

constexpr PanelItem kOptionsItems[] = {
    {" Pocket ", 'C', "alculator          Alt-C", scan::AltC},
    {" Convert ", 'I', "nterest Rates     Alt-I", scan::AltI},
    {" Change Calculation ", 'M', "ode    Alt-M", scan::AltM},
    {" ", 'N', "ew Operating Colors       Alt-N", scan::AltN},
    {" ", 'P', "rinter/Screen             Alt-P", scan::AltP},
    {" ", 'Q', "uit QUIDQUOTIENT          Alt-Q", scan::AltQ},
    {" ", 'A', "ccess to DOS              Alt-X", scan::AltX},
    {" ", 'H', "elp                         F10", scan::F10},
};
// These three move the highlight before they are injected; the other hot keys leave it where it
// is.
constexpr std::uint8_t kOptionsShownKeys[] = {scan::AltC, scan::AltN, scan::AltP};

char Upper(std::uint8_t ch) { return static_cast<char>(std::toupper(ch)); }

// The item row in the item area, highlighted or plain.
void DrawItem(pc::Crt& crt, const settings::ColorScheme& colors, const PanelItem& item, int row,
              bool highlighted) {
  const std::uint8_t text = highlighted ? colors.MenuSelectText : colors.MenuText;
  crt.GotoXY(1, row);
  // The background is set before ClrEol so that the whole row takes it, not just the cells under
  // the text.
  crt.SetBackgroundWhole(highlighted ? colors.MenuSelectBack : colors.MenuBack);
  crt.ClrEol();
  crt.TextColor(text);
  crt.Write(item.before);
  crt.TextColor(colors.MenuHotLetter);
  crt.Write(item.letter);
  crt.TextColor(text);
  crt.Write(item.after);
}

void DrawPanel(settings::Screen screen, const PullDownPanel& panel) {
  pc::Crt& crt = screen.pc.crt;
  DrawBox(screen.pc, panel.boxLeft, panel.boxTop, panel.boxRight, panel.boxBottom,
          screen.colors.MenuText, screen.colors.MenuBack);
  crt.GotoXY(3, 2);  // column boxLeft + 3, row 3 of the screen
  // The label borrows the highlight's background colour as its text colour.
  crt.TextColor(screen.colors.MenuSelectBack);
  crt.Write(panel.label);
  crt.SetWindow(panel.itemArea);
  crt.SetBackgroundWhole(screen.colors.MenuBack);
  crt.ClrScr();
  // The first item is left to the last call, which draws it highlighted to agree with RunPanel's
  // starting selection. A panel therefore needs at least one item.
  for (std::size_t i = 1; i < panel.items.size(); ++i) {
    DrawItem(crt, screen.colors, panel.items[i], static_cast<int>(i) + 1, false);
  }
  DrawItem(crt, screen.colors, panel.items[0], 1, true);
}

// The item (1-based) whose hot letter is ch in either case, or whose key is
// the scan code; 0 when there is none.
int ItemWithLetter(const PullDownPanel& panel, std::uint8_t ch) {
  for (std::size_t i = 0; i < panel.items.size(); ++i) {
    // Both sides are raised to capitals because a table letter may be small, as the k of "Track
    // Payments" is.
    if (Upper(static_cast<std::uint8_t>(panel.items[i].letter)) == Upper(ch)) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

int ItemWithKey(const PullDownPanel& panel, std::uint8_t scanCode) {
  for (std::size_t i = 0; i < panel.items.size(); ++i) {
    if (panel.items[i].key == scanCode) return static_cast<int>(i) + 1;
  }
  return 0;
}

void RunPanel(settings::Screen screen, const PullDownPanel& panel) {
  DrawPanel(screen, panel);
  const int last = static_cast<int>(panel.items.size());
  int selected = 1;
  // The old row is redrawn plain while selected still names it; only then does the selection move.
  const auto highlight = [&](int item) {
    DrawItem(screen.pc.crt, screen.colors, panel.items[selected - 1], selected, false);
    selected = item;
    DrawItem(screen.pc.crt, screen.colors, panel.items[selected - 1], selected, true);
  };
  // Character 0 followed by a scan code is the form in which ReadKey delivers an extended key.
  const auto inject = [&](std::uint8_t key) { dos::InjectKey(screen.pc, 0, key); };
  for (;;) {
    const std::uint8_t ch = screen.pc.keyboard.ReadKey();
    if (ch == 0) {
      const std::uint8_t code = screen.pc.keyboard.ReadKey();
      if (code == scan::Up) {
        // The ends wrap: Up on the first of the eight Options items goes to the eighth.
        highlight(selected == 1 ? last : selected - 1);
      } else if (code == scan::Down) {
        highlight(selected == last ? 1 : selected + 1);
      } else if (code == scan::Left || code == scan::Right) {
        // The arrow closes the panel and is passed on as the next key.
        inject(code);
        return;
      } else if (IsCommandKey(code)) {
        // A command key need not belong to this panel: F1 pressed in Options closes it and is
        // passed on as well.
        if (std::ranges::find(panel.shownKeys, code) != panel.shownKeys.end()) {
          highlight(ItemWithKey(panel, code));
        }
        inject(code);
        return;
      }
    } else if (ch == pc::key_char::Enter) {
      inject(panel.items[selected - 1].key);
      return;
    } else if (ch == pc::key_char::Esc) {
      dos::InjectKey(screen.pc, 22,
                     dos::kInjectedScan);  // the main loop ignores it and shows the bar again
      return;
    } else if (const int item = ItemWithLetter(panel, ch)) {
      // The key is compared as a capital, so shownLetters must hold capitals. In Options, c moves
      // the highlight to the calculator before Alt-C is injected.
      if (panel.shownLetters.find(Upper(ch)) != std::string_view::npos) highlight(item);
      inject(panel.items[item - 1].key);
      return;
    }
  }
}

}  // namespace

void AmortizationPanel(settings::Screen screen) {
  // DrawBox keeps a plain column on each side, so the frame runs over columns 7 to 36 and the
  // items fill 8 to 35 within it.
  RunPanel(screen, {6, 2, 37, 10, "Find:", {8, 4, 35, 9}, kAmortizationItems});
}

void DepreciationPanel(settings::Screen screen) {
  RunPanel(screen, {22, 2, 59, 8, "Find:", {24, 4, 57, 7}, kDepreciationItems});
}

void GrowthPanel(settings::Screen screen) {
  // This box is 50 columns wide and ends at the screen's edge, column 80, so it starts to the left
  // of its title's cell, which begins at column 38.
  RunPanel(screen, {31, 2, 80, 10, "Find:", {33, 4, 78, 9}, kGrowthItems});
}

void OptionsPanel(settings::Screen screen) {
  // Ends at column 69, the last of the Options title's cell, and extends to the left from there.
  RunPanel(screen,
           {32, 2, 69, 13, "Choose:", {34, 4, 67, 12}, kOptionsItems, "C", kOptionsShownKeys});
}

}  // namespace shell
