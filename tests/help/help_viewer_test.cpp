/*
 * Feeds scripted keys to help::ShowHelp on a headless machine and compares the resulting screen
 * with the help text, the key line and the expected attributes. A test starts the viewer with
 * StartHelp, sends keys, then reads rows, colours, cursor or the finished flag. The view is
 * described by its top line, from 1 to 302, and by where that stands in the text. The colour
 * constants are shared but never change, and each machine belongs to one test or one table case.
 */
#include "services/help/help_viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/help/help_text.h"
#include "pc/headless/headless.h"

namespace {

// Four colours of their own, so that a role used in the wrong place shows.
settings::ColorScheme HelpColors() {
  settings::ColorScheme colors = settings::DefaultColors();
  colors.HelpBack = 1;
  colors.HelpText = 14;
  colors.HelpKeysBack = 3;
  colors.HelpKeysText = 4;
  return colors;
}

const settings::ColorScheme kColors = HelpColors();
// An attribute holds the background in the high four bits and the text colour in the low four: 1 *
// 16 + 14 = 30. Cleared cells have the background colour in both halves, which is the background
// times 17. These constants are computed from kColors, so they must stay below it.
const std::uint8_t kTextAttr = kColors.HelpBack * 16 + kColors.HelpText;
const std::uint8_t kTextClear = kColors.HelpBack * 17;
const std::uint8_t kKeysAttr = kColors.HelpKeysBack * 16 + kColors.HelpKeysText;
const std::uint8_t kKeysClear = kColors.HelpKeysBack * 17;

enum class Where { Top, Middle, Bottom };

// Gives the whole 80-column row, as ExpectView compares it. In the middle the arrow lands on
// column 74 (13 + 50 + 10 + 1) and six spaces fill the rest. The space after each \x escape
// matters, since a hex digit there would become part of the escape.
std::string KeyLine(Where where) {
  switch (where) {
    case Where::Top:
      return "  F5:  RETURN                      TOP OF FILE!                     PgDn \x19      ";
    case Where::Bottom:
      return "  F5:  RETURN                      BOTTOM OF FILE!                  PgUp \x18      ";
    case Where::Middle:
      break;
  }
  return "  F5:  RETURN" + std::string(50, ' ') + "PgUp/PgDn \x12      ";
}

std::string Repeat(std::string_view keys, int times) {
  std::string script;
  for (int i = 0; i < times; ++i) script += keys;
  return script;
}

// The program ends when ShowHelp returns, and that is what Finished() reports to the tests.
void StartHelp(pc::Headless& machine) {
  machine.Start([](pc::Pc& pc) {
    help::ShowHelp({pc, kColors});
    return 0;
  });
}

// Rows 2-21 hold lines top to top + 19 from column 2, row 22 is empty and
// row 23 tells where the view stands.
void ExpectView(const pc::Headless& machine, int top, Where where, const std::string& keys) {
  const auto lines = help::HelpLines();
  for (int row = 2; row <= 21; ++row) {
    // Row 2 holds line top, whose index is top - 1, hence top + row - 3. At the lowest view, top
    // 302, row 21 reads index 320, the last of the 321 lines.
    const std::string_view line = lines[static_cast<std::size_t>(top + row - 3)];
    EXPECT_EQ(machine.Row(row), " " + std::string(line) + std::string(79 - line.size(), ' '))
        << keys << ": row " << row << " should hold line " << top + row - 2 << "\n"
        << machine.Screen();
  }
  EXPECT_EQ(machine.Row(22), std::string(80, ' ')) << keys;
  EXPECT_EQ(machine.Row(23), KeyLine(where)) << keys;
}

TEST(HelpViewer, KeysMoveTheViewAsFarAsTheTextGoes) {
  struct Case {
    std::string keys;
    int top;
    Where where;
  };
  // A page moves 19 lines, so one of the 20 visible lines stays in view: 1, 20, 39. The top is
  // held between 1 and 302, because 302 + 19 is the last line, 321. From Alt-9 at 286, five Downs
  // give 291, and a page would give 310, so the view stops at 302. Alt with a section number puts
  // the heading on the first row from wherever the view stood.
  const Case cases[] = {
      {"", 1, Where::Top},
      {"{Up}{PgUp}{Home}", 1, Where::Top},
      {"{Down}", 2, Where::Middle},
      {"{Down}{Down}{Up}", 2, Where::Middle},
      {"{Down}{Up}", 1, Where::Top},
      {"{PgDn}", 20, Where::Middle},
      {"{PgDn}{PgDn}", 39, Where::Middle},
      {"{PgDn}{PgDn}{PgUp}", 20, Where::Middle},
      {"{PgDn}{PgUp}", 1, Where::Top},
      {"{Down}{Down}{Down}{PgUp}", 1, Where::Top},
      {"{PgDn}{PgDn}{Home}", 1, Where::Top},
      {"{End}", 302, Where::Bottom},
      {"{End}{Down}{PgDn}{End}", 302, Where::Bottom},
      {"{End}{Up}", 301, Where::Middle},
      {"{End}{PgUp}", 283, Where::Middle},
      {"{End}{Home}", 1, Where::Top},
      {"{Alt-9}" + Repeat("{Down}", 5) + "{PgDn}", 302, Where::Bottom},  // bottom 310
      {"{Alt-9}{PgDn}", 302, Where::Bottom},
      {"{Alt-9}" + Repeat("{Down}", 15), 301, Where::Middle},
      {"{Alt-9}" + Repeat("{Down}", 16), 302, Where::Bottom},
      {"{Alt-9}" + Repeat("{Down}", 17), 302, Where::Bottom},
      {"{Alt-1}", 21, Where::Middle},
      {"{Alt-2}", 143, Where::Middle},
      {"{Alt-3}", 179, Where::Middle},
      {"{Alt-4}", 209, Where::Middle},
      {"{Alt-5}", 219, Where::Middle},
      {"{Alt-6}", 240, Where::Middle},
      {"{Alt-7}", 253, Where::Middle},
      {"{Alt-7}{Alt-7}", 253, Where::Middle},
      {"{Alt-8}", 276, Where::Middle},
      {"{Alt-9}", 286, Where::Middle},
      {"{End}{Alt-1}", 21, Where::Middle},
      {"{Alt-1}{Home}", 1, Where::Top},
      // The 79-column line 216 on the last row, drawn whole and scrolled in.
      {"{Alt-4}" + Repeat("{Down}", 7) + "{PgUp}", 197, Where::Middle},
      {"{Alt-3}" + Repeat("{Down}", 18), 197, Where::Middle},
      // Keys of no meaning here.
      {"{Alt-0}", 1, Where::Top},
      {"xq1 {Enter}{Bksp}{Tab}", 1, Where::Top},
      {"{PgDn}x{F1}{F10}{Left}{Right}{Ins}{Del}{Alt-Q}{Ctrl-F1}{Alt-F1}", 20, Where::Middle},
  };
  for (const Case& c : cases) {
    pc::Headless machine;
    StartHelp(machine);
    machine.Keys(c.keys);
    // Stops here if the keys made the viewer leave, since the rows would then say nothing about
    // the view.
    ASSERT_FALSE(machine.Finished()) << c.keys;
    ExpectView(machine, c.top, c.where, c.keys);
  }
}

TEST(HelpViewer, ScreenAndKeyAreaColours) {
  pc::Headless machine;
  StartHelp(machine);
  EXPECT_EQ(machine.Row(1), std::string(80, ' '));
  EXPECT_EQ(machine.Attr(1, 1), kTextClear);
  EXPECT_EQ(machine.Attr(1, 2), kTextClear);  // column 1 is not part of the text area
  EXPECT_EQ(machine.Attr(2, 2), kTextAttr);   // "CONTENTS OF HELP:"
  // The heading's 17 characters fill columns 2 to 18, and column 19 shows the cleared area again.
  EXPECT_EQ(machine.Attr(18, 2), kTextAttr);
  EXPECT_EQ(machine.Attr(19, 2), kTextClear);
  EXPECT_EQ(machine.Attr(80, 22), kTextClear);
  for (int col : {1, 13, 40, 74}) EXPECT_EQ(machine.Attr(col, 23), kKeysAttr) << col;
  EXPECT_EQ(machine.Attr(75, 23), kKeysClear);
  EXPECT_EQ(machine.Row(24), std::string(80, ' '));
  EXPECT_EQ(machine.Attr(1, 24), kKeysClear);
  EXPECT_EQ(machine.Text(1, 25, 19), "  Choose Options:  ");
  EXPECT_EQ(machine.Attr(1, 25), kKeysAttr);
  EXPECT_EQ(machine.Attr(80, 25), kKeysClear);
  EXPECT_EQ(machine.CursorX(), 20);
  EXPECT_EQ(machine.CursorY(), 25);
}

// Up and Down scroll the area, so the line they bring in is filled out in the
// text colours; paging clears the area first.
TEST(HelpViewer, ScrolledInLinesAreFilledWithTheTextColours) {
  pc::Headless machine;
  StartHelp(machine);
  machine.Keys("{Down}");
  EXPECT_EQ(machine.Attr(80, 21), kTextAttr);   // line 21, scrolled in
  EXPECT_EQ(machine.Attr(80, 20), kTextClear);  // line 20, drawn on opening
  machine.Keys("{End}{Up}");
  EXPECT_EQ(machine.Attr(80, 2), kTextAttr);   // line 301, scrolled in
  EXPECT_EQ(machine.Attr(80, 3), kTextClear);  // line 302, drawn by End
  EXPECT_EQ(machine.Attr(80, 21), kTextClear);
}

TEST(HelpViewer, EscAndF5LeaveWithTheWholeScreenAsWindow) {
  for (const char* keys : {"{Esc}", "{F5}", "{PgDn}{Alt-3}{Down}{Esc}", "{End}{F5}"}) {
    pc::Headless machine;
    StartHelp(machine);
    machine.Keys(keys);
    EXPECT_TRUE(machine.Finished()) << keys;
    // The viewer must undo its own windows before it returns. The parentheses keep the commas
    // inside the braces from splitting the macro's arguments.
    EXPECT_EQ(machine.Machine().crt.CurrentWindow(), (pc::WindowRect{1, 1, 80, 25})) << keys;
  }
}

}  // namespace
