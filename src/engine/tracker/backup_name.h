#pragma once
#include <string>
#include <string_view>

namespace tracker {

// A DOS path split as the run-time library's FSplit does: the directory up to
// its last "\" (or "/", or the drive's colon), the name, and the extension
// from the name's last full stop.
struct PathParts {
  std::string dir;
  std::string name;
  std::string ext;
};
PathParts SplitPath(std::string_view path);

// The extension, up to its first four characters and upper-cased, is ".BAK".
bool IsBackupPath(std::string_view path);
// The directory and name with the extension ".BAK" (replacing one it has).
std::string BackupPath(std::string_view path);

}  // namespace tracker
