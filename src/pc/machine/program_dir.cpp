#include "pc/machine/program_dir.h"

#include <filesystem>

namespace pc {
namespace {

// The directory as a DOS whose one drive C: is rooted there.
ProgramDir DirectoryAsDos(std::string directory, DosVersion version) {
  PcConfig config;
  config.version = version;
  config.drives = {{'C', directory}};
  config.current_host_dir = directory;
  return ProgramDir{std::move(directory), Dos(std::move(config))};
}

}  // namespace

std::optional<ProgramDir> FindProgramDir(const Dos& dos) {
  const std::string& program = dos.ProgramHostPath();
  if (dos.Version().major < 3 || !program.starts_with('/')) return std::nullopt;
  const std::size_t slash = program.find_last_of('/');
  return DirectoryAsDos(slash == 0 ? "/" : program.substr(0, slash), dos.Version());
}

std::vector<ProgramDir> ProgramSearchDirs(const Dos& dos) {
  std::vector<ProgramDir> dirs;
  std::optional<ProgramDir> own = FindProgramDir(dos);
  if (!own) return dirs;
  const std::filesystem::path own_path(own->host_path);
  dirs.push_back(std::move(*own));
  if (own_path.filename() == "bin") {
    dirs.push_back(
        DirectoryAsDos((own_path.parent_path() / kInstalledProgramDir).string(), dos.Version()));
  }
  return dirs;
}

}  // namespace pc
