/*
 * Drives the interest rate converter with keystrokes on a headless machine and reads back text,
 * colour attributes and the current window. A run takes a rate, then compoundings a year, then S
 * or C for the direction, and shows the result until a key is pressed. Esc at any of those three
 * steps leaves without a result. The tests cover the screen's look, the results both ways, each
 * way out, and the converter called from the program's main loop.
 */
#include "screens/rate_converter.h"

#include <gtest/gtest.h>

#include <string>

#include "pc/headless/headless.h"
#include "services/settings/color_scheme.h"
#include "shell/quidqt.h"

namespace {

// The field may already hold a value such as 0.00, so the keys go to its end and delete backwards
// before typing. Fourteen backspaces must cover the longest value a field holds.
std::string Typed(const std::string& value) {
  std::string keys = "{End}";
  for (int i = 0; i < 14; ++i) keys += "{Bksp}";
  return keys + value + "{Enter}";
}

// The converter over a fresh machine, with colours that tell the roles apart.
struct ConverterTest : ::testing::Test {
  pc::Headless machine;
  // Distinct values make a cell painted with the wrong role show up as a different attribute.
  settings::ColorScheme colors = [] {
    settings::ColorScheme scheme = settings::DefaultColors();
    scheme.WorkBack = 1;
    scheme.PromptText = 14;
    scheme.TableOddText = 10;
    scheme.QuestionText = 11;
    return scheme;
  }();

  // The converter then waits at its first prompt, so a test can read the screen before sending
  // keys.
  void SetUp() override {
    machine.Start([this](pc::Pc& pc) {
      calc::ConvertInterestRates({pc, colors});
      return 0;
    });
  }
  // An attribute is background x 16 + text: WorkBack 1 with text 14 is 30. WorkBack x 17, used in
  // the tests, is the same colour for both, a blank cell.
  std::uint8_t Work(std::uint8_t text) const { return colors.WorkBack * 16 + text; }
};

TEST_F(ConverterTest, ExplanationScreenInItsFixedColours) {
  const std::string title = "CONVERT BETWEEN SIMPLE AND COMPOUND ANNUAL INTEREST RATES";
  EXPECT_EQ(machine.Text(1, 1, 80), std::string(13, ' ') + title + std::string(10, ' '))
      << machine.Screen();
  EXPECT_EQ(machine.Text(3, 2, 69),
            "Interest rates come in two forms:  1) the Simple interest rate (also ");
  EXPECT_EQ(machine.Text(3, 10, 76),
            "The compound annual interest rate takes into account a compounding frequency");
  EXPECT_EQ(machine.Text(3, 19, 12), "      7.19% ");
  EXPECT_EQ(machine.Text(3, 21, 40), "compounded a specific number of times.  ");
  EXPECT_EQ(machine.Text(1, 25, 80),
            "  CONVERT BETWEEN INTEREST RATES                                 ESC to Quit    ");
  // The last two cells lie just outside the prompt area, which spans columns 6 to 75 of rows 22
  // and 23; its opposite corners are checked below.
  for (auto [col, row] : {std::pair{1, 1}, {80, 1}, {1, 12}, {80, 25}, {5, 22}, {76, 23}}) {
    EXPECT_EQ(machine.Attr(col, row), 0x74) << col << "," << row;
  }
  // The prompt area, and the rate question in it.
  EXPECT_EQ(machine.Attr(6, 22), colors.WorkBack * 17);
  EXPECT_EQ(machine.Attr(75, 23), colors.WorkBack * 17);
  EXPECT_EQ(machine.Text(6, 22, 16), "  A.P.R.:  %0.00");
  EXPECT_EQ(machine.Attr(8, 22), Work(colors.PromptText));
}

TEST_F(ConverterTest, CompoundRateShownInItsBoxThenAnyKeyReturns) {
  machine.Keys(Typed("7"));
  machine.Keys(Typed("4"));
  EXPECT_EQ(machine.Text(8, 23, 42), "Calculate (S)imple or (C)ompound rate:    ");
  machine.Keys("{F1}x{Alt-C}");  // ignored
  EXPECT_EQ(machine.Text(8, 23, 42), "Calculate (S)imple or (C)ompound rate:    ");
  machine.Keys("c");
  // (1 + 0.07 / 4)^4 - 1 = 7.19 %. The 31 columns read here end at 57, so the padding shows that
  // nothing of the longer question is left.
  EXPECT_EQ(machine.Text(27, 22, 31), "Compound Rate is:  7.19%       ") << machine.Screen();
  EXPECT_EQ(machine.Text(27, 23, 31), "Press any key to continue...   ");
  EXPECT_EQ(machine.Attr(27, 22), Work(colors.TableOddText));
  EXPECT_EQ(machine.Attr(27, 23), Work(colors.QuestionText));
  EXPECT_EQ(machine.Attr(57, 23), Work(colors.QuestionText));  // cleared to the end of the line
  EXPECT_EQ(machine.Attr(25, 22), colors.WorkBack * 17);
  EXPECT_EQ(machine.Attr(57, 22), colors.WorkBack * 17);
  // The result box spans columns 25 to 57; the prompt area on either side is blanked to grey on
  // grey.
  for (int col : {6, 24, 58, 75}) EXPECT_EQ(machine.Attr(col, 23), 0x77) << col;
  EXPECT_EQ(machine.Text(6, 22, 19), std::string(19, ' '));
  EXPECT_EQ(machine.Text(1, 25, 13), "  CONVERT BET");
  EXPECT_FALSE(machine.Finished());
  machine.Keys("{F10}");
  ASSERT_TRUE(machine.Finished());
  // After a result the window is the full screen again, unlike after Esc, which leaves the
  // prompt's window in place.
  EXPECT_EQ(machine.Machine().crt.CurrentWindow(), (pc::WindowRect{1, 1, 80, 25}));
}

struct Conversion {
  const char* rate;
  const char* m;
  const char* key;
  const char* result;
};

TEST(Converter, ResultsBothWays) {
  // Simple to compound is (1 + r/m)^m - 1, and back is m x ((1 + r)^(1/m) - 1). The number has 12
  // columns: 732839986.15 just fills them, and anything wider, or an infinite value, prints as
  // asterisks. At m = 0.0001 the power of 1.35 overflows a double.
  const Conversion cases[] = {
      {"7", "4", "C", "Compound Rate is:  7.19%"},
      {"7.19", "4", "s", "Simple Rate is:  7.00%"},
      {"12", "12", "C", "Compound Rate is:  12.68%"},
      {"0", "12", "c", "Compound Rate is:  0.00%"},
      {"0", "12", "S", "Simple Rate is:  0.00%"},
      {"8.25", "1", "c", "Compound Rate is:  8.25%"},
      {"8.25", "1", "S", "Simple Rate is:  8.25%"},
      // Tiny frequencies: the widest rate the row holds, then too wide or infinite.
      {"35", "0.015", "S", "Simple Rate is:  732839986.15%"},
      {"35", "0.014", "S", "Simple Rate is:  ************%"},
      {"35", "0.0001", "S", "Simple Rate is:  ************%"},
      {"35", "0.0001", "C", "Compound Rate is:  0.08%"},
  };
  const settings::ColorScheme colors = settings::DefaultColors();
  for (const Conversion& c : cases) {
    pc::Headless machine;
    machine.Start([&](pc::Pc& pc) {
      calc::ConvertInterestRates({pc, colors});
      return 0;
    });
    machine.Keys(Typed(c.rate) + Typed(c.m) + c.key);
    const std::string result = c.result;
    // Padding to 31 columns compares the whole row of the box, so stray characters after the
    // result fail too.
    EXPECT_EQ(machine.Text(27, 22, 31), result + std::string(31 - result.size(), ' '))
        << machine.Screen();
    EXPECT_EQ(machine.Text(27, 23, 28), "Press any key to continue...") << c.m;
    machine.Keys("x");
    EXPECT_TRUE(machine.Finished());
  }
}

TEST(Converter, EscAtEachStepReturnsWithNoResult) {
  const std::string steps[] = {"{Esc}", Typed("7") + "{Esc}", Typed("7") + Typed("4") + "{Esc}"};
  const settings::ColorScheme colors = settings::DefaultColors();
  for (const std::string& keys : steps) {
    pc::Headless machine;
    machine.Start([&](pc::Pc& pc) {
      calc::ConvertInterestRates({pc, colors});
      return 0;
    });
    machine.Keys(keys);
    EXPECT_TRUE(machine.Finished()) << keys;
    // FindRow gives 0 when the text is nowhere on the screen.
    EXPECT_EQ(machine.FindRow("Rate is:"), 0) << keys;
    // 0x77 would mean the area had been blanked for a result box.
    EXPECT_NE(machine.Attr(6, 22), 0x77) << keys;
    EXPECT_EQ(machine.Machine().crt.CurrentWindow(), (pc::WindowRect{8, 22, 75, 23})) << keys;
  }
}

TEST(Converter, AltIFromTheMainLoop) {
  pc::Headless machine;
  machine.Start(shell::RunQuidqt);
  machine.Keys("x");
  machine.Keys("{Alt-I}");
  EXPECT_NE(machine.FindRow("CONVERT BETWEEN SIMPLE AND COMPOUND ANNUAL INTEREST RATES"), 0)
      << machine.Screen();
  machine.Keys(Typed("12") + Typed("12") + "C");
  EXPECT_EQ(machine.Text(27, 22, 25), "Compound Rate is:  12.68%");
  machine.Keys("x");
  // The key that closes the result returns to the main loop and must not end the program; only
  // Alt-Q does that here.
  EXPECT_FALSE(machine.Finished());
  machine.Keys("{Alt-I}{Esc}");  // ESC at the first prompt: back to the main loop
  EXPECT_FALSE(machine.Finished());
  machine.Keys("{Alt-Q}");
  EXPECT_TRUE(machine.Finished());
}

}  // namespace
