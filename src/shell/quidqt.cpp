/*
 * Runs the program from start-up to exit on the PC it is given. RunQuidqt saves the video mode and
 * text attribute, lets CheckDosVersion end the run early, loads the colours, shows the title box
 * and the disclaimer, then enters the main loop. Each pass of that loop runs the menu bar, reads a
 * key and hands an extended key's scan code to Dispatch. QuidqtState carries settings, results and
 * ledger from one screen to the next, and its quit flag, set in Dispatch, ends the loop.
 */
#include "shell/quidqt.h"

#include <string>

#include "engine/calc/calculator_records.h"
#include "engine/output/text_fields.h"
#include "pc/keys/box_chars.h"
#include "pc/keys/scan_codes.h"
#include "pc/machine/pc.h"
#include "pc/machine/program_dir.h"
#include "program/version.h"
#include "screens/calculator_screen.h"
#include "screens/rate_converter.h"
#include "services/dos/program_launch.h"
#include "services/dos/screen_image.h"
#include "services/entry/any_key.h"
#include "services/help/help_viewer.h"
#include "services/help/loan_methods.h"
#include "services/output/output_target_dialog.h"
#include "services/output/screen_areas.h"
#include "services/settings/color_editor.h"
#include "services/settings/screen.h"
#include "services/shell/menu_bar.h"
#include "shell/quidqt_state.h"
#include "tracker/tracker_menu.h"

namespace shell {
namespace {

constexpr pc::BoxChars kLine = pc::kSingleLine;

// The maker's notice lines of the title box, 36 characters each.
constexpr const char* kMakerNotice[] = {
    "      Brinvale Software Works       ",
    "   Personal finance calculations    ",
    "  for the PC and its compatibles    ",
};

// One entry for each screen row. The 13 entries and the blank row above them take 14 of the 15
// rows in ShowDisclaimer's window; the last is needed for the key prompt.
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

// The frame lines up only when inner is exactly 36 characters, the width given to Top, Side and
// Bottom; nothing is padded or cut here.
std::string BoxRow(std::string_view inner) {
  return std::string(" ") + kLine.vertical + std::string(inner) + kLine.vertical;
}

void MainLoop(pc::Pc& pc, QuidqtState& state) {
  const settings::Screen screen{pc, state.settings.colors};
  while (!state.quit) {
    MenuBar(screen, state.settings.MenuSelection);
    // An extended key takes two reads, 0 and then the scan code, so the read below still belongs
    // to the same key press.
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
      // The scan code has to be taken off here: left in place, a code of 89 would be read next as
      // 'Y' and answer the question.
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
  const std::string blank = " " + kLine.Side(36);
  crt.WriteLn();
  crt.WriteLn(" " + kLine.Top(36));
  crt.WriteLn(blank);
  // The text ends in column 24 of the inside and the right border is set flush right in 13 more,
  // so 24 + 12 blanks make up the 36.
  crt.WriteLn(std::string(" ") + kLine.vertical + output::RightAligned("QUIDQUOTIENT", 24) +
              output::RightAligned(std::string(1, kLine.vertical), 13));
  crt.WriteLn(std::string(" ") + kLine.vertical +
              output::RightAligned("Version " + std::string(program::VersionNumber()), 24) +
              output::RightAligned(std::string(1, kLine.vertical), 13));
  crt.WriteLn(blank);
  for (const char* line : kMakerNotice) crt.WriteLn(BoxRow(line));
  crt.WriteLn(blank);
  crt.Write(" " + kLine.Bottom(36));
}

void ShowDisclaimer(pc::Pc& pc) {
  pc::Crt& crt = pc.crt;
  // Rows 11 and 12 belong to the title box's window too, so this one covers their columns 4 to 40
  // and has to be drawn second.
  crt.Window(4, 11, 77, 25);
  crt.SetTextAttr(0x31);
  crt.ClrScr();
  crt.TextColor(0);
  crt.WriteLn();
  const std::size_t last = std::size(kDisclaimer) - 1;
  for (std::size_t i = 0; i < last; ++i) crt.WriteLn(kDisclaimer[i]);
  // Written without a line end, so the cursor stays right behind the text for the character that
  // follows.
  crt.Write(kDisclaimer[last]);
  crt.BiosWriteCharAttr('?', 0x30);
  crt.GotoXY(1, crt.WhereY() + 1);
  crt.SetTextAttr(0x31);
  crt.ClrEol();
  crt.Window(27, 25, 53, 25);
  crt.SetTextAttr(0x33);
  crt.ClrScr();
  crt.TextColor(15);
  // These 26 characters fit the 27 columns; a wrap in a window of one row would scroll the prompt
  // away.
  crt.Write(" Press Any Key To Continue");
  entry::WaitForAnyKey(pc);
}

void Dispatch(pc::Pc& pc, QuidqtState& state, int scan) {
  const auto key = static_cast<std::uint8_t>(scan);
  // The calculators are looked up first, so a key that belongs to one never reaches the switch
  // below.
  if (const calc::CalculatorRecord* calculator = calc::CalculatorForKey(key)) {
    calc::RunCalculator(pc, state.settings, state.calculator, *calculator);
    return;
  }
  const settings::Screen screen{pc, state.settings.colors};
  switch (key) {
    case pc::scan::AltQ:
      state.quit = true;
      break;
    case pc::scan::AltI:
      calc::ConvertInterestRates(screen);
      break;
    case pc::scan::AltP:
      output::OutputTargetDialog(screen, state.settings.OutputTarget);
      break;
    case pc::scan::AltM:
      help::ExplainLoanMethods(screen, state.settings.CalcMethod);
      break;
    case pc::scan::AltN:
      settings::EditColors(pc, state.settings.colors);
      break;
    case pc::scan::F3:
      tracker::TrackerMenu(pc, state.settings, state.tracker);
      break;
    case pc::scan::F10:
      help::ShowHelp(screen);
      break;
    case pc::scan::AltC:
      dos::RunPocketCalculator(screen);
      break;
    case pc::scan::AltX:
      dos::DosShell(screen);
      break;
    case pc::scan::Left:
    case pc::scan::Right:
      // The menu bar opens the neighbouring panel.
      dos::InjectKey(pc, 0, key);
      // The arrow goes in before Enter, because the bar has to move to the neighbour before it
      // opens a panel.
      dos::InjectKey(pc, pc::key_char::Enter, dos::kInjectedScan);
      break;
    default:
      break;
  }
}

int RunQuidqt(pc::Pc& pc) {
  const std::uint8_t savedMode = pc.crt.LastMode();
  const std::uint8_t savedAttr = pc.crt.TextAttr();
  QuidqtState state;
  pc.crt.TextMode(savedMode);
  if (!CheckDosVersion(pc)) return 0;
  // The user's configuration directory, where QUIDQT.CFG and LPT1.TXT live
  // when the program's own cannot be written, is made if it is missing; a
  // failure shows when a file is written there.
  if (const auto settings = pc::FindSettingsDir(pc.dos)) pc::MakeSettingsDir(*settings);
  // Must come before the screen is cleared below, which takes DesktopBack from these colours; the
  // two start-up screens use fixed attributes.
  settings::LoadColorScheme(pc, state.settings.colors);
  ShowTitleBox(pc);
  ShowDisclaimer(pc);
  output::ClearWholeScreen(pc, state.settings.colors.DesktopBack);
  MainLoop(pc, state);
  pc.crt.TextMode(savedMode);
  pc.crt.SetTextAttr(savedAttr);
  return 0;
}

}  // namespace shell
