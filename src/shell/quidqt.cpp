#include "shell/quidqt.h"

#include <string>

#include "calc/calculators.h"
#include "calc/rate_converter.h"
#include "dos/program_launch.h"
#include "dos/screen_image.h"
#include "entry/any_key.h"
#include "help/loan_methods.h"
#include "output/screen_areas.h"
#include "output/text_fields.h"
#include "pc/pc.h"
#include "pc/scan_codes.h"
#include "shell/menu_bar.h"
#include "shell/quidqt_state.h"

namespace shell {
namespace {

constexpr char kTopLeft = '\xDA', kHorizontal = '\xC4', kTopRight = '\xBF', kVertical = '\xB3',
               kBottomLeft = '\xC0', kBottomRight = '\xD9';

// The maker's notice lines of the title box, 36 characters each.
constexpr const char* kMakerNotice[] = {
    "      Brinvale Software Works       ",
    "   Personal finance calculations    ",
    "  for the PC and its compatibles    ",
};

constexpr const char* kDisclaimer[] = {
    " DISCLAIMER:  The calculations done by QUIDQUOTIENT are meant to",
    " provide fairly accurate approximations.  For various reasons, the",
    " figures generated may not exactly match those from other sources.",
    " Although the material for this program was thoroughly researched",
    " before and while it was written, I do not claim to be an expert on",
    " amortization or compound interest.",
    "",
    " The results generated in QUIDQUOTIENT ARE NOT meant to be used as a",
    " legal defense, or any other type of defense, against figures provided",
    " by banks or other financially related persons or institutions.",
    " QUIDQUOTIENT is offered as is and carries with it no other",
    " warranties, expressed or implied.  Neither the author nor Brinvale",
    " shall be liable for ANY TYPE of DAMAGE caused by use of QUIDQUOTIENT",
};

std::string BoxRow(std::string_view inner) {
  return std::string(" ") + kVertical + std::string(inner) + kVertical;
}

void MainLoop(pc::Pc& pc, QuidqtState& state) {
  while (!state.quit) {
    MenuBar(pc, state);
    if (pc.keyboard.ReadKey() != 0) continue;  // plain keys are ignored
    Dispatch(pc, state, pc.keyboard.ReadKey());
  }
}

}  // namespace

bool CheckDosVersion(pc::Pc& pc) {
  const pc::DosVersion version = pc.dos.Version();
  if (version.major >= 3) return true;
  pc.crt.WriteLn("                         WARNING!");
  pc.crt.WriteLn("The program QUIDQUOTIENT requires DOS version 3.0 or newer.");
  pc.crt.WriteLn("It has detected version " + std::to_string(version.major) + "." +
                 std::to_string(version.minor) + ".");
  pc.crt.Write("Do you wish to attempt to run QUIDQUOTIENT (Y/N):  ");
  for (;;) {
    const std::uint8_t key = pc.keyboard.ReadKey();
    if (key == 0) {
      pc.keyboard.ReadKey();
    } else if (key == 'N' || key == 'n') {
      return false;
    } else if (key == 'Y' || key == 'y') {
      pc.crt.WriteLn();
      pc.crt.WriteLn();
      pc.crt.Write("QUIDQUOTIENT may crash...");
      pc.timer.Delay(1500);
      return true;
    }
  }
}

void ShowTitleBox(pc::Pc& pc) {
  pc::Crt& crt = pc.crt;
  crt.SetTextAttr(0x00);
  crt.ClrScr();
  crt.Window(1, 1, 40, 12);
  crt.SetTextAttr(0x77);
  crt.ClrScr();
  crt.TextColor(4);
  const std::string blank = BoxRow(std::string(36, ' '));
  crt.WriteLn();
  crt.WriteLn(std::string(" ") + kTopLeft + std::string(36, kHorizontal) + kTopRight);
  crt.WriteLn(blank);
  crt.WriteLn(std::string(" ") + kVertical + output::RightAligned("QUIDQUOTIENT", 24) +
              output::RightAligned(std::string(1, kVertical), 13));
  crt.WriteLn(std::string(" ") + kVertical + output::RightAligned("Version 3.10", 24) +
              output::RightAligned(std::string(1, kVertical), 13));
  crt.WriteLn(blank);
  for (const char* line : kMakerNotice) crt.WriteLn(BoxRow(line));
  crt.WriteLn(blank);
  crt.Write(std::string(" ") + kBottomLeft + std::string(36, kHorizontal) + kBottomRight);
}

void ShowDisclaimer(pc::Pc& pc) {
  pc::Crt& crt = pc.crt;
  crt.Window(4, 11, 77, 25);
  crt.SetTextAttr(0x31);
  crt.ClrScr();
  crt.TextColor(0);
  crt.WriteLn();
  const std::size_t last = std::size(kDisclaimer) - 1;
  for (std::size_t i = 0; i < last; ++i) crt.WriteLn(kDisclaimer[i]);
  crt.Write(kDisclaimer[last]);
  crt.BiosWriteCharAttr('?', 0x30);
  crt.GotoXY(1, crt.WhereY() + 1);
  crt.SetTextAttr(0x31);
  crt.ClrEol();
  crt.Window(27, 25, 53, 25);
  crt.SetTextAttr(0x33);
  crt.ClrScr();
  crt.TextColor(15);
  crt.Write(" Press Any Key To Continue");
  entry::WaitForAnyKey(pc);
}

void Dispatch(pc::Pc& pc, QuidqtState& state, int scan) {
  switch (scan) {
    case pc::scan::AltQ:
      state.quit = true;
      break;
    case pc::scan::AltI:
      calc::ConvertInterestRates(pc, state.colors);
      break;
    case pc::scan::AltM:
      help::ExplainLoanMethods(pc, state.colors, state.CalcMethod);
      break;
    case pc::scan::AltC:
      dos::RunPocketCalculator(pc, state.colors);
      break;
    case pc::scan::AltX:
      dos::DosShell(pc, state.colors);
      break;
    case pc::scan::F1:
      calc::FindLoanPayment(pc, state);
      break;
    case pc::scan::CtrlF1:
      calc::FindLoanPrincipal(pc, state);
      break;
    case pc::scan::F2:
      calc::FindLoanPayoff(pc, state);
      break;
    case pc::scan::AltF1:
      calc::FindTermOfLoan(pc, state);
      break;
    case pc::scan::F7:
      calc::FindYearsToMaturity(pc, state);
      break;
    case pc::scan::CtrlF7:
      calc::FindPresentValue(pc, state);
      break;
    case pc::scan::AltF7:
      calc::FindMaturityValue(pc, state);
      break;
    case pc::scan::F8:
      calc::FindDepositMaturityValue(pc, state);
      break;
    case pc::scan::CtrlF8:
      calc::FindDepositAmount(pc, state);
      break;
    case pc::scan::F9:
      calc::FindWithdrawalAmount(pc, state);
      break;
    case pc::scan::CtrlF9:
      calc::FindPrincipalNeeded(pc, state);
      break;
    case pc::scan::AltF9:
      calc::FindHowLongMoneyLasts(pc, state);
      break;
    case pc::scan::Left:
    case pc::scan::Right:
      // The menu bar opens the neighbouring panel.
      dos::InjectKey(pc, 0, static_cast<std::uint8_t>(scan));
      dos::InjectKey(pc, 13, 92);
      break;
    default:
      break;
  }
}

int RunQuidqt(pc::Pc& pc) {
  const std::uint8_t saved_mode = pc.crt.LastMode();
  const std::uint8_t saved_attr = pc.crt.TextAttr();
  QuidqtState state;
  pc.crt.TextMode(saved_mode);
  if (!CheckDosVersion(pc)) return 0;
  settings::LoadColorScheme(pc, state.colors);
  ShowTitleBox(pc);
  ShowDisclaimer(pc);
  output::ClearWholeScreen(pc, state.colors.DesktopBack);
  MainLoop(pc, state);
  pc.crt.TextMode(saved_mode);
  pc.crt.SetTextAttr(saved_attr);
  return 0;
}

}  // namespace shell
