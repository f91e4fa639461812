/*
 * Splits a file path by its separators and last full stop, and on that split recognises and builds
 * backup names; it works on the text alone and never touches the disk.
 */
#include "engine/tracker/backup_name.h"

#include <cctype>

namespace tracker {

PathParts SplitPath(std::string_view path) {
  const std::size_t dirEnd = path.find_last_of("\\/:") + 1;  // npos + 1: no directory
  // The full stop is sought in the file part alone, so "C:\A.B\LOAN" has no extension.
  const std::string_view file = path.substr(dirEnd);
  const std::size_t dot = file.find_last_of('.');
  if (dot == std::string_view::npos)
    return {std::string(path.substr(0, dirEnd)), std::string(file), {}};
  return {std::string(path.substr(0, dirEnd)), std::string(file.substr(0, dot)),
          std::string(file.substr(dot))};
}

bool IsBackupPath(std::string_view path) {
  // Cut to four characters, ".bakx" counts as a backup too.
  std::string ext = SplitPath(path).ext.substr(0, 4);
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ext == ".BAK";
}

std::string BackupPath(std::string_view path) {
  const PathParts parts = SplitPath(path);
  return parts.dir + parts.name + ".BAK";
}

}  // namespace tracker
