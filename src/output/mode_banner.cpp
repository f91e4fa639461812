/*
 * Draws the two fixed parts of a calculator's screen: a framed explanation of its family on rows
 * 17 to 20 and its title on row 1. CalcCode picks both texts, and a code without them gets an
 * empty frame and a blank title line. The parts are drawn through a series of windows, each with
 * its colours set before it is cleared. The last window set, rows 2 to 16, is left for the
 * calculator's own work.
 */
#include "output/mode_banner.h"

#include <string>
#include <string_view>

#include "output/text_fields.h"
#include "pc/pc.h"
#include "settings/color_scheme.h"

namespace output {
namespace {

// The double-line box characters of the PC character set, given as codes because the screen takes
// single bytes.
constexpr char kTopLeft = '\xC9';
constexpr char kHorizontal = '\xCD';
constexpr char kTopRight = '\xBB';
constexpr char kVertical = '\xBA';
constexpr char kBottomLeft = '\xC8';
constexpr char kBottomRight = '\xBC';

struct Explanation {
  std::string_view first;
  std::string_view second;
};

constexpr Explanation kAmortization = {
    "   AMORTIZATION is the process of steadily reducing the value of a large",
    "   monetary sum (such as a loan) usually over a determined time interval."};
constexpr Explanation kCapitalGrowth = {
    "   CAPITAL GROWTH (or Capital Appreciation) is the increase in value of a",
    "   starting sum often times through addition of interest payments to it."};
constexpr Explanation kCapitalDepreciation = {
    "  CAPITAL DEPRICIATION is the decrease of an invested amount over time",
    "  quite often through steady withdrawl of partial sums (lesser amounts)."};
constexpr Explanation kNoFamily = {"", ""};

// Code 10 falls between the ranges and gets two empty lines, as do codes outside 1 to 13.
Explanation FamilyExplanation(int CalcCode) {
  if (CalcCode >= 1 && CalcCode <= 4) return kAmortization;
  if (CalcCode >= 5 && CalcCode <= 9) return kCapitalGrowth;
  if (CalcCode >= 11 && CalcCode <= 13) return kCapitalDepreciation;
  return kNoFamily;
}

// The width is the column where the title ends, chosen to centre it on 80 columns. The first title
// has 47 characters, so width 63 puts 16 spaces before it and leaves 17 columns after it.
struct ModeTitle {
  std::string_view text;
  int width;
};

// Mode titles by CalcCode 1 to 13 (10, the loan tracker, has none).
constexpr ModeTitle kModeTitles[] = {
    {"AMORTIZATION MODE : Find Monthly Payment Amount", 63},
    {"AMORTIZATION MODE : Find Amount of Principle", 61},
    {"AMORTIZATION MODE : Find Amount of Pay Off at This Time", 66},
    {"AMORTIZATION MODE : Find Term (Length) of Loan", 62},
    {"CAPITAL GROWTH MODE : Find Number of Years to a Particular Amount", 73},
    {"CAPITAL GROWTH MODE : Find Present Value for a Future Amount", 71},
    {"CAPITAL GROWTH MODE : Find Future Value on Present Deposit", 70},
    {"CAPITAL GROWTH MODE : Find Maturity Value for Continuous Deposits", 73},
    {"CAPITAL GROWTH MODE : Find Continuous Deposit Amount to Future Value", 75},
    {"", 0},
    {"CAPITAL DEPRICIATION MODE : Find How Much to Withdraw Over Time", 71},
    {"CAPITAL DEPRICIATION MODE : Find Principle Needed For Specific Withdrawls", 76},
    {"CAPITAL DEPRICIATION MODE : Find How Long Money Will Last", 68},
};

std::string ModeTitleText(int CalcCode) {
  if (CalcCode < 1 || CalcCode > 13) return {};
  const ModeTitle& title = kModeTitles[CalcCode - 1];
  return RightAligned(title.text, title.width);
}

std::string Repeated(char ch, int count) { return std::string(static_cast<std::size_t>(count), ch); }

}  // namespace

void ModeBanner(pc::Pc& pc, const settings::ColorScheme& colors, int CalcCode) {
  pc::Crt& crt = pc.crt;
  // The box, columns 2-79 of rows 17-20; the last row has no line end so
  // that the window does not scroll.
  crt.Window(1, 17, 80, 20);
  // ClrScr fills with the current background, so the colour has to be set first.
  crt.SetBackgroundWhole(colors.HelpBack);
  crt.ClrScr();
  crt.TextColor(colors.HelpText);
  crt.WriteLn(std::string(" ") + kTopLeft + Repeated(kHorizontal, 76) + kTopRight);
  // The first bar lands in column 2 and the second, 77 columns further on, in column 79, under the
  // corners of the top line.
  const std::string side = RightAligned(std::string(1, kVertical), 2) +
                           RightAligned(std::string(1, kVertical), 77);
  crt.WriteLn(side);
  crt.WriteLn(side);
  crt.Write(RightAligned(std::string(1, kBottomLeft), 2) + Repeated(kHorizontal, 76) +
            kBottomRight);
  // The family's explanation inside the box.
  const Explanation explanation = FamilyExplanation(CalcCode);
  // The inside of the frame, 76 columns by 2 rows. The texts must stay shorter than 76 characters,
  // or they would wrap and scroll the first line away.
  crt.Window(3, 18, 78, 19);
  crt.WriteLn(explanation.first);
  crt.Write(explanation.second);
  // The mode title line.
  crt.Window(1, 1, 80, 1);
  crt.SetBackgroundWhole(colors.WorkBack);
  crt.ClrScr();
  crt.TextColor(colors.TitleText);
  // Written without a line end, which would scroll the title out of its one-row window.
  crt.Write(ModeTitleText(CalcCode));
  crt.Window(1, 2, 80, 16);
}

}  // namespace output
