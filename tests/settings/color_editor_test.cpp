/*
 * Checks the colour editor on two levels. Two table tests hand single scan codes to the functions
 * that move between elements and grid squares; the others run EditColors inside a headless machine
 * through EditorRun, which starts the editor in its constructor. A test then presses keys and
 * looks at the screen cells, at the scheme that the editor changes in place, and at QUIDQT.CFG.
 * State carries over from one Keys call to the next, so the order of the keys matters within a
 * run.
 */
#include "services/settings/color_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "pc/headless/headless.h"
#include "pc/keys/scan_codes.h"

namespace {

namespace fs = std::filesystem;
namespace scan = pc::scan;
using settings::ColorScheme;
using settings::GridSquare;

// The expected moves follow two columns, 1 to 7 and 8 to 12. Right adds 7 where that element
// exists, so 5 goes to 12 but 6 and 7 stay; Left takes 7 off again. Up and Down run through both
// columns and wrap at 1 and 12, and F1 or PgDn changes nothing.
TEST(ColorElements, KeysMoveBetweenTheTwelve) {
  struct Case {
    int from;
    std::uint8_t key;
    int to;
  };
  const Case cases[] = {
      {1, scan::Down, 2},  {11, scan::Down, 12},  {12, scan::Down, 1},  {1, scan::Up, 12},
      {12, scan::Up, 11},  {1, scan::Right, 8},   {5, scan::Right, 12}, {6, scan::Right, 6},
      {7, scan::Right, 7}, {12, scan::Right, 12}, {8, scan::Left, 1},   {12, scan::Left, 5},
      {1, scan::Left, 1},  {7, scan::Left, 7},    {1, scan::Home, 1},   {9, scan::Home, 1},
      {12, scan::End, 12}, {3, scan::End, 12},    {4, scan::F1, 4},     {4, scan::PgDn, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(settings::ElementAfterKey(c.from, c.key), c.to) << c.from << " key " << int(c.key);
  }
}

// The grid has 16 columns and 8 rows. Up and Down wrap inside a column, so {5, 1} goes up to {5,
// 8}. Left and Right follow reading order, so {1, 3} goes left to {16, 2}, while the corners {1,
// 1} and {16, 8} hold.
TEST(ColorGridKeys, WrapRowsAndColumnsButNotPastTheEnds) {
  struct Case {
    GridSquare from;
    std::uint8_t key;
    GridSquare to;
  };
  const Case cases[] = {
      {{5, 1}, scan::Up, {5, 8}},     {{5, 3}, scan::Up, {5, 2}},
      {{5, 8}, scan::Down, {5, 1}},   {{5, 3}, scan::Down, {5, 4}},
      {{1, 1}, scan::Left, {1, 1}},   {{1, 3}, scan::Left, {16, 2}},
      {{5, 3}, scan::Left, {4, 3}},   {{16, 8}, scan::Right, {16, 8}},
      {{16, 2}, scan::Right, {1, 3}}, {{5, 3}, scan::Right, {6, 3}},
      {{16, 1}, scan::Right, {1, 2}}, {{1, 8}, scan::Left, {16, 7}},
      {{5, 3}, scan::Home, {5, 3}},
  };
  for (const Case& c : cases) {
    const GridSquare to = settings::SquareAfterKey(c.from, c.key);
    EXPECT_EQ(to, c.to) << c.from.column << "," << c.from.row << " key " << int(c.key) << " gave "
                        << to.column << "," << to.row;
  }
}

// The editor run over a screen full of a pattern that it must leave where it
// does not draw, on the default scheme; the key read after it returns is kept.
struct EditorRun {
  pc::Headless machine;
  ColorScheme colors = settings::DefaultColors();
  // Stays -1 until the editor has returned and a further key has been read, so a test can tell
  // that the editor is still waiting.
  int keyAfter = -1;

  // Neighbours in a row or a column get different letters, so text moved by one cell is noticed.
  // Column 1, row 1 gives 'C'.
  static std::uint8_t PatternChar(int col, int row) {
    return static_cast<std::uint8_t>('A' + (col + row) % 26);
  }
  static constexpr std::uint8_t kPatternAttr = 0x2E;

  EditorRun() {
    machine.Start([&](pc::Pc& pc) {
      for (int row = 1; row <= 25; ++row) {
        for (int col = 1; col <= 80; ++col) {
          // Text memory holds two bytes a cell, the character and then its attribute: column 3,
          // row 4 starts at (3 * 80 + 2) * 2 = 484.
          pc.video.SetByte(((row - 1) * 80 + col - 1) * 2, PatternChar(col, row));
          pc.video.SetByte(((row - 1) * 80 + col - 1) * 2 + 1, kPatternAttr);
        }
      }
      settings::EditColors(pc, colors);
      keyAfter = pc.keyboard.ReadKey();
      return 0;
    });
  }
  bool Blinks(int col, int row) const { return (machine.Attr(col, row) & 0x80) != 0; }
  // The cells of the sample that blink.
  int BlinkingCells() const {
    // The ranges are the inside of the sample's frame, which lies on columns 2 and 43 and rows 3
    // and 22.
    int count = 0;
    for (int row = 4; row <= 21; ++row) {
      for (int col = 3; col <= 42; ++col) count += Blinks(col, row);
    }
    return count;
  }
  std::string SavedFile() const {
    std::ifstream in(machine.Directory() + "/QUIDQT.CFG", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST(ColorEditor, DrawsOverTheScreenWithoutClearingIt) {
  EditorRun run;
  const pc::Headless& machine = run.machine;
  const ColorScheme& colors = run.colors;
  for (int row = 1; row <= 22; ++row) {
    for (int col = 1; col <= 80; ++col) {
      // Untouched cells are rows 1 and 2, and from column 45 on what lies outside the grid's box,
      // whose frame covers columns 56 to 75 with one more column on either side.
      const bool kept =
          row <= 2 || (col >= 45 && !(col >= 55 && col <= 76 && row >= 8 && row <= 18));
      if (!kept) continue;
      ASSERT_EQ(machine.Char(col, row), EditorRun::PatternChar(col, row))
          << col << "," << row << "\n"
          << machine.Screen();
      ASSERT_EQ(machine.Attr(col, row), EditorRun::kPatternAttr) << col << "," << row;
    }
  }
  EXPECT_EQ(machine.Text(2, 24, 41), "ESC to Exit Color Change    \x1B\x18\x19\x1A Home/End");
  EXPECT_EQ(machine.Text(2, 25, 37), "Return Selects text for color change.");
  EXPECT_EQ(machine.Attr(2, 24), 0x04);
  EXPECT_EQ(machine.Text(1, 23, 80), std::string(80, ' '));
  // The frames, and the grid: text colour t on background b at column 58 + t, row 9 + b.
  EXPECT_EQ(machine.Text(56, 8, 20), "\xC9" + std::string(18, '\xCD') + "\xBB");
  EXPECT_EQ(machine.Text(56, 18, 20), "\xC8" + std::string(18, '\xCD') + "\xBC");
  EXPECT_EQ(machine.Text(2, 3, 42), "\xC9" + std::string(40, '\xCD') + "\xBB");
  EXPECT_EQ(machine.Text(2, 22, 42), "\xC8" + std::string(40, '\xCD') + "\xBC");
  for (int b = 0; b < 8; ++b) {
    for (int t = 0; t < 16; ++t) {
      ASSERT_EQ(machine.Char(58 + t, 9 + b), 254);
      ASSERT_EQ(machine.Attr(58 + t, 9 + b), b * 16 + t);
    }
  }
  // The sample in the scheme's colours, element 1 selected.
  EXPECT_EQ(machine.Text(3, 4, 33), "How many payments will you make: ");
  EXPECT_EQ(machine.Attr(3, 4), 0x80 | colors.WorkBack * 16 | colors.PromptText);
  EXPECT_EQ(machine.Text(26, 18, 15), "umber of Paymen");
  EXPECT_EQ(machine.Attr(26, 18), colors.MenuSelectBack * 16 + colors.MenuSelectText);
  EXPECT_EQ(machine.Attr(25, 18), colors.MenuSelectBack * 16 + colors.MenuHotLetter);
  // A factor of 17 puts the same colour in both halves of the attribute, so the character cannot
  // be seen.
  EXPECT_EQ(machine.Attr(22, 18),
            colors.HelpKeysBack * 17);  // element 9 cleared deeper the first time
  EXPECT_EQ(run.BlinkingCells(), 33);
}

TEST(ColorEditor, TheSelectedElementAloneBlinks) {
  struct Blinking {
    int col, row;  // one cell of the element's texts
    int cells;     // how many cells blink
  };
  // Elements 1-12; reached one after the other with Down.
  const Blinking elements[] = {
      {3, 4, 33},  {3, 6, 18},   {3, 7, 7},    {3, 8, 7},   {3, 10, 15}, {3, 13, 33},
      {8, 15, 82}, {20, 10, 33}, {20, 13, 27}, {25, 16, 3}, {26, 16, 8}, {26, 18, 15},
  };
  EditorRun run;
  for (int k = 1; k <= 12; ++k) {
    SCOPED_TRACE(k);
    const Blinking& e = elements[k - 1];
    // The one cell shows that the right text blinks; the count over the sample shows that nothing
    // else does.
    EXPECT_TRUE(run.Blinks(e.col, e.row));
    EXPECT_EQ(run.BlinkingCells(), e.cells);
    run.machine.Keys("{Down}");
  }
  EXPECT_TRUE(run.Blinks(3, 4));  // round to element 1
  // Of the panel, only the first hot letter and the first item's rest.
  run.machine.Keys("{Up}{Up}{Up}");
  EXPECT_FALSE(run.Blinks(25, 17));
  run.machine.Keys("{Down}");
  EXPECT_FALSE(run.Blinks(26, 17));
  EXPECT_FALSE(run.Blinks(25, 18));
}

// Enter puts the cursor on the element's present colours, at column 58 + text and row 9 +
// background. Element 12 has text 12 on background 0, hence 70, 9; Left gives text 11 and Up wraps
// to background 7, and the second Enter stores both.
TEST(ColorEditor, EnterInTheGridSetsTheElementsTwoEntries) {
  struct Case {
    std::string elementKeys;  // from element 1
    std::string gridKeys;
    std::uint8_t ColorScheme::*background;
    std::uint8_t ColorScheme::*text;
    int startColumn, startRow;  // of the cursor on the screen
    int backgroundAfter, textAfter;
  };
  // clang-format off
  const Case cases[] = {
      {"", "{Right}{Down}", &ColorScheme::WorkBack, &ColorScheme::PromptText, 65, 9, 1, 8},
      {"{Up}", "{Left}{Up}", &ColorScheme::MenuSelectBack, &ColorScheme::MenuSelectText, 70, 9, 7, 11},
      {"{Right}{Right}{Down}{Down}{Down}", "", &ColorScheme::MenuBack, &ColorScheme::MenuText, 62, 16, 7, 4},
      {"{End}{Left}", "{Right}{Right}", &ColorScheme::DesktopBack, &ColorScheme::QuestionText, 61, 9, 0, 5},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elementKeys + " " + c.gridKeys);
    EditorRun run;
    run.machine.Keys(c.elementKeys + "{Enter}");
    EXPECT_EQ(run.machine.CursorX(), c.startColumn);
    EXPECT_EQ(run.machine.CursorY(), c.startRow);
    run.machine.Keys(c.gridKeys + "{Enter}");
    EXPECT_EQ(run.colors.*c.background, c.backgroundAfter);
    EXPECT_EQ(run.colors.*c.text, c.textAfter);
    // With the two entries put back, the rest of the scheme must equal the defaults, which shows
    // that no other entry was changed.
    ColorScheme others = run.colors;
    others.*c.background = settings::DefaultColors().*c.background;
    others.*c.text = settings::DefaultColors().*c.text;
    EXPECT_EQ(others, settings::DefaultColors());
    run.machine.Keys("{Esc}");
    EXPECT_EQ(run.machine.Text(22, 13, 35), "Save Changes to QUIDQT.CFG (Y/N):  ");
  }
}

TEST(ColorEditor, TheChangeIsShownAtOnceStillSelected) {
  EditorRun run;
  run.machine.Keys("{Enter}{Right}{Down}{Enter}");
  EXPECT_EQ(run.machine.Attr(3, 4), 0x80 | 1 * 16 | 8);
  // Element 3 shares WorkBack with element 1, so its background follows the change while its own
  // text colour stays.
  EXPECT_EQ(run.machine.Attr(3, 7), 1 * 16 + run.colors.TableOddText);
  EXPECT_EQ(run.machine.Attr(37, 8), 1 * 17);
}

TEST(ColorEditor, EscWithoutAChoiceAsksNothing) {
  for (const std::string keys : {"{Esc}", "{Down}{Enter}{Left}{Esc}{Esc}"}) {
    SCOPED_TRACE(keys);
    EditorRun run;
    run.machine.Keys(keys);
    EXPECT_EQ(run.machine.FindRow("Save Changes"), 0);
    EXPECT_EQ(run.colors, settings::DefaultColors());
    run.machine.Keys("z");
    EXPECT_EQ(run.keyAfter, 'z');
    EXPECT_FALSE(fs::exists(run.machine.Directory() + "/QUIDQT.CFG"));
  }
}

TEST(ColorEditor, YesSavesTheSchemeAndAnythingElseDoesNot) {
  EditorRun run;
  // Element 10 on its own colours, then background 1, text 8 for element 1.
  run.machine.Keys("{Right}{Down}{Down}{Enter}{Enter}{Home}{Enter}{Right}{Down}{Enter}{Esc}");
  EXPECT_EQ(run.machine.Text(20, 12, 40), "\xC9" + std::string(38, '\xCD') + "\xBB");
  EXPECT_EQ(run.machine.Attr(22, 13), run.colors.MenuBack * 16 + run.colors.MenuText);
  // Entries 13 and 16 hold 1 and 8 in the saved text, in place of the defaults 0 and 7; element 10
  // chose the colours it already had.
  run.machine.Keys("y");
  // clang-format off
  EXPECT_EQ(run.SavedFile(), std::string("7\x18" "0\x18" "12\x18" "15\x18" "4\x18" "0\x18" "4\x18" "0\x18"
                                         "14\x18" "7\x18" "4\x18" "0\x18" "1\x18" "4\x18" "0\x18" "8\x18"
                                         "3\x18" "10\x18" "2\x18" "10\x18"));
  // clang-format on
  run.machine.Keys("z");
  EXPECT_EQ(run.keyAfter, 'z');

  for (const std::string answer : {"n", "{Esc}", "{F1}"}) {
    SCOPED_TRACE(answer);
    EditorRun other;
    other.machine.Keys("{Enter}{Down}{Enter}{Esc}" + answer + "z");
    EXPECT_EQ(other.keyAfter, 'z');       // an extended answer is read whole
    EXPECT_EQ(other.colors.WorkBack, 1);  // kept for the run
    EXPECT_FALSE(fs::exists(other.machine.Directory() + "/QUIDQT.CFG"));
  }
}

TEST(ColorEditor, AFailedSaveStaysOnTheSaveLineUntilAKey) {
  EditorRun run;
  fs::remove_all(run.machine.Directory());  // the program's directory is gone
  // Choosing the colours already set counts as a choice, so the question still comes and y starts
  // the save.
  run.machine.Keys("{Enter}{Enter}{Esc}y");
  EXPECT_EQ(run.machine.Text(22, 13, 30), "Colors not saved: DOS error 3.") << run.machine.Screen();
  EXPECT_EQ(run.keyAfter, -1);
  // F1 arrives as two reads, a zero and a code; both must be taken, or the leftover would reach
  // keyAfter before z.
  run.machine.Keys("{F1}z");
  EXPECT_EQ(run.keyAfter, 'z');
}

}  // namespace
