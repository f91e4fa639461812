/*
 * Gathers the host process's environment, paths, drives and printer into one PcConfig. The order
 * matters: the drive map and printer settings are looked up in the environment copied first, and
 * the settings directory is searched for by a Dos built from what is filled in so far. The path
 * lookups report failure through an error code, so a failed one leaves an empty path.
 */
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
    // Split at the first '=' only: "A=b=c" gives A the value "b=c".
    const auto eq = text.find('=');
    if (eq == std::string_view::npos) continue;
    config.environment.emplace(std::string(text.substr(0, eq)), std::string(text.substr(eq + 1)));
  }
  std::error_code ec;
  config.programHostPath = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  config.currentHostDir = std::filesystem::current_path(ec).string();
  const auto drives = config.environment.find("QUIDQT_DRIVES");
  const auto home = config.environment.find("HOME");
  // The home directory as the current directory names it, links resolved.
  std::string homeDir;
  if (home != config.environment.end() && !home->second.empty()) {
    const auto real = std::filesystem::weakly_canonical(home->second, ec);
    // If the links cannot be resolved, HOME is used as written.
    homeDir = ec ? home->second : real.string();
  }
  config.drives = ParseDriveMap(drives == config.environment.end() ? "" : drives->second,
                                DefaultDriveMap(homeDir));
  // LPT1: QUIDQT_LPT1, else LPT1.TXT beside QUIDQT.CFG.
  std::string defaultFile;
  // With no settings directory defaultFile stays empty, and an unset QUIDQT_LPT1 then means no
  // printer.
  if (const auto settings = FindSettingsDir(Dos(config))) {
    defaultFile = settings->dir.hostPath;
    if (!defaultFile.ends_with('/')) defaultFile += '/';
    defaultFile += "LPT1.TXT";
  }
  const auto lpt = config.environment.find("QUIDQT_LPT1");
  config.printer = HostPrinter(ParseLptSetting(
      lpt == config.environment.end() ? std::nullopt : std::optional<std::string_view>(lpt->second),
      defaultFile, config.currentHostDir));
  return config;
}

}  // namespace pc
