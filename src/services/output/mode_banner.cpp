/*
 * Paints the fixed parts around a calculator's prompts: first the explanation box near the bottom,
 * then the title row at the top. Each step sets a window and works relative to it, so the order of
 * the Window, background and ClrScr calls matters. The record supplies the family, which picks one
 * of the constant texts, and the title with its field width.
 */
#include "services/output/mode_banner.h"

#include <string>
#include <string_view>

#include "engine/calc/calculator_records.h"
#include "engine/output/text_fields.h"
#include "pc/keys/box_chars.h"
#include "pc/machine/pc.h"
#include "services/settings/color_scheme.h"

namespace output {
namespace {

constexpr pc::BoxChars kLine = pc::kDoubleLine;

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

// None leaves the switch and shares the final return with a value outside the enumeration, so the
// caller gets two empty lines and needs no test.
Explanation FamilyExplanation(calc::Family family) {
  switch (family) {
    case calc::Family::Amortization:
      return kAmortization;
    case calc::Family::CapitalGrowth:
      return kCapitalGrowth;
    case calc::Family::CapitalDepreciation:
      return kCapitalDepreciation;
    case calc::Family::None:
      break;
  }
  return kNoFamily;
}

}  // namespace

void ModeBanner(settings::Screen screen, const calc::CalculatorRecord& calculator) {
  pc::Crt& crt = screen.pc.crt;
  // The box, columns 2-79 of rows 17-20; the last row has no line end so
  // that the window does not scroll.
  crt.Window(1, 17, 80, 20);
  crt.SetBackgroundWhole(screen.colors.HelpBack);
  crt.ClrScr();
  crt.TextColor(screen.colors.HelpText);
  crt.WriteLn(" " + kLine.Top(76));
  crt.WriteLn(" " + kLine.Side(76));
  crt.WriteLn(" " + kLine.Side(76));
  crt.Write(" " + kLine.Bottom(76));
  // The family's explanation inside the box.
  const Explanation explanation = FamilyExplanation(calculator.family);
  // The frame's sides stand in columns 2 and 79, which leaves 76 columns, 3-78. The second line
  // has no line end, which would scroll the first one away.
  crt.Window(3, 18, 78, 19);
  crt.WriteLn(explanation.first);
  crt.Write(explanation.second);
  // The mode title line.
  crt.Window(1, 1, 80, 1);
  crt.SetBackgroundWhole(screen.colors.WorkBack);
  crt.ClrScr();
  crt.TextColor(screen.colors.TitleText);
  crt.Write(RightAligned(calculator.modeTitle.text, calculator.modeTitle.width));
  // Set last, because the prompts inherit it. Rows 2-16 are not cleared here, and the colours stay
  // WorkBack and TitleText.
  crt.Window(1, 2, 80, 16);
}

}  // namespace output
