/*
 * Opens the parameter menu on a headless machine and checks its frame, colours, keys and the
 * screen it leaves behind. The fixture's Open paints a background, runs the menu as the machine's
 * program and stores the result, so a test first opens a list, then types keys and then reads the
 * screen or the choice. Choices count from 1, and an empty result stands for ESC as well as for a
 * menu still open, which is why tests check whether the program has finished too.
 */
#include "services/params/param_menu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "pc/headless/headless.h"
#include "pc/machine/pc.h"
#include "services/settings/color_scheme.h"

namespace {

using params::ParamEntry;

// Every role its own colour, so that each attribute tells its role.
settings::ColorScheme TestColors() {
  // The three backgrounds 1, 2 and 3 tell a plain menu cell, the highlighted bar and the wiped
  // work area apart.
  settings::ColorScheme colors;
  colors.MenuBack = 1;
  colors.MenuSelectBack = 2;
  colors.MenuSelectText = 14;
  colors.MenuHotLetter = 12;
  colors.MenuText = 15;
  colors.WorkBack = 3;
  return colors;
}

// An entry is its hot letter followed by the rest of the label, so P and "rinciple" show as
// Principle. The letter is kept apart because it has a colour of its own.
const std::vector<ParamEntry> kLoanList = {
    {'P', "rinciple"}, {'I', "nterest Rate"}, {'N', "umber of Payments"}, {'R', "ecalculate"}};
const std::vector<ParamEntry> kPayoffList = {{'P', "rinciple"},
                                             {'A', "mount of Payment"},
                                             {'N', "umber of Payments"},
                                             {'#', " of Payments Made"}};
const std::vector<ParamEntry> kDepositList = {{'$', "Con't. Dep. Amount"},
                                              {'I', "nterest Rate"},
                                              {'Y', "ears to Maturity"},
                                              {'D', "eposits per Year"},
                                              {'C', "ompound Frequency"}};

struct ParamMenuTest : ::testing::Test {
  pc::Headless machine;
  settings::ColorScheme colors = TestColors();
  std::optional<int> chosen;  // none before it returns, and after ESC

  // The list is captured by reference and read while the menu runs, so it must outlive the run; a
  // temporary list would not do.
  void Open(const std::vector<ParamEntry>& list) {
    machine.Start([this, &list](pc::Pc& pc) {
      // The attribute is set before the clearing so that the whole screen takes 0x70, a value none
      // of the menu's colours gives. Cells the menu did not touch can be told by it.
      pc.crt.SetTextAttr(0x70);
      pc.crt.ClrScr();
      pc.crt.Write("under the pop-up");
      chosen = ShowParamMenu({pc, colors}, list);
      return 0;
    });
  }
  // The background goes into the high four bits: with these colours normal text is 1 * 16 + 15 =
  // 31, and the bar's text is 2 * 16 + 14 = 46.
  std::uint8_t Normal(std::uint8_t text) const { return colors.MenuBack * 16 + text; }
  std::uint8_t Selected(std::uint8_t text) const { return colors.MenuSelectBack * 16 + text; }
};

// The pop-up covers columns 26 to 54: a blank margin, the frame at 27 and 53 with 25 line
// characters between, and another margin. Four entries on rows 8 to 11 put its lower edge on row
// 12.
TEST_F(ParamMenuTest, FourEntriesFillRowsSevenToTwelveWithTheFirstHighlighted) {
  Open(kLoanList);
  const std::string edge(25, '\xC4');
  EXPECT_EQ(machine.Text(26, 7, 29), " \xDA" + edge + "\xBF ") << machine.Screen();
  EXPECT_EQ(machine.Text(26, 12, 29), " \xC0" + edge + "\xD9 ");
  EXPECT_EQ(machine.Text(26, 8, 4), " \xB3 P");
  EXPECT_EQ(machine.Text(29, 8, 23), "Principle" + std::string(14, ' '));
  EXPECT_EQ(machine.Text(29, 10, 23), "Number of Payments     ");
  EXPECT_EQ(machine.Text(52, 11, 3), " \xB3 ");
  EXPECT_EQ(machine.Text(25, 7, 1), " ");
  // Columns 25 and 55 and row 13 are the nearest cells outside, so a pop-up one cell too large
  // fails here.
  EXPECT_EQ(machine.Attr(25, 7), 0x70);  // outside the pop-up
  EXPECT_EQ(machine.Attr(55, 10), 0x70);
  EXPECT_EQ(machine.Attr(26, 13), 0x70);
  EXPECT_EQ(machine.Attr(26, 7), Normal(colors.MenuText));
  // A cleared cell has the background colour in both halves of its attribute, and multiplying by
  // 17 does that: 1 * 17 is 0x11.
  EXPECT_EQ(machine.Attr(54, 9), colors.MenuBack * 17);  // cleared, never written
  EXPECT_EQ(machine.Attr(27, 9), Normal(colors.MenuText));

  EXPECT_EQ(machine.Attr(29, 8), Selected(colors.MenuHotLetter));
  EXPECT_EQ(machine.Attr(30, 8), Selected(colors.MenuSelectText));
  EXPECT_EQ(machine.Attr(51, 8) >> 4, colors.MenuSelectBack);  // the bar spans 29-51
  EXPECT_EQ(machine.Attr(52, 8), Normal(colors.MenuText));
  EXPECT_EQ(machine.Attr(29, 9), Normal(colors.MenuHotLetter));
  EXPECT_EQ(machine.Attr(30, 9), Normal(colors.MenuText));
  EXPECT_EQ(machine.CursorX(), 49);
  EXPECT_EQ(machine.CursorY(), 8);
}

// One entry more moves the lower edge from row 12 to row 13 and leaves row 14 untouched.
TEST_F(ParamMenuTest, FiveEntriesReachRowThirteen) {
  Open(kDepositList);
  EXPECT_EQ(machine.Text(27, 13, 1), "\xC0");
  EXPECT_EQ(machine.Text(29, 8, 19), "$Con't. Dep. Amount");
  EXPECT_EQ(machine.Text(29, 12, 18), "Compound Frequency");
  EXPECT_EQ(machine.Attr(26, 14), 0x70);
}

TEST_F(ParamMenuTest, ArrowsMoveTheBarWithoutWrapping) {
  Open(kLoanList);
  machine.Keys("{Up}");
  EXPECT_EQ(machine.Attr(30, 8), Selected(colors.MenuSelectText));
  // Three of the four Downs reach the last entry; the fourth and PgDn must leave the bar there.
  machine.Keys("{Down}{Down}{Down}{Down}{PgDn}");
  EXPECT_EQ(machine.Attr(30, 8), Normal(colors.MenuText));
  // When the bar leaves a row, the blank end of the row takes the hot letter's colour, unlike the
  // label's letters, which go back to the text colour.
  EXPECT_EQ(machine.Attr(51, 8), Normal(colors.MenuHotLetter));
  EXPECT_EQ(machine.Attr(29, 11), Selected(colors.MenuHotLetter));
  EXPECT_EQ(machine.Attr(30, 11), Selected(colors.MenuSelectText));
  EXPECT_EQ(machine.Attr(51, 11) >> 4, colors.MenuSelectBack);
  EXPECT_EQ(machine.Text(29, 11, 11), "Recalculate");
  machine.Keys("{Up}");
  EXPECT_EQ(machine.Attr(30, 10), Selected(colors.MenuSelectText));
  EXPECT_EQ(machine.Attr(30, 11), Normal(colors.MenuText));
  EXPECT_FALSE(machine.Finished());
  // Enter takes the entry under the bar, here the third after the one Up from the fourth.
  machine.Keys("{Enter}");
  ASSERT_TRUE(machine.Finished());
  EXPECT_EQ(chosen, 3);
}

struct HotKeyCase {
  const std::vector<ParamEntry>* list;
  const char* keys;
  int chosen;
};

TEST_F(ParamMenuTest, HotLettersChooseAtOnceInEitherCase) {
  // Keys before the last one must not choose: E belongs to no entry of the loan list, so "Er"
  // gives 4 through the r alone.
  const HotKeyCase cases[] = {
      {&kLoanList, "n", 3},       {&kLoanList, "N", 3},       {&kLoanList, "Er", 4},
      {&kLoanList, "{Down}i", 2}, {&kPayoffList, "#", 4},     {&kPayoffList, "a", 2},
      {&kDepositList, "$", 1},    {&kDepositList, "xQ9c", 5}, {&kDepositList, "{F1}y", 3},
  };
  for (const HotKeyCase& c : cases) {
    // The menu ends with its choice, so each case needs a machine and a result of its own; these
    // hide the fixture's members of the same names.
    pc::Headless machine;
    std::optional<int> chosen;
    machine.Start([&](pc::Pc& pc) {
      chosen = ShowParamMenu({pc, colors}, *c.list);
      return 0;
    });
    machine.Keys(c.keys);
    EXPECT_TRUE(machine.Finished()) << c.keys;
    EXPECT_EQ(chosen, c.chosen) << c.keys;
  }
}

TEST_F(ParamMenuTest, ALetterOfNoEntryDoesNothing) {
  Open(kLoanList);
  // The $, # and a are hot letters of the other two lists, so this also shows that only the open
  // list's letters count. The blank does not act as Enter.
  machine.Keys("eE$#aAzZ7 ");
  EXPECT_FALSE(machine.Finished());
  EXPECT_EQ(chosen, std::nullopt);
}

// The window stays at rows 1 to 20 with the cursor at its top left, so whatever is written next,
// such as the prompt of the chosen input, starts on row 1.
TEST_F(ParamMenuTest, AChoiceWipesRowsOneToTwentyAndLeavesTheWindowThere) {
  Open(kLoanList);
  machine.Keys("p");
  ASSERT_TRUE(machine.Finished());
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(machine.Row(1), std::string(80, ' '));
  EXPECT_EQ(machine.Row(8), std::string(80, ' '));
  EXPECT_EQ(machine.Attr(1, 1), colors.WorkBack * 17);
  EXPECT_EQ(machine.Attr(80, 20), colors.WorkBack * 17);
  EXPECT_EQ(machine.Attr(1, 21), 0x70);
  EXPECT_EQ(machine.Machine().crt.CurrentWindow(), (pc::WindowRect{1, 1, 80, 20}));
  EXPECT_EQ(machine.CursorX(), 1);
  EXPECT_EQ(machine.CursorY(), 1);
}

// ESC keeps rows 1 to 5, where a choice wipes them as well. The Down before it shows that moving
// the bar alone chooses nothing.
TEST_F(ParamMenuTest, EscChoosesNothingAndWipesRowsSixToTwenty) {
  Open(kLoanList);
  machine.Keys("{Down}{Esc}");
  ASSERT_TRUE(machine.Finished());
  EXPECT_EQ(chosen, std::nullopt);
  EXPECT_EQ(machine.Text(1, 1, 16), "under the pop-up");
  EXPECT_EQ(machine.Attr(1, 5), 0x70);
  EXPECT_EQ(machine.Row(8), std::string(80, ' '));
  // Rows 5 and 6 are the two sides of the wipe's upper limit, rows 20 and 21 those of its lower
  // one.
  EXPECT_EQ(machine.Attr(1, 6), colors.WorkBack * 17);
  EXPECT_EQ(machine.Attr(80, 20), colors.WorkBack * 17);
  EXPECT_EQ(machine.Attr(1, 21), 0x70);
}

// A list with nothing to choose leaves as ESC does, without waiting for a key.
TEST_F(ParamMenuTest, AnEmptyListLeavesAtOnce) {
  const std::vector<ParamEntry> none;
  Open(none);
  // No key has been typed, so the program can only have finished by itself.
  ASSERT_TRUE(machine.Finished());
  EXPECT_EQ(chosen, std::nullopt);
  EXPECT_EQ(machine.Row(7), std::string(80, ' '));
  EXPECT_EQ(machine.Attr(1, 6), colors.WorkBack * 17);
}

}  // namespace
