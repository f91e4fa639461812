/*
 * Runs the question that follows a result and carries out one change to the inputs. The loop reads
 * keys until one settles the answer: a service key may draw over the screen, which is put back
 * before the question is written again, while Y goes on to the list of inputs. The chosen input is
 * asked on a copy, and the caller's inputs are overwritten only once the whole change is accepted.
 * The value returned tells the caller whether to calculate again or to end.
 */
#include "screens/change_parameters.h"

#include <span>

#include "engine/calc/calculator_records.h"
#include "entry/ask_input.h"
#include "pc/keys/scan_codes.h"
#include "pc/machine/pc.h"
#include "services/dos/program_launch.h"
#include "services/dos/screen_image.h"
#include "services/help/help_viewer.h"
#include "services/help/loan_methods.h"
#include "services/output/output_target_dialog.h"
#include "services/params/param_menu.h"
#include "services/settings/color_editor.h"
#include "services/settings/run_settings.h"
#include "services/settings/screen.h"
#include "services/shell/menu_bar.h"

namespace params {
namespace {

using calc::CalcInput;

// ClrEol clears from the cursor on, so the cursor goes to column 1 first. It stays there, where
// the loop writes the question again.
void ClearQuestionLine(pc::Crt& crt) {
  crt.GotoXY(1, crt.WhereY());
  crt.ClrEol();
}

// Runs the service of an extended key at the question; false for a key that
// has none here.
bool RunService(pc::Pc& pc, settings::RunSettings& settings,
                const calc::CalculatorRecord& calculator, std::uint8_t scan) {
  const settings::Screen screen{pc, settings.colors};
  switch (scan) {
    case pc::scan::AltP:
      output::OutputTargetDialog(screen, settings.OutputTarget);
      return true;
    case pc::scan::AltM:
      // For a calculator without the loan method Alt-M counts as a key with no service, and the
      // caller merely clears the line.
      if (!calculator.servesLoanMethod) return false;
      help::ExplainLoanMethods(screen, settings.CalcMethod);
      return true;
    case pc::scan::AltC:
      dos::RunPocketCalculator(screen);
      return true;
    case pc::scan::AltN:
      settings::EditColors(pc, settings.colors);
      return true;
    case pc::scan::F10:
      help::ShowHelp(screen);
      return true;
    default:
      return false;
  }
}

}  // namespace

AfterChange AskChangeParameters(pc::Pc& pc, settings::RunSettings& settings,
                                calc::CalcInputs& inputs,
                                const calc::CalculatorRecord& calculator) {
  pc::Crt& crt = pc.crt;
  // The question's surroundings, taken before it is first written and put
  // back after every service.
  const dos::SavedScreen context(pc);
  for (;;) {
    crt.SetBackgroundWhole(settings.colors.WorkBack);
    crt.ClrEol();
    crt.TextColor(settings.colors.QuestionText);
    crt.Write("Change Parameters (Y/N):  ");
    const std::uint8_t key = pc.keyboard.ReadKey();
    if (key != 0) {
      if (key == pc::key_char::Esc || key == 'N' || key == 'n') return AfterChange::Leave;
      if (key == 'Y' || key == 'y') {
        return ChangeOneParameter(pc, settings, inputs, calculator);
      }
      ClearQuestionLine(crt);
      continue;
    }
    // Zero announces an extended key. Its scan code has to be read in the same turn, or the next
    // turn would take it for a typed character.
    const std::uint8_t scan = pc.keyboard.ReadKey();
    if (scan == pc::scan::F5) {
      shell::MenuBar({pc, settings.colors}, settings.MenuSelection);
      return AfterChange::Leave;
    }
    if (RunService(pc, settings, calculator, scan)) {
      // Puts the cursor back where the question began. The colours are read after the service, so
      // a change made with Alt-N already applies to the question.
      context.PutBack(settings.colors);
    } else {
      ClearQuestionLine(crt);
    }
  }
}

AfterChange ChangeOneParameter(pc::Pc& pc, settings::RunSettings& settings,
                               calc::CalcInputs& inputs, const calc::CalculatorRecord& calculator) {
  const settings::Screen screen{pc, settings.colors};
  const std::span<const ParamEntry> list = calculator.changeList;
  const std::optional<int> chosen = ShowParamMenu(screen, list);
  if (!chosen) return AfterChange::Leave;
  // The menu counts from 1 and the list from 0: choice 3 is list[2].
  const ParamEntry& entry = list[static_cast<std::size_t>(*chosen - 1)];
  // An entry without an input stands for the other loan method, which needs no prompt.
  if (!entry.input) {
    settings.CalcMethod = calc::OtherMethod(settings.CalcMethod);
    return AfterChange::Calculate;
  }
  pc::Crt& crt = pc.crt;
  crt.SetBackgroundWhole(settings.colors.WorkBack);
  crt.TextColor(settings.colors.PromptText);
  crt.ClrEol();
  std::optional<calc::CalcInputs> changed = calc::AskInput(screen, *entry.input, inputs);
  // Fewer payments than are already made: the payments made are asked again
  // within the new number.
  if (changed && changed->paymentsMade > changed->paymentCount) {
    // With 24 payments made, a new count of 12 leads here. Giving up at this second prompt drops
    // the new count too, because inputs has not been written yet.
    changed = calc::AskInput(screen, CalcInput::PaymentsMade, *changed);
  }
  if (!changed) return AfterChange::Abandoned;  // the old values stay
  inputs = *changed;
  crt.GotoXY(1, crt.WhereY() - 1);
  return AfterChange::Calculate;
}

}  // namespace params
