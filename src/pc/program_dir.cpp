/*
 * Cuts the executable's name off its host path and roots drive C: of a new DOS in the directory
 * left.
 */
#include "pc/program_dir.h"

namespace pc {

std::optional<ProgramDir> FindProgramDir(const Dos& dos) {
  const std::string& program = dos.ProgramHostPath();
  if (dos.Version().major < 3 || !program.starts_with('/')) return std::nullopt;
  const std::size_t slash = program.find_last_of('/');
  // "/a/prog" gives "/a"; "/prog" gives "/".
  std::string directory = slash == 0 ? "/" : program.substr(0, slash);
  PcConfig config;
  config.version = dos.Version();
  config.drives = {{'C', directory}};
  config.current_host_dir = directory;
  return ProgramDir{std::move(directory), Dos(std::move(config))};
}

}  // namespace pc
