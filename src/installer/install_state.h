#pragma once
#include <cstdint>
#include <string>

#include "installer/install_screen.h"

namespace install {

// What INSTALL finds at start and puts back at the end.
struct SavedMachine {
  std::uint8_t mode = 0;
  std::uint8_t attr = 0;
  char drive = 'C';
  int cursor_x = 0, cursor_y = 0;  // 0-based screen position
  ScreenCopy screen{};
};

enum class DirectoryChoice { Own = 1, Default = 2, NoDirectory = 3, Quit = 4 };

// The run state of INSTALL.
struct InstallState {
  SavedMachine saved;
  std::string current_drive;  // "C:\"
  std::string current_path;   // the current directory, up to 28 characters
  int drive_count = 0;
  std::string source_dir;  // ends with a backslash once accepted
  char drive_letter = 0;   // the destination drive, upper-cased
  DirectoryChoice choice = DirectoryChoice::Own;
  std::string typed_path;   // choice 1's path as typed, upper-cased
  std::string destination;  // X:\NAME, X:\QUIDQT or X:, no trailing backslash
  bool copy_failed = false;
};

}  // namespace install
