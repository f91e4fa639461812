/*
 * Feeds scripted keys to a headless machine and checks the menu bar and its pull-down panels
 * through what lands on the screen and in the keyboard ring. Most tests go through MenuRun, which
 * starts MenuBar by itself and then sends the keys, so a test body mostly inspects the outcome.
 * When the keys pick a command, MenuBar returns and the key it left in the ring is recorded;
 * otherwise it is still waiting and the screen shows the bar or an open panel. The last two tests
 * run the whole program, where the main loop acts on that key.
 */
#include "services/shell/menu_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/headless/headless.h"
#include "shell/quidqt.h"
#include "shell/quidqt_state.h"

namespace {

using pc::Headless;

// Every menu colour different, so that each cell tells which role drew it.
settings::ColorScheme MenuColors() {
  settings::ColorScheme colors = settings::DefaultColors();
  // The attribute constants below are worked out from these five numbers, so a change here needs
  // the same change there.
  colors.MenuBack = 1;
  colors.MenuSelectBack = 2;
  colors.MenuSelectText = 14;
  colors.MenuHotLetter = 4;
  colors.MenuText = 15;
  return colors;
}
// An attribute is background * 16 + foreground: MenuBack 1 with MenuText 15 gives 0x1F, and with
// MenuHotLetter 4 it gives 0x14. A cleared cell carries the background in both halves, so the
// empty bar is 1 * 17 = 0x11.
constexpr std::uint8_t kBarBack = 0x11, kText = 0x1F, kHot = 0x14;
// The same sums for the highlighted title or item, with MenuSelectBack 2 as the background: 2 * 16
// + 14 = 0x2E.
constexpr std::uint8_t kSelectBack = 0x22, kSelectText = 0x2E, kSelectHot = 0x24;
// The label is drawn in the highlight's background colour on the menu background, 1 * 16 + 2. The
// desktop attribute does not depend on the scheme at all.
constexpr std::uint8_t kLabel = 0x12, kDesktop = 0x07;

// MenuBar alone, then what it left in the keyboard ring for the main loop.
struct MenuRun {
  Headless machine;
  shell::QuidqtState state;
  // These three keep 0 and -1 until MenuBar returns, so they mean something only once the machine
  // has finished.
  int injected = 0;  // keys left in the ring
  int ch = -1, scan = -1;

  explicit MenuRun(std::string_view keys, std::uint8_t selection = 1) {
    // Colours and selection have to be in place before Start, because the program body reads them
    // from this object. The body also holds a pointer to the object, so a MenuRun must stay where
    // it was built.
    state.settings.colors = MenuColors();
    state.settings.MenuSelection = static_cast<shell::MenuSelection>(selection);
    machine.Start([this](pc::Pc& pc) {
      shell::MenuBar({pc, state.settings.colors}, state.settings.MenuSelection);
      const pc::Keyboard& keyboard = pc.keyboard;
      // The ring is 32 bytes with two bytes to a key. Adding 32 before the remainder keeps the
      // distance positive when the tail has wrapped below the head: -30 + 32 = 2 bytes, which is
      // one key.
      injected = (keyboard.Tail() - keyboard.Head() + 32) % 32 / 2;
      // A key lies in the ring as its character byte followed by its scan byte. With an empty ring
      // these would be leftover bytes, which is why the tests check the count as well.
      ch = keyboard.DataByte(keyboard.Head());
      scan = keyboard.DataByte(keyboard.Head() + 1);
      return 0;
    });
    machine.Keys(keys);
  }
};

TEST(DesktopPattern, PercentAndDollarDiagonalsInLightGreyWhateverTheColours) {
  MenuRun run("");
  const Headless& machine = run.machine;
  struct Cell {
    int col, row;
    std::uint8_t ch;
  };
  // The sample holds single cells of both diagonals and some plain ones in the shade character
  // 176. Columns 20 and 22 on row 2 sit on either side of the percent sign at 21, so a sign drawn
  // one cell off is caught.
  for (const Cell& cell : {Cell{21, 2, '%'}, Cell{71, 2, '$'}, Cell{41, 3, '%'}, Cell{11, 4, '$'},
                           Cell{61, 4, '%'}, Cell{61, 24, '%'}, Cell{31, 25, '$'}, Cell{1, 2, 176},
                           Cell{20, 2, 176}, Cell{22, 2, 176}, Cell{80, 25, 176}}) {
    EXPECT_EQ(machine.Char(cell.col, cell.row), cell.ch) << cell.col << "," << cell.row;
  }
  // Counting over the whole desktop catches signs that the sampled cells would miss. Row 1 is left
  // out because it belongs to the bar.
  int percents = 0, dollars = 0;
  for (int row = 2; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      percents += machine.Char(col, row) == '%';
      dollars += machine.Char(col, row) == '$';
      // An assertion, so that a wrong attribute stops the test at the first cell instead of
      // reporting up to 24 * 80 = 1920 of them.
      ASSERT_EQ(machine.Attr(col, row), kDesktop) << col << "," << row;
    }
  }
  EXPECT_EQ(percents, 19);
  EXPECT_EQ(dollars, 19);
}

TEST(MenuBarDrawing, TitlesInTheirCellsWithHotLetters) {
  MenuRun run("");
  const Headless& machine = run.machine;
  // String offsets start at 0 and screen columns at 1, so the title put in at offset 7 is expected
  // from column 8.
  std::string bar(80, ' ');
  bar.replace(7, 12, "Amortization").replace(23, 12, "Depriciation");
  bar.replace(42, 6, "Growth").replace(57, 7, "Options");
  EXPECT_EQ(machine.Row(1), bar);
  EXPECT_EQ(machine.Attr(1, 1), kBarBack);
  EXPECT_EQ(machine.Attr(80, 1), kBarBack);
  // The highlight covers the title's whole 16-column cell, 6 to 21, and not just its letters.
  // Column 22 already belongs to the next title, which is unlit.
  EXPECT_EQ(machine.Attr(6, 1), kSelectBack);
  EXPECT_EQ(machine.Attr(8, 1), kSelectHot);
  EXPECT_EQ(machine.Attr(9, 1), kSelectText);
  EXPECT_EQ(machine.Attr(21, 1), kSelectBack);
  EXPECT_EQ(machine.Attr(22, 1), kBarBack);
  // The first letters of the three titles that are not selected. The letter after each one must be
  // back in the normal text colour.
  for (const int col : {24, 43, 58}) {
    EXPECT_EQ(machine.Attr(col, 1), kHot) << col;
    EXPECT_EQ(machine.Attr(col + 1, 1), kText) << col;
  }
}

// Which title is highlighted: by the remembered selection, and after arrows.
TEST(MenuBarDrawing, HighlightFollowsSelectionAndArrows) {
  struct Case {
    std::uint8_t selection;
    const char* keys;
    int highlighted;
  };
  // The title cells start 16 columns apart, but the titles are indented differently within them:
  // Amortization begins 2 columns into its cell and Growth 5. Hence the second table for the hot
  // letters.
  const int firstColumn[] = {6, 22, 38, 54};
  const int hotColumn[] = {8, 24, 43, 58};
  // The arrows wrap at both ends, 1 to 4 and 4 to 1. The last case goes 2, 3, 4 and back to 3.
  for (const Case& c : {Case{1, "", 1}, Case{3, "", 3}, Case{1, "{Left}", 4}, Case{4, "{Right}", 1},
                        Case{2, "{Right}{Right}{Left}", 3}}) {
    MenuRun run(c.keys, c.selection);
    EXPECT_EQ(static_cast<int>(run.state.settings.MenuSelection), c.highlighted) << c.keys;
    // All four titles are checked and not just the lit one, so a highlight left behind by an arrow
    // fails too.
    for (int title = 1; title <= 4; ++title) {
      const bool lit = title == c.highlighted;
      EXPECT_EQ(run.machine.Attr(firstColumn[title - 1], 1), lit ? kSelectBack : kBarBack)
          << c.keys << " title " << title;
      EXPECT_EQ(run.machine.Attr(hotColumn[title - 1], 1), lit ? kSelectHot : kHot)
          << c.keys << " title " << title;
      EXPECT_EQ(run.machine.Attr(hotColumn[title - 1] + 1, 1), lit ? kSelectText : kText)
          << c.keys << " title " << title;
    }
  }
}

// Expected geometry of one panel, in screen columns counted from 1 with both ends included. The
// box takes in a blank margin outside the frame: for the first panel the margin is at 6 and 37,
// the frame at 7 and 36, and the items run from 8 to 35.
struct PanelLayout {
  const char* open;
  // The bottom row is the number of items plus 5: five items on rows 4 to 8, a spare row 9 and the
  // frame on row 10.
  int left, right, bottom;  // the box; its top is row 2
  const char* label;
  int areaLeft, areaRight;                         // the item area starts on row 4
  // The offset counts the leading blank, so 1 is the first letter. In " Pay-Off Amn't Now" offset
  // 15 is the N of Now.
  std::vector<std::pair<std::string, int>> items;  // text and its hot letter's offset
};

// Panels stand in the order of their titles on the bar, and ItemHighlight picks them by index, so
// new ones must not be put in between. Items stand in screen order, the first on row 4.
const std::vector<PanelLayout>& Panels() {
  // clang-format off
  static const std::vector<PanelLayout> panels = {
      {"a", 6, 37, 10, "Find:", 8, 35,
       {{" Monthly Payment         F1", 1},
        {" Term of Loan       Alt- F1", 1},
        {" Principle          Ctrl-F1", 1},
        {" Pay-Off Amn't Now       F2", 15},
        {" Track Payments          F3", 5}}},
      {"d", 22, 59, 8, "Find:", 24, 57,
       {{" Steady Withdrawl Am't         F9", 1},
        {" How Long Money Will Last Alt- F9", 1},
        {" Principle Needed         Ctrl-F9", 1}}},
      {"g", 31, 80, 10, "Find:", 33, 78,
       {{" Num. of Yrs. to Maturity (One Deposit)    F7", 1},
        {" Maturity Value (One Deposit)         Alt- F7", 1},
        {" Present Value (One Deposit)          Ctrl-F7", 1},
        {" Maturity Value (Continuous Deposit)       F8", 10},
        {" Deposit Amount (Continuous Deposit)  Ctrl-F8", 9}}},
      {"o", 32, 69, 13, "Choose:", 34, 67,
       {{" Pocket Calculator          Alt-C", 8},
        {" Convert Interest Rates     Alt-I", 9},
        {" Change Calculation Mode    Alt-M", 20},
        {" New Operating Colors       Alt-N", 1},
        {" Printer/Screen             Alt-P", 1},
        {" Quit QUIDQUOTIENT          Alt-Q", 1},
        {" Access to DOS              Alt-X", 1},
        {" Help                         F10", 1}}},
  };
  // clang-format on
  return panels;
}

TEST(PullDownPanels, BoxLabelAndItemsAtTheirColumns) {
  for (const PanelLayout& panel : Panels()) {
    MenuRun run(panel.open);
    const Headless& machine = run.machine;
    SCOPED_TRACE(panel.open);
    // The panel must still be open and waiting for a key, otherwise the cells below would describe
    // something else.
    ASSERT_FALSE(machine.Finished());
    // The number of line characters between the corners: the first panel is 32 columns wide, less
    // two margins and two corners, which is 37 - 6 - 3 = 28.
    const int w = panel.right - panel.left - 3;
    EXPECT_EQ(machine.Text(panel.left, 2, w + 4), " \xDA" + std::string(w, '\xC4') + "\xBF ");
    EXPECT_EQ(machine.Text(panel.left, panel.bottom, w + 4),
              " \xC0" + std::string(w, '\xC4') + "\xD9 ");
    for (int row = 3; row < panel.bottom; ++row) {
      EXPECT_EQ(machine.Char(panel.left + 1, row), 0xB3) << row;
      EXPECT_EQ(machine.Char(panel.right - 1, row), 0xB3) << row;
    }
    // The margin shows the cleared menu background, while the frame itself is drawn in the text
    // colour.
    EXPECT_EQ(machine.Attr(panel.left, 2), kBarBack);
    EXPECT_EQ(machine.Attr(panel.right, panel.bottom), kBarBack);
    EXPECT_EQ(machine.Attr(panel.left + 1, 2), kText);
    EXPECT_EQ(machine.Attr(panel.right - 1, panel.bottom), kText);
    // The cells just below the frame and just left of the box must still be desktop, so the panel
    // has not painted past its area.
    EXPECT_EQ(machine.Attr(panel.left + 1, panel.bottom + 1), kDesktop);
    EXPECT_EQ(machine.Attr(panel.left - 1, 2), kDesktop);

    const std::string label = panel.label;
    EXPECT_EQ(machine.Text(panel.left + 3, 3, static_cast<int>(label.size())), label);
    EXPECT_EQ(machine.Attr(panel.left + 3, 3), kLabel);

    const int width = panel.areaRight - panel.areaLeft + 1;
    for (std::size_t i = 0; i < panel.items.size(); ++i) {
      const auto& [text, hot] = panel.items[i];
      const int row = 4 + static_cast<int>(i);
      const bool lit = i == 0;
      EXPECT_EQ(machine.Text(panel.areaLeft, row, width),
                text + std::string(width - text.size(), ' '));
      EXPECT_EQ(machine.Attr(panel.areaLeft, row), lit ? kSelectText : kText) << row;
      EXPECT_EQ(machine.Attr(panel.areaLeft + hot, row), lit ? kSelectHot : kHot) << row;
      // No item text reaches the last column, so it shows the colour the row was cleared in. That
      // makes it the plainest cell for telling a lit row from an unlit one, and ItemHighlight
      // relies on it.
      EXPECT_EQ(machine.Attr(panel.areaRight, row), lit ? kSelectBack : kBarBack) << row;
    }
    // The row between the last item and the frame stays blank and unlit.
    const int spare = 4 + static_cast<int>(panel.items.size());
    EXPECT_EQ(machine.Text(panel.areaLeft, spare, width), std::string(width, ' '));
    EXPECT_EQ(machine.Attr(panel.areaLeft, spare), kBarBack);
  }
}

// Which item is highlighted after the keys: arrows wrap, and in the Options
// panel C, Alt-C, Alt-N and Alt-P show their item before handing on the key.
TEST(PullDownPanels, ItemHighlight) {
  struct Case {
    const char* keys;
    int panel;  // index in Panels()
    int highlighted;
  };
  // Four times Up among three items goes 1, 3, 2, 1, 3. Where a key ends MenuBar the panel is
  // still on the screen, so its highlight can be read afterwards. A plain n and Alt-Q leave the
  // highlight where the arrows put it.
  for (const Case& c :
       {Case{"a{Down}", 0, 2}, Case{"a{Up}", 0, 5}, Case{"a{Down}{Up}", 0, 1},
        Case{"d{Up}{Up}{Up}{Up}", 1, 3}, Case{"g{Down}{Down}{Down}{Down}{Down}", 2, 1},
        Case{"o{Down}{Down}c", 3, 1}, Case{"o{Down}{Alt-N}", 3, 4}, Case{"o{Alt-P}", 3, 5},
        Case{"o{Alt-C}", 3, 1}, Case{"o{Down}n", 3, 2}, Case{"o{Down}{Down}{Alt-Q}", 3, 3}}) {
    MenuRun run(c.keys);
    const PanelLayout& panel = Panels()[c.panel];
    for (int item = 1; item <= static_cast<int>(panel.items.size()); ++item) {
      // Item 1 is on row 4, hence 3 + item.
      EXPECT_EQ(run.machine.Attr(panel.areaRight, 3 + item),
                item == c.highlighted ? kSelectBack : kBarBack)
          << c.keys << " item " << item;
    }
  }
}

// From the bar to the key the main loop receives.
TEST(MenuBarKeys, KeySequencesInjectOneKeyForTheMainLoop) {
  struct Case {
    const char* keys;
    int ch, scan;
    int selectionAfter;
    // Comes last with a default, so that a row names it only when the run starts on another title.
    std::uint8_t selection = 1;
  };
  // Function, Alt and arrow keys arrive as character 0 with a scan code. An item hands on the key
  // printed beside it: "a{Down}{Enter}" picks Term of Loan and yields 104, the code for Alt-F1.
  // Enter is known by its character 13 whatever the scan code. ESC in a panel hands on the pair
  // 22, 92, which the bar itself ignores, and Left or Right hands on the arrow without changing
  // the selection.
  const Case cases[] = {
      // Command keys on the bar; everything else there is ignored.
      {"{F1}", 0, 59, 1},
      {"{F5}", 0, 63, 1},
      {"{Esc}x{Up}{Down}{Home}{Alt-B}{key:22,92}{F9}", 0, 67, 1},
      {"{Left}{F3}", 0, 61, 4},
      {"{Right}{Right}{Left}{Alt-Q}", 0, 16, 2},
      // Enter on the bar opens the highlighted title, Enter in a panel its item.
      {"{Enter}{Enter}", 0, 59, 1},
      {"{Enter}{Down}{Enter}", 0, 110, 3, 3},
      {"{Right}{key:13,92}{key:13,92}", 0, 67, 2},
      {"{Right}{Right}{Enter}{Enter}", 0, 65, 3},
      {"{Left}{Enter}{Enter}", 0, 46, 4},
      {"a{Down}{Enter}", 0, 104, 1},
      {"A{Down}{Down}{Enter}", 0, 94, 1},
      {"a{Up}{Enter}", 0, 61, 1},
      {"a{Up}{Up}{Enter}", 0, 60, 1},
      {"D{Down}{Down}{Down}{Enter}", 0, 67, 2},
      {"o{Up}{Enter}", 0, 68, 4},
      // Bar letters and Alt-letters, panel hot letters in either case.
      {"am", 0, 59, 1},
      {"aT", 0, 104, 1},
      {"ap", 0, 94, 1},
      {"aN", 0, 60, 1},
      {"ak", 0, 61, 1},
      {"aK", 0, 61, 1},
      {"{Alt-D}s", 0, 67, 2},
      {"dH", 0, 112, 2},
      {"dp", 0, 102, 2},
      {"Gn", 0, 65, 3},
      {"{Alt-G}m", 0, 110, 3},
      {"gP", 0, 100, 3},
      {"g{Alt-A}v", 0, 66, 3},  // an Alt-letter that is no command key is ignored
      {"ga", 0, 101, 3},
      {"oc", 0, 46, 4},
      {"{Alt-O}I", 0, 23, 4},
      {"om", 0, 50, 4},
      {"oN", 0, 49, 4},
      {"op", 0, 25, 4},
      {"oq", 0, 16, 4},
      {"oA", 0, 45, 4},
      {"oh", 0, 68, 4},
      {"{Alt-A}{Alt-D}x{Right}", 0, 77, 1},
      // ESC, command keys and the arrows inside a panel.
      {"a{Esc}", 22, 92, 1},
      {"a{F9}", 0, 67, 1},
      {"d{F5}", 0, 63, 2},
      {"g{Alt-X}", 0, 45, 3},
      {"o{Ctrl-F1}", 0, 94, 4},
      {"a{Left}", 0, 75, 1},
      {"o{Right}", 0, 77, 4},
  };
  for (const Case& c : cases) {
    MenuRun run(c.keys, c.selection);
    // A run that is still waiting has no key to compare, so the case stops here and prints the
    // screen it got stuck on.
    ASSERT_TRUE(run.machine.Finished()) << c.keys << "\n" << run.machine.Screen();
    // One key and no more, since the main loop would take a second one as a further command.
    EXPECT_EQ(run.injected, 1) << c.keys;
    EXPECT_EQ(run.ch, c.ch) << c.keys;
    EXPECT_EQ(run.scan, c.scan) << c.keys;
    EXPECT_EQ(static_cast<int>(run.state.settings.MenuSelection), c.selectionAfter) << c.keys;
  }
}

// A whole run: the main loop turns a panel's arrow into a walk to the next one.
TEST(MenuBarInMainLoop, ArrowsWalkBetweenPanelsAndEscClosesThem) {
  Headless machine;
  machine.Start(shell::RunQuidqt);
  // Any key leaves the title screen; from here on the main loop is running.
  machine.Keys("x");
  // No colour file exists here, so the default scheme applies. Times 17 puts the colour in both
  // halves of the attribute, as in a cleared cell.
  const std::uint8_t selectBack = settings::DefaultColors().MenuSelectBack * 17;
  // Looks for the upper left corner of a frame on row 2. The column is that of the frame, one to
  // the right of the box's left edge in Panels().
  const auto boxAt = [&](int frameLeft) { return machine.Char(frameLeft, 2) == 0xDA; };

  machine.Keys("o{Right}");  // Options to Amortization, over the wrap
  EXPECT_TRUE(boxAt(7)) << machine.Screen();
  EXPECT_EQ(machine.Text(8, 4, 16), " Monthly Payment");
  EXPECT_EQ(machine.Attr(6, 1), selectBack);

  machine.Keys("{Left}");  // and back
  EXPECT_TRUE(boxAt(33)) << machine.Screen();
  EXPECT_EQ(machine.Text(35, 3, 7), "Choose:");
  EXPECT_EQ(machine.Attr(54, 1), selectBack);

  machine.Keys("{Left}");
  // The Growth frame begins just one column left of the Options frame, so column 32 tells the two
  // apart.
  EXPECT_TRUE(boxAt(32)) << machine.Screen();  // Growth
  EXPECT_EQ(machine.Attr(38, 1), selectBack);

  machine.Keys("{Esc}");  // the bar again, same title, no panel
  EXPECT_FALSE(boxAt(32));
  EXPECT_EQ(machine.Char(32, 2), 176);
  EXPECT_EQ(machine.Attr(32, 2), kDesktop);
  EXPECT_EQ(machine.Attr(38, 1), selectBack);

  // ESC and F5 on the bar change nothing, and F5 inside a panel closes it. The selection stays on
  // Amortization, whose letter opened the panel.
  machine.Keys("{Esc}{F5}a{F5}");  // nothing happens, the bar comes back
  EXPECT_FALSE(machine.Finished());
  EXPECT_FALSE(boxAt(7));
  EXPECT_EQ(machine.Attr(6, 1), selectBack);

  machine.Keys("oq");
  ASSERT_TRUE(machine.Finished());
  EXPECT_EQ(machine.ExitCode(), 0);
}

// A panel choice reaches the same tool as its hot key.
TEST(MenuBarInMainLoop, PanelChoicesStartTheirTools) {
  struct Case {
    const char* keys;
    const char* shown;
  };
  // The first two cases reach the same item by its hot letter and by its position, the third in
  // the panel. The last two use the hot key directly from the bar.
  for (const Case& c :
       {Case{"om", "ADD-ON INSTALLMENTS"},
        Case{"{Alt-O}{Down}{Down}{Enter}", "ADD-ON INSTALLMENTS"}, Case{"oh", "CONTENTS OF HELP:"},
        Case{"{F10}", "CONTENTS OF HELP:"}, Case{"{Alt-N}", "ESC to Exit Color Change"}}) {
    Headless machine;
    machine.Start(shell::RunQuidqt);
    machine.Keys("x");
    machine.Keys(c.keys);
    // FindRow gives 0 when no row holds the text, as rows count from 1.
    EXPECT_NE(machine.FindRow(c.shown), 0) << c.keys << "\n" << machine.Screen();
  }
}

}  // namespace
