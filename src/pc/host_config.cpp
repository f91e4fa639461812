/*
 * Builds a PcConfig from the running process: its environment, executable path, current directory
 * and drive map.
 */
#include <unistd.h>

#include <filesystem>

#include "pc/pc.h"

extern char** environ;

namespace pc {

PcConfig HostPcConfig() {
  PcConfig config;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    const auto eq = text.find('=');
    // The first '=' splits the entry, so "A=b=c" gives A the value "b=c".
    if (eq == std::string_view::npos) continue;
    config.environment.emplace(std::string(text.substr(0, eq)), std::string(text.substr(eq + 1)));
  }
  std::error_code ec;
  // With ec a failed lookup throws nothing and leaves the path empty.
  config.program_host_path = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  config.current_host_dir = std::filesystem::current_path(ec).string();
  const auto drives = config.environment.find("QUIDQT_DRIVES");
  const auto home = config.environment.find("HOME");
  // The home directory as the current directory names it, links resolved.
  std::string home_dir;
  if (home != config.environment.end() && !home->second.empty()) {
    const auto real = std::filesystem::weakly_canonical(home->second, ec);
    // A home that cannot be resolved is used as the environment gives it.
    home_dir = ec ? home->second : real.string();
  }
  config.drives =
      ParseDriveMap(drives == config.environment.end() ? "" : drives->second, DefaultDriveMap(home_dir));
  return config;
}

}  // namespace pc
