/*
 * Draws the fixed parts of a calculator screen on a headless machine and compares characters,
 * colour attributes, window and cursor with expected values. The fixture writes "mark" into the
 * work area, so a test can tell whether a call left that area alone or cleared it. The calls work
 * through the machine's shared window: the footer leaves it on rows 1 to 20, the banner on rows 2
 * to 16, and clearing takes whatever is current. The last test runs them in sequence and draws a
 * history table over the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/calc/calculator_records.h"
#include "engine/output/history_table.h"
#include "pc/headless/headless.h"
#include "services/output/key_hint_footer.h"
#include "services/output/mode_banner.h"
#include "services/output/screen_areas.h"
#include "services/output/screen_tables.h"
#include "services/settings/color_scheme.h"

namespace {

// The furniture of a calculator screen drawn straight onto a fresh machine,
// over a marked work area, with every colour different.
struct CalculatorScreenTest : ::testing::Test {
  // Must stay declared before crt: members are initialised in declaration order, and crt refers
  // into this machine.
  pc::Headless machine;
  pc::Crt& crt = machine.Machine().crt;
  settings::ColorScheme colors = settings::DefaultColors();

  // An attribute byte is background * 16 + text colour, so with distinct numbers a mixed-up pair
  // shows: the help box is 3 * 16 + 15 = 63, the footer 7 * 16 + 4 = 116.
  CalculatorScreenTest() {
    colors.HelpBack = 3;
    colors.HelpText = 15;
    colors.WorkBack = 1;
    colors.TitleText = 14;
    colors.PromptText = 10;
    colors.FooterBack = 7;
    colors.FooterText = 4;
    crt.GotoXY(40, 10);
    crt.Write("mark");
  }
  std::string Repeated(char ch, int n) const { return std::string(n, ch); }
};

// One machine serves the whole loop, so from the second case on the banner is drawn over the
// previous one, starting from the window that one left. Title 1 spans columns 17 to 63 and title 2
// columns 18 to 61, so leftovers at either end would fail the comparison of row 1.
TEST_F(CalculatorScreenTest, ModeBannerTitlesAndFamilyBoxes) {
  const std::string amortization[] = {
      "   AMORTIZATION is the process of steadily reducing the value of a large",
      "   monetary sum (such as a loan) usually over a determined time interval."};
  const std::string growth[] = {
      "   CAPITAL GROWTH (or Capital Appreciation) is the increase in value of a",
      "   starting sum often times through addition of interest payments to it."};
  const std::string depreciation[] = {
      "  CAPITAL DEPRICIATION is the decrease of an invested amount over time",
      "  quite often through steady withdrawl of partial sums (lesser amounts)."};
  const struct {
    int code;
    int col;  // where the right-aligned title starts
    std::string title;
    const std::string* family;
  } kBanners[] = {
      {1, 17, "AMORTIZATION MODE : Find Monthly Payment Amount", amortization},
      {2, 18, "AMORTIZATION MODE : Find Amount of Principle", amortization},
      {3, 12, "AMORTIZATION MODE : Find Amount of Pay Off at This Time", amortization},
      {4, 17, "AMORTIZATION MODE : Find Term (Length) of Loan", amortization},
      {5, 9, "CAPITAL GROWTH MODE : Find Number of Years to a Particular Amount", growth},
      {6, 12, "CAPITAL GROWTH MODE : Find Present Value for a Future Amount", growth},
      {7, 13, "CAPITAL GROWTH MODE : Find Future Value on Present Deposit", growth},
      {8, 9, "CAPITAL GROWTH MODE : Find Maturity Value for Continuous Deposits", growth},
      {9, 8, "CAPITAL GROWTH MODE : Find Continuous Deposit Amount to Future Value", growth},
      {11, 9, "CAPITAL DEPRICIATION MODE : Find How Much to Withdraw Over Time", depreciation},
      {12, 4, "CAPITAL DEPRICIATION MODE : Find Principle Needed For Specific Withdrawls",
       depreciation},
      {13, 12, "CAPITAL DEPRICIATION MODE : Find How Long Money Will Last", depreciation},
  };
  const std::uint8_t box = colors.HelpBack * 16 + colors.HelpText;
  for (const auto& b : kBanners) {
    SCOPED_TRACE(b.code);
    output::ModeBanner({machine.Machine(), colors}, *calc::FindCalculator(b.code));
    const std::string titleRow = std::string(b.col - 1, ' ') + b.title;
    EXPECT_EQ(machine.Row(1), titleRow + std::string(80 - titleRow.size(), ' '));
    EXPECT_EQ(machine.Attr(b.col, 1), colors.WorkBack * 16 + colors.TitleText);
    EXPECT_EQ(machine.Attr(80, 1), colors.WorkBack * 17);  // cleared past the title
    EXPECT_EQ(machine.Row(17), " \xC9" + Repeated('\xCD', 76) + "\xBB ");
    for (int row : {18, 19}) {
      EXPECT_EQ(machine.Char(2, row), 0xBA) << row;
      EXPECT_EQ(machine.Char(79, row), 0xBA) << row;
      const std::string& line = b.family[row - 18];
      EXPECT_EQ(machine.Text(3, row, 76), line + std::string(76 - line.size(), ' ')) << row;
    }
    EXPECT_EQ(machine.Row(20), " \xC8" + Repeated('\xCD', 76) + "\xBC ");
    EXPECT_EQ(machine.Attr(2, 17), box);
    EXPECT_EQ(machine.Attr(4, 18), box);
    EXPECT_EQ(machine.Attr(79, 20), box);
    EXPECT_EQ(machine.Attr(80, 20), colors.HelpBack * 17);
    EXPECT_EQ(machine.Text(40, 10, 4), "mark");  // the work area is left alone
    // The cursor is left in the first cell of the window, given here in screen coordinates, so
    // what is written next lands in the work area.
    EXPECT_EQ(crt.CurrentWindow(), (pc::WindowRect{1, 2, 80, 16}));
    EXPECT_EQ(machine.CursorX(), 1);
    EXPECT_EQ(machine.CursorY(), 2);
  }
}

// The Capital footer is drawn over the Loan one, whose Printer hint ends in column 74. The 30
// blanks expected in columns 51 to 80 therefore also show that the longer row is wiped.
TEST_F(CalculatorScreenTest, KeyHintFooterInBothVariants) {
  const std::string hints =
      "  F5:  RETURN    F10:  HELP        Alt-C:  Calculator      ESC to Exit Process  ";
  const struct {
    calc::FooterVariant variant;
    std::string row23;
  } kFooters[] = {
      {calc::FooterVariant::Loan,
       "  Alt-M:  Change Calc. Mode        Alt-N:  New Colors      Alt-P:  Printer      "},
      {calc::FooterVariant::Capital,
       "  Alt-N:  New Colors               Alt-P:  Printer" + std::string(30, ' ')},
  };
  const std::uint8_t text = colors.FooterBack * 16 + colors.FooterText;
  for (const auto& f : kFooters) {
    output::KeyHintFooter({machine.Machine(), colors}, f.variant);
    EXPECT_EQ(machine.Row(21), Repeated('\xC4', 80));
    EXPECT_EQ(machine.Row(22), hints);
    EXPECT_EQ(machine.Row(23), f.row23);
    EXPECT_EQ(machine.Row(24), Repeated('\xC4', 80));
    EXPECT_EQ(machine.Row(25), std::string(80, ' '));
    EXPECT_EQ(machine.Attr(1, 21), text);
    EXPECT_EQ(machine.Attr(80, 24), text);
    EXPECT_EQ(machine.Attr(36, 22), text);
    EXPECT_EQ(machine.Attr(80, 22), colors.FooterBack * 17);
    EXPECT_EQ(machine.Attr(1, 25), colors.FooterBack * 17);
    EXPECT_EQ(machine.Text(40, 10, 4), "mark");
    EXPECT_EQ(crt.CurrentWindow(), (pc::WindowRect{1, 1, 80, 20}));
  }
}

TEST_F(CalculatorScreenTest, ClearWorkAreaInWorkBackThenPromptText) {
  crt.Window(1, 2, 80, 16);
  output::ClearWorkArea({machine.Machine(), colors});
  EXPECT_EQ(machine.Text(40, 10, 4), "    ");
  EXPECT_EQ(machine.Attr(1, 2), colors.WorkBack * 17);
  EXPECT_EQ(machine.Attr(80, 16), colors.WorkBack * 17);
  EXPECT_EQ(machine.Attr(1, 17), 0x07);  // outside the window
  // Clearing also homes the cursor, so x lands at column 1, row 2, with attribute 1 * 16 + 10 =
  // 26.
  crt.Write("x");
  EXPECT_EQ(machine.Attr(1, 2), colors.WorkBack * 16 + colors.PromptText);
}

// The order matters: ClearWorkArea relies on the window the banner leaves, and the window is then
// widened to rows 1 to 20 so that the table can replace the banner while the footer stays outside
// it.
TEST_F(CalculatorScreenTest, FirstTableCoversBannerAndWorkAreaButNotTheFooter) {
  pc::Pc& pc = machine.Machine();
  output::KeyHintFooter({pc, colors}, calc::FooterVariant::Capital);
  const calc::CalculatorRecord& deposits = *calc::FindCalculator(calc::code::DepositMaturityValue);
  output::ModeBanner({pc, colors}, deposits);
  output::ClearWorkArea({pc, colors});
  crt.Write("Deposit amount: 100");
  crt.Window(1, 1, 80, 20);
  output::HistoryTable table;
  output::MakeRoomForRow(table);
  output::AddDepositRow(table, {.totalInterest = 4387.93,
                                .rate = 6,
                                .maturityValue = 16387.93,
                                .years = 10,
                                .deposit = 100,
                                .periodCount = 120,
                                .totalDeposited = 12000});
  output::ScreenTable({pc, colors}, deposits, table);
  EXPECT_EQ(machine.Text(1, 6, 11), "$    100.00");
  // Row 2 held the deposit prompt and rows 17 and 20 the frame of the help box, so blanks here
  // mean that the table cleared both.
  for (int row : {2, 17, 20}) EXPECT_EQ(machine.Row(row), std::string(80, ' ')) << row;
  EXPECT_EQ(machine.Row(21), Repeated('\xC4', 80));
  EXPECT_EQ(machine.Text(1, 23, 20), "  Alt-N:  New Colors");
}

}  // namespace
