#pragma once

#include "screens/calculator_screen.h"
#include "services/settings/run_settings.h"
#include "services/tracker/tracker_file.h"

namespace shell {

// What lives for the whole run of QUIDQT.
struct QuidqtState {
  settings::RunSettings settings;
  calc::CalculatorVisit calculator;  // the current calculator screen's results
  tracker::TrackerItems tracker;
  bool quit = false;
};

}  // namespace shell
