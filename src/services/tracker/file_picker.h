#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/settings/screen.h"

namespace tracker {

// The entry budget of the program's heap: an entry takes a block of 22 bytes
// and is made only while the largest free block has 34.
inline constexpr int kHeapBytes = 90000;
inline constexpr int kEntryBytes = 22;
inline constexpr int kEntryReserve = 34;

struct PickEntry {
  std::string name;  // whole, however long; "A:\" for a drive
  std::uint8_t attr = 0;
  // Directories and drives have exactly the directory attribute.
  bool IsDirectory() const;
};

// The pick list's window on the entries: at most 8 shown, one selected.
inline constexpr int kPickRows = 8;
inline constexpr int kPageStep = 7;

struct PickWindow {
  int count = 0;  // entries in the list
  int first = 0, last = -1, selected = 0;

  static PickWindow Over(int count);
  void Up();
  void Down();
  void PageUp();
  void PageDown();
};

// The current directory as the path line shows it: C:\..1991 for
// C:\LOANS\1991, whole up to one level below the root; 16 characters at most.
std::string ShortenedPath(std::string_view currentDir);

enum class PickResult { Cancelled, Named };

// Lets the user type a path or choose one from the current directory's
// entries and the drives; directory and drive changes stay in force. Named:
// the path (typed, or a bare name chosen), the select panel area cleared, and
// active the window where an open reports: that area for a typed path, the
// path field's row for a chosen one. An empty path counts as a cancel for
// every caller.
PickResult FilePicker(settings::Screen screen, std::string& path, int heapBytes = kHeapBytes);

// The refusal box for a ".BAK" path, after one key; true when refused (the
// box stays on the screen).
bool RefuseBackup(settings::Screen screen, std::string_view path);
// "Over-write?  (Y/N):  " for a path that exists; only Y or N answers.
bool AskOverwrite(settings::Screen screen, std::string_view path);

}  // namespace tracker
