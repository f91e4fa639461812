#include "services/settings/color_editor.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "pc/keys/box_chars.h"
#include "pc/keys/scan_codes.h"
#include "pc/machine/pc.h"
#include "services/entry/any_key.h"

namespace settings {
namespace {

constexpr std::uint8_t kBlink = 0x80;
constexpr int kGridColumns = 16;
constexpr int kGridRows = 8;

using Role = std::uint8_t ColorScheme::*;

// One text of the sample, written in its text entry; it blinks while the
// element it belongs to is selected (0: a text that never blinks).
struct SampleText {
  int column, row;  // screen position
  std::string_view text;
  Role colour;
  int blinksFor;
};

// A rectangle of the sample, cleared in its background entry, and its texts.
struct SampleArea {
  pc::WindowRect rect;
  int firstBottom;  // the last row cleared when the editor opens
  Role background;
  std::span<const SampleText> texts;
};

using CS = ColorScheme;
// Rules of the single line character.
template <std::size_t N>
constexpr std::array<char, N> Rule() {
  std::array<char, N> rule{};
  rule.fill(pc::kSingleLine.horizontal);
  return rule;
}
constexpr std::array<char, 9> kRule9Chars = Rule<9>();
constexpr std::array<char, 11> kRule11Chars = Rule<11>();
constexpr std::string_view kRule9{kRule9Chars.data(), kRule9Chars.size()};
constexpr std::string_view kRule11{kRule11Chars.data(), kRule11Chars.size()};

constexpr SampleText kWorkTexts[] = {
    {3, 4, "How many payments will you make: ", &CS::PromptText, 1},
    {3, 5, "PRINCIPLE", &CS::TitleText, 2},
    {3, 6, "---------", &CS::TitleText, 2},
    {3, 7, "$10,000", &CS::TableOddText, 3},
    {3, 8, "$15,000", &CS::TableEvenText, 4},
};
constexpr SampleText kDesktopTexts[] = {
    {3, 10, "Choose Options_", &CS::QuestionText, 5},
};
constexpr SampleText kFooterTexts[] = {
    {3, 12, kRule11, &CS::FooterText, 6},
    {3, 13, "F5:  RETURN", &CS::FooterText, 6},
    {3, 14, kRule11, &CS::FooterText, 6},
};
constexpr SampleText kHelpTexts[] = {
    {20, 9, "Help Screen", &CS::HelpText, 8},
    {20, 10, "To learn more about...", &CS::HelpText, 8},
};
constexpr SampleText kHelpKeysTexts[] = {
    {20, 12, kRule9, &CS::HelpKeysText, 9},
    {20, 13, "PGUP/PGDN", &CS::HelpKeysText, 9},
    {20, 14, kRule9, &CS::HelpKeysText, 9},
};
constexpr SampleText kMainMenuTexts[] = {
    {3, 15, "     MAIN MENU", &CS::MainMenuText, 7},
    {3, 16, "     ---------", &CS::MainMenuText, 7},
    {3, 18, " F1:  Find Monthly", &CS::MainMenuText, 7},
    {3, 19, " F2:  Find Princip", &CS::MainMenuText, 7},
    {3, 20, " F3:  Find Pay-Off", &CS::MainMenuText, 7},
};
constexpr SampleText kPanelTexts[] = {
    {23, 16, "  P", &CS::MenuHotLetter, 10},
    {26, 16, "rinciple", &CS::MenuText, 11},
    {23, 17, "  P", &CS::MenuHotLetter, 0},
    {26, 17, "ayment Amount", &CS::MenuText, 0},
};
constexpr SampleText kSelectedItemTexts[] = {
    {24, 18, " N", &CS::MenuHotLetter, 0},
    {26, 18, "umber of Paymen", &CS::MenuSelectText, 12},
};

// In the order of the opening drawing.
enum Area { Work, Desktop, Footer, Help, HelpKeys, MainMenu, Panel, SelectedItem };
constexpr SampleArea kAreas[] = {
    {{3, 4, 37, 8}, 8, &CS::WorkBack, kWorkTexts},
    {{3, 9, 19, 10}, 10, &CS::DesktopBack, kDesktopTexts},
    {{3, 11, 19, 14}, 14, &CS::FooterBack, kFooterTexts},
    {{20, 9, 42, 11}, 11, &CS::HelpBack, kHelpTexts},
    {{20, 12, 42, 14}, 18, &CS::HelpKeysBack, kHelpKeysTexts},
    {{3, 15, 21, 21}, 21, &CS::MainMenuBack, kMainMenuTexts},
    {{23, 15, 42, 21}, 21, &CS::MenuBack, kPanelTexts},
    {{24, 18, 41, 18}, 18, &CS::MenuSelectBack, kSelectedItemTexts},
};

// The ColorElements 1-12: the two entries the grid sets, and the areas
// redrawn with the element (those it shares a rectangle with included).
struct ColorElement {
  Role background;
  Role text;
  Area firstArea, lastArea;
};
constexpr std::array<ColorElement, kColorElements> kElements = {{
    {&CS::WorkBack, &CS::PromptText, Work, Work},
    {&CS::WorkBack, &CS::TitleText, Work, Work},
    {&CS::WorkBack, &CS::TableOddText, Work, Work},
    {&CS::WorkBack, &CS::TableEvenText, Work, Work},
    {&CS::DesktopBack, &CS::QuestionText, Desktop, Desktop},
    {&CS::FooterBack, &CS::FooterText, Footer, Footer},
    {&CS::MainMenuBack, &CS::MainMenuText, MainMenu, MainMenu},
    {&CS::HelpBack, &CS::HelpText, Help, Help},
    {&CS::HelpKeysBack, &CS::HelpKeysText, HelpKeys, HelpKeys},
    {&CS::MenuBack, &CS::MenuHotLetter, Panel, SelectedItem},
    {&CS::MenuBack, &CS::MenuText, Panel, SelectedItem},
    {&CS::MenuSelectBack, &CS::MenuSelectText, Panel, SelectedItem},
}};

const ColorElement& Element(int k) { return kElements[static_cast<std::size_t>(k - 1)]; }

// A double-line frame from the cursor, of the given inner width and height,
// each row between two margins; the last row without a line break.
void WriteDoubleFrame(pc::Crt& crt, int width, int height, std::string_view margin) {
  const pc::BoxChars& box = pc::kDoubleLine;
  const std::string m(margin);
  crt.WriteLn(m + box.Top(width) + m);
  const std::string side = m + box.Side(width) + m;
  for (int row = 0; row < height; ++row) crt.WriteLn(side);
  crt.Write(m + box.Bottom(width) + m);
}

// Fixed colours, red on black.
void ShowKeyHints(pc::Crt& crt) {
  crt.SetTextAttr(0);
  crt.Window(1, 23, 80, 25);
  crt.ClrScr();
  crt.Window(2, 24, 80, 25);
  crt.ClrScr();
  crt.TextColor(4);
  crt.WriteLn("ESC to Exit Color Change    \x1B\x18\x19\x1A Home/End");
  crt.Write("Return Selects text for color change.");
}

void ShowGridFrame(pc::Crt& crt) {
  crt.Window(55, 8, 78, 18);
  crt.SetTextAttr(15);
  WriteDoubleFrame(crt, 18, 9, " ");
}

// Square t of row b: text colour t on background b.
void ShowGrid(pc::Crt& crt) {
  crt.Window(57, 9, 74, 16);
  crt.ClrScr();
  for (int b = 0; b < kGridRows; ++b) {
    crt.SetTextAttr(0);
    crt.Write(' ');
    for (int t = 0; t < kGridColumns; ++t) {
      crt.TextBackground(static_cast<std::uint8_t>(b));
      crt.TextColor(static_cast<std::uint8_t>(t));
      crt.Write('\xFE');
    }
    if (b < kGridRows - 1) crt.WriteLn();
  }
}

void ShowSampleFrame(pc::Crt& crt) {
  crt.Window(1, 3, 45, 23);
  crt.SetTextAttr(15);
  WriteDoubleFrame(crt, 40, 18, " ");
}

class ColorEditor {
 public:
  ColorEditor(pc::Pc& pc, ColorScheme& colors) : pc_(pc), crt_(pc.crt), colors_(colors) {}

  void Open() {
    ShowKeyHints(crt_);
    ShowGridFrame(crt_);
    ShowGrid(crt_);
    ShowSampleFrame(crt_);
    for (const SampleArea& area : kAreas) DrawArea(area, current_, area.firstBottom);
  }

  // Until ESC.
  void ReadElementKeys() {
    for (;;) {
      const std::uint8_t key = pc_.keyboard.ReadKey();
      if (key == pc::key_char::Esc) return;
      if (key == pc::key_char::Enter) {
        ChooseInGrid(Element(current_));
        Redraw(current_, true);
      } else if (key == 0) {
        const int next = ElementAfterKey(current_, pc_.keyboard.ReadKey());
        if (next != current_) MoveTo(next);
      }
    }
  }

  void Leave() {
    if (changed_) AskToSave();
    crt_.Window(1, 1, 80, 25);
  }

 private:
  void DrawArea(const SampleArea& area, int selected, int bottom) {
    crt_.Window(area.rect.x1, area.rect.y1, area.rect.x2, bottom);
    crt_.SetBackgroundWhole(colors_.*area.background);
    crt_.ClrScr();
    for (const SampleText& piece : area.texts) {
      crt_.GotoXY(piece.column - area.rect.x1 + 1, piece.row - area.rect.y1 + 1);
      const std::uint8_t colour = colors_.*piece.colour;
      const bool blinks = piece.blinksFor != 0 && piece.blinksFor == selected;
      crt_.TextColor(blinks ? static_cast<std::uint8_t>(colour | kBlink) : colour);
      crt_.Write(piece.text);
    }
  }

  void Redraw(int k, bool selected) {
    const ColorElement& element = Element(k);
    for (int area = element.firstArea; area <= element.lastArea; ++area) {
      const SampleArea& drawn = kAreas[area];
      DrawArea(drawn, selected ? k : 0, drawn.rect.y2);
    }
  }

  void MoveTo(int k) {
    Redraw(current_, false);
    current_ = k;
    Redraw(current_, true);
  }

  // The cursor on the square of the element's colours; Enter takes the square
  // it stands on, ESC leaves the colours as they were.
  void ChooseInGrid(const ColorElement& element) {
    std::uint8_t& background = colors_.*element.background;
    std::uint8_t& text = colors_.*element.text;
    crt_.Window(58, 9, 75, 17);
    // A colour from the file beyond the grid starts on the square it shows as.
    GridSquare square{(text & 0x0F) + 1, (background & 0x07) + 1};
    for (;;) {
      crt_.GotoXY(square.column, square.row);
      const std::uint8_t key = pc_.keyboard.ReadKey();
      if (key == pc::key_char::Enter) {
        background = static_cast<std::uint8_t>(square.row - 1);
        text = static_cast<std::uint8_t>(square.column - 1);
        changed_ = true;
        return;
      }
      if (key == pc::key_char::Esc) return;
      if (key == 0) square = SquareAfterKey(square, pc_.keyboard.ReadKey());
    }
  }

  // Any answer but Y is no. A failed save leaves its report on the line until
  // a key is pressed, as the caller's screen comes back at once.
  void AskToSave() {
    crt_.SetBackgroundWhole(colors_.MenuBack);
    crt_.Window(20, 12, 59, 14);
    crt_.ClrScr();
    crt_.TextColor(colors_.MenuText);
    crt_.Window(20, 12, 60, 14);
    WriteDoubleFrame(crt_, 38, 1, "");
    crt_.Window(22, 13, 58, 13);
    crt_.Write("Save Changes to QUIDQT.CFG (Y/N):  ");
    const std::uint8_t key = pc_.keyboard.ReadKey();
    if (key == 0) pc_.keyboard.ReadKey();
    if (key != 'Y' && key != 'y') return;
    if (SaveColorScheme(pc_, colors_) != pc::dos_error::kNone) entry::WaitForAnyKey(pc_);
  }

  pc::Pc& pc_;
  pc::Crt& crt_;
  ColorScheme& colors_;
  int current_ = 1;
  bool changed_ = false;
};

}  // namespace

void EditColors(pc::Pc& pc, ColorScheme& colors) {
  ColorEditor editor(pc, colors);
  editor.Open();
  editor.ReadElementKeys();
  editor.Leave();
}

int ElementAfterKey(int current, std::uint8_t scan) {
  // clang-format off
  switch (scan) {
    case pc::scan::Down: return current == kColorElements ? 1 : current + 1;
    case pc::scan::Up: return current == 1 ? kColorElements : current - 1;
    case pc::scan::Right: return current + 7 <= kColorElements ? current + 7 : current;
    case pc::scan::Left: return current - 7 >= 1 ? current - 7 : current;
    case pc::scan::Home: return 1;
    case pc::scan::End: return kColorElements;
    default: return current;
  }
  // clang-format on
}

GridSquare SquareAfterKey(GridSquare square, std::uint8_t scan) {
  switch (scan) {
    case pc::scan::Up:
      square.row = square.row == 1 ? kGridRows : square.row - 1;
      break;
    case pc::scan::Down:
      square.row = square.row == kGridRows ? 1 : square.row + 1;
      break;
    case pc::scan::Left:
      if (square.column > 1) {
        --square.column;
      } else if (square.row > 1) {
        square = {kGridColumns, square.row - 1};
      }
      break;
    case pc::scan::Right:
      if (square.column < kGridColumns) {
        ++square.column;
      } else if (square.row < kGridRows) {
        square = {1, square.row + 1};
      }
      break;
    default:
      break;
  }
  return square;
}

}  // namespace settings
