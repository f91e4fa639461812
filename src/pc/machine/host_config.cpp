#include <unistd.h>

#include <filesystem>

#include "pc/machine/pc.h"
#include "pc/machine/program_dir.h"

extern char** environ;

namespace pc {

PcConfig HostPcConfig() {
  PcConfig config;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    const auto eq = text.find('=');
    if (eq == std::string_view::npos) continue;
    config.environment.emplace(std::string(text.substr(0, eq)), std::string(text.substr(eq + 1)));
  }
  std::error_code ec;
  config.program_host_path = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  config.current_host_dir = std::filesystem::current_path(ec).string();
  const auto drives = config.environment.find("QUIDQT_DRIVES");
  const auto home = config.environment.find("HOME");
  // The home directory as the current directory names it, links resolved.
  std::string home_dir;
  if (home != config.environment.end() && !home->second.empty()) {
    const auto real = std::filesystem::weakly_canonical(home->second, ec);
    home_dir = ec ? home->second : real.string();
  }
  config.drives =
      ParseDriveMap(drives == config.environment.end() ? "" : drives->second, DefaultDriveMap(home_dir));
  // LPT1: QUIDQT_LPT1, else LPT1.TXT beside QUIDQT.CFG.
  std::string default_file;
  if (const auto settings = FindSettingsDir(Dos(config))) {
    default_file = settings->dir.host_path;
    if (!default_file.ends_with('/')) default_file += '/';
    default_file += "LPT1.TXT";
  }
  const auto lpt = config.environment.find("QUIDQT_LPT1");
  config.printer = HostPrinter(ParseLptSetting(
      lpt == config.environment.end() ? std::nullopt : std::optional<std::string_view>(lpt->second),
      default_file, config.current_host_dir));
  return config;
}

}  // namespace pc
