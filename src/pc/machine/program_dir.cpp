/*
 * Derives host directories from the running executable's path and wraps them as small DOS
 * instances with drive C: rooted there. FindSettingsDir and ProgramSearchDirs both start from
 * FindProgramDir and come back empty when it finds nothing. ChooseSettingsDir works on plain
 * values, while FindSettingsDir asks the host and the environment for them. Finding creates
 * nothing, so MakeSettingsDir has to run before a file is made in a missing user's directory.
 */
#include "pc/machine/program_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace pc {
namespace {

// The directory as a DOS whose one drive C: is rooted there.
ProgramDir DirectoryAsDos(std::string directory, DosVersion version) {
  PcConfig config;
  config.version = version;
  config.drives = {{'C', directory}};
  config.currentHostDir = directory;
  return ProgramDir{std::move(directory), Dos(std::move(config))};
}

}  // namespace

std::optional<ProgramDir> FindProgramDir(const Dos& dos) {
  const std::string& program = dos.ProgramHostPath();
  if (dos.Version().major < 3 || !program.starts_with('/')) return std::nullopt;
  // "/opt/q/prog" gives "/opt/q". For "/prog" the slash is at 0 and the cut would leave an empty
  // string, so the root is named outright.
  const std::size_t slash = program.find_last_of('/');
  return DirectoryAsDos(slash == 0 ? "/" : program.substr(0, slash), dos.Version());
}

SettingsChoice ChooseSettingsDir(const std::string& programDir, bool programDirWritable,
                                 const std::optional<std::string>& xdgConfigHome,
                                 const std::optional<std::string>& home) {
  if (programDirWritable) return {programDir, false};
  std::string config;
  if (xdgConfigHome && xdgConfigHome->starts_with('/')) {
    config = *xdgConfigHome;
  } else if (home && home->starts_with('/')) {
    // "/home/u" and "/home/u/" both give "/home/u/.config".
    config = *home + (home->ends_with('/') ? "" : "/") + ".config";
  } else {
    return {programDir, false};
  }
  while (config.size() > 1 && config.ends_with('/')) config.pop_back();
  return {config + (config == "/" ? "" : "/") + "quidquotient", true};
}

std::optional<SettingsDir> FindSettingsDir(const Dos& dos) {
  std::optional<ProgramDir> own = FindProgramDir(dos);
  if (!own) return std::nullopt;
  const bool writable = ::access(own->hostPath.c_str(), W_OK | X_OK) == 0;
  const SettingsChoice choice =
      ChooseSettingsDir(own->hostPath, writable, dos.GetEnv("XDG_CONFIG_HOME"), dos.GetEnv("HOME"));
  if (!choice.usersOwn) return SettingsDir{std::move(*own), false};
  return SettingsDir{DirectoryAsDos(choice.hostPath, dos.Version()), true};
}

int MakeSettingsDir(const SettingsDir& settings) {
  if (!settings.usersOwn) return 0;
  const std::string& path = settings.dir.hostPath;
  // For "/a/b/c" the parts are "/a", "/a/b" and "/a/b/c": the search starts past the root's slash,
  // and npos makes substr take the whole path last.
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    if (slash == std::string::npos) break;
  }
  // EEXIST also comes for a plain file, so the finished path is checked to be a directory.
  struct stat made {};
  if (::stat(path.c_str(), &made) != 0) return errno;
  return S_ISDIR(made.st_mode) ? 0 : ENOTDIR;
}

std::vector<ProgramDir> ProgramSearchDirs(const Dos& dos) {
  std::vector<ProgramDir> dirs;
  std::optional<ProgramDir> own = FindProgramDir(dos);
  if (!own) return dirs;
  // Copied out before own is moved into the list.
  const std::filesystem::path ownPath(own->hostPath);
  dirs.push_back(std::move(*own));
  if (ownPath.filename() == "bin") {
    dirs.push_back(
        DirectoryAsDos((ownPath.parent_path() / kInstalledProgramDir).string(), dos.Version()));
  }
  return dirs;
}

}  // namespace pc
