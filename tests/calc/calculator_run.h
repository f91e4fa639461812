#pragma once
// One calculator visit on a headless machine, for the screen tests.
#include <functional>
#include <string>
#include <vector>

#include "pc/headless/headless.h"
#include "screens/calculator_screen.h"
#include "services/settings/color_scheme.h"
#include "shell/quidqt_state.h"

namespace calc_test {

// A calculator by its CalcCode.
using Calculator = int;

// The calculator's visit with the run's state, as the main loop starts it.
inline void Visit(pc::Pc& pc, shell::QuidqtState& state, Calculator CalcCode) {
  calc::RunCalculator(pc, state.settings, state.calculator, *calc::FindCalculator(CalcCode));
}

inline const std::string kQuestion = "Change Parameters (Y/N):  ";

// A typed value: the offered text rubbed out, the value, Enter.
inline std::string Value(const std::string& text) {
  std::string keys;
  for (int i = 0; i < 14; ++i) keys += "{Bksp}";
  return keys + text + "{Enter}";
}

inline std::string Values(const std::vector<std::string>& texts) {
  std::string keys;
  for (const std::string& text : texts) keys += Value(text);
  return keys;
}

// The calculator started in the default colours, the values typed at its
// first prompts.
struct CalculatorRun {
  pc::Headless machine;
  shell::QuidqtState state;

  using Program = std::function<void(pc::Pc&, shell::QuidqtState&)>;

  explicit CalculatorRun(Program program, const std::vector<std::string>& values = {}) {
    state.settings.colors = settings::DefaultColors();
    machine.Start([this, program](pc::Pc& pc) {
      program(pc, state);
      return 0;
    });
    if (!values.empty()) machine.Keys(Values(values));
  }
  explicit CalculatorRun(Calculator CalcCode, const std::vector<std::string>& values = {})
      : CalculatorRun(
            [CalcCode](pc::Pc& pc, shell::QuidqtState& state) { Visit(pc, state, CalcCode); },
            values) {}
  std::uint8_t Colour(std::uint8_t text) const {
    return static_cast<std::uint8_t>(state.settings.colors.WorkBack * 16 + text);
  }
};

}  // namespace calc_test
