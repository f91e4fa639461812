#pragma once
// A calculator visit on a headless machine whose LPT1 is a scripted printer.
#include <memory>
#include <string>
#include <vector>

#include "../calc/calculator_run.h"
#include "engine/output/output_target.h"
#include "pc/headless/headless.h"
#include "pc/headless/scripted_printer.h"
#include "shell/quidqt_state.h"

namespace output_test {

struct PrintingRun {
  std::shared_ptr<pc::ScriptedPrinter> printer = std::make_shared<pc::ScriptedPrinter>();
  pc::Headless machine{{.printer = printer}};
  shell::QuidqtState state;

  // The calculator with the output already on the printer, the values typed
  // at its first prompts.
  PrintingRun(int CalcCode, const std::vector<std::string>& values) {
    state.settings.colors = settings::DefaultColors();
    state.settings.OutputTarget = output::OutputTarget::Printer;
    machine.Start([this, CalcCode](pc::Pc& pc) {
      calc_test::Visit(pc, state, CalcCode);
      return 0;
    });
    machine.Keys(calc_test::Values(values));
  }
};

}  // namespace output_test
