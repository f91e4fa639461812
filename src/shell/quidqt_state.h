#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "calc/calculator_screen.h"
#include "settings/run_settings.h"

namespace shell {

// The loan tracker's items, created here and handed to the tracker.
struct TrackerItems {
  std::string file_name;
  std::string header = std::string("  QUIDQUOTIENT Data File  ") + char(26);
  std::uint16_t bytes_used = 0;
  std::uint16_t bytes_read = 0;
  std::array<std::uint8_t, 32768> image{};  // the TrackerImage
};

// What lives for the whole run of QUIDQT.
struct QuidqtState {
  settings::RunSettings settings;
  calc::CalculatorVisit calculator;  // the current calculator screen's results
  TrackerItems tracker;
  bool quit = false;
};

}  // namespace shell
