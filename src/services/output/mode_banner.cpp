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

std::string Repeated(char ch, int count) {
  return std::string(static_cast<std::size_t>(count), ch);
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
  crt.WriteLn(std::string(" ") + kLine.topLeft + Repeated(kLine.horizontal, 76) + kLine.topRight);
  const std::string side = RightAligned(std::string(1, kLine.vertical), 2) +
                           RightAligned(std::string(1, kLine.vertical), 77);
  crt.WriteLn(side);
  crt.WriteLn(side);
  crt.Write(RightAligned(std::string(1, kLine.bottomLeft), 2) + Repeated(kLine.horizontal, 76) +
            kLine.bottomRight);
  // The family's explanation inside the box.
  const Explanation explanation = FamilyExplanation(calculator.family);
  crt.Window(3, 18, 78, 19);
  crt.WriteLn(explanation.first);
  crt.Write(explanation.second);
  // The mode title line.
  crt.Window(1, 1, 80, 1);
  crt.SetBackgroundWhole(screen.colors.WorkBack);
  crt.ClrScr();
  crt.TextColor(screen.colors.TitleText);
  crt.Write(RightAligned(calculator.modeTitle.text, calculator.modeTitle.width));
  crt.Window(1, 2, 80, 16);
}

}  // namespace output
