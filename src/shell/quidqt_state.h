#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "calc/report_pacing.h"
#include "output/history_table.h"
#include "settings/color_scheme.h"

namespace shell {

inline constexpr std::uint8_t kMethodA = 1;  // add-on installments
inline constexpr std::uint8_t kMethodE = 0;  // equal principal reduction
inline constexpr std::uint8_t kScreen = 0;
inline constexpr std::uint8_t kPrinter = 1;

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
  settings::ColorScheme colors;
  std::uint8_t CalcMethod = kMethodA;
  std::uint8_t OutputTarget = kScreen;
  std::uint8_t MenuSelection = 1;
  bool quit = false;
  TrackerItems tracker;
  output::HistoryTable history;  // the current calculator screen's results
  calc::ReportPacing report_pacing;  // of the current calculator screen's printed report
};

}  // namespace shell
