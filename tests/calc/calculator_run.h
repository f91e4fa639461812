#pragma once
// One calculator visit on a headless machine, for the screen tests.
#include <string>
#include <vector>

#include "pc/headless.h"
#include "settings/color_scheme.h"
#include "shell/quidqt_state.h"

namespace calc_test {

using Calculator = void (*)(pc::Pc&, shell::QuidqtState&);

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

  explicit CalculatorRun(Calculator calculator, const std::vector<std::string>& values = {}) {
    state.colors = settings::DefaultColors();
    machine.Start([this, calculator](pc::Pc& pc) {
      calculator(pc, state);
      return 0;
    });
    if (!values.empty()) machine.Keys(Values(values));
  }
  std::uint8_t Colour(std::uint8_t text) const {
    return static_cast<std::uint8_t>(state.colors.WorkBack * 16 + text);
  }
};

}  // namespace calc_test
