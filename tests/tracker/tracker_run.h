#pragma once
// The loan tracker's menu on a headless machine whose current directory is
// its own, with the ledger files the test puts there.
#include <memory>
#include <string>
#include <vector>

#include "ledger_builder.h"
#include "pc/headless/headless.h"
#include "pc/headless/scripted_printer.h"
#include "services/settings/run_settings.h"
#include "services/tracker/tracker_file.h"
#include "tracker/tracker_menu.h"

namespace tracker_test {

inline settings::RunSettings DefaultSettings() {
  settings::RunSettings settings;
  settings.colors = settings::DefaultColors();
  return settings;
}

struct TrackerMenuRun {
  std::shared_ptr<pc::ScriptedPrinter> printer = std::make_shared<pc::ScriptedPrinter>();
  pc::Headless machine{{.printer = printer}};
  std::string dir = machine.Directory();
  settings::RunSettings settings = DefaultSettings();
  const settings::ColorScheme& colors = settings.colors;
  tracker::TrackerItems items;

  void Start() {
    machine.Start([this](pc::Pc& pc) {
      tracker::TrackerMenu(pc, settings, items);
      return 0;
    });
  }
  void Write(const std::string& name, const Bytes& bytes) const {
    WriteBytes(dir + "/" + name, bytes);
  }
  Bytes Read(const std::string& name) const { return ReadBytes(dir + "/" + name); }
  std::vector<std::string> Files() const { return FileNames(dir); }
  // The text of a row, cut to its length.
  std::string Text(int row, std::string_view text) const {
    return machine.Text(1, row, static_cast<int>(text.size()));
  }
};

// Backspaces that clear any value a prompt offers, then the text.
inline std::string Typed(std::string_view text) {
  std::string keys;
  for (int i = 0; i < 14; ++i) keys += "{Bksp}";
  return keys + std::string(text);
}

}  // namespace tracker_test
