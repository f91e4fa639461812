/*
 * Lets the user name a file by typing a path or by picking from a list of the current directory
 * and the drives, and asks the questions that go with a chosen path. FilePicker builds a
 * FilePickerScreen for one call; its Run loop edits the path field and hands the keyboard to
 * RunPickList on Alt-S. Both loops can change the DOS current directory, after which BuildList
 * reads the entries again and the path line is redrawn. PickWindow holds only indexes into that
 * list, so it has to be made anew after each rebuild before it is used.
 */
#include "services/tracker/file_picker.h"

#include <algorithm>

#include "engine/tracker/backup_name.h"
#include "engine/tracker/file_errors.h"
#include "engine/tracker/path_field.h"
#include "pc/keys/scan_codes.h"
#include "pc/machine/pc.h"
#include "services/dos/screen_image.h"
#include "services/entry/any_key.h"
#include "services/settings/color_scheme.h"
#include "services/tracker/tracker_boxes.h"

namespace tracker {
namespace {

// The high four bits are the background, the low four the text: 4 and 14 here.
constexpr std::uint8_t kMemoryBoxAttr = 0x4E;  // yellow on red
constexpr std::uint8_t kMemoryInsideAttr = 0x44;
constexpr std::uint8_t kYellow = 14;

constexpr int kPathLineCut = 16;
constexpr int kRowWidth = 20;

// The path field row and the pick list, screen columns and rows.
constexpr pc::WindowRect kFieldRow{21, 7, 60, 7};
// Twenty columns by eight rows. DrawList puts one entry on each row, so kPickRows must not exceed
// the eight.
constexpr pc::WindowRect kListArea{31, 12, 50, 19};

class FilePickerScreen {
 public:
  FilePickerScreen(settings::Screen screen, int heapBytes)
      : pc_(screen.pc), crt_(screen.pc.crt), colors_(screen.colors), heapBytes_(heapBytes) {}

  // Sets path only when the answer is Named. Directories entered on the way stay current even
  // after a cancel.
  PickResult Run(std::string& path) {
    DrawSelectPanel();
    // Comes before the path box because the memory message clears rows 1 to 5, and the path line
    // is on row 5.
    BuildList();
    DrawPathBox();
    field_ = PathField{path.substr(0, kPathLength)};
    DrawField();
    for (;;) {
      const std::uint8_t ch = pc_.keyboard.ReadKey();
      if (ch == 0) {
        // clang-format off
        switch (pc_.keyboard.ReadKey()) {
          case pc::scan::Del: field_.Delete(); break;
          case pc::scan::Left: field_.Left(); break;
          case pc::scan::Right: field_.Right(); break;
          case pc::scan::Home: field_.Home(); break;
          case pc::scan::End: field_.End(); break;
          case pc::scan::AltS:
            if (RunPickList()) {
              // A bare name, to be understood in the directory that is current on return.
              path = entries_[window_.selected].name;
              ClearArea(pc_, 29, 10, 53, 21, colors_.WorkBack);
              crt_.SetWindow(kFieldRow);
              return PickResult::Named;
            }
            break;
          default: break;
        }
        // clang-format on
      } else if (ch == pc::key_char::Enter) {
        // The text is tried as a directory first. If it cannot be entered, for whatever reason, it
        // is taken as the file's path.
        if (pc_.dos.EnterDirectory(field_.text) != pc::dos_error::kNone) {
          path = field_.text;
          ClearArea(pc_, 29, 10, 53, 21, colors_.WorkBack);
          return PickResult::Named;
        }
        // Only the data is renewed here; the rows are drawn when Alt-S next opens the list.
        BuildList();
        DrawPathLine();
        field_ = PathField{};
      } else if (ch == pc::key_char::Esc) {
        // A cancel clears the path box too, while a named file leaves it on the screen.
        ClearArea(pc_, 20, 5, 62, 21, colors_.WorkBack);
        return PickResult::Cancelled;
      } else if (ch == pc::key_char::Backspace) {
        field_.Backspace();
      } else if (ch >= 0x20 && ch <= 0x7E) {
        field_.Type(static_cast<char>(ch));
      }
      // Runs even after a key that changed nothing, since it also puts back the window and the
      // cursor that the list or a redrawn path line has moved.
      DrawField();
    }
  }

 private:
  void DrawSelectPanel() {
    ClearArea(pc_, 29, 10, 52, 21, colors_.MenuBack);
    crt_.TextColor(colors_.MenuText);
    crt_.Write("  ");
    crt_.TextColor(colors_.MenuHotLetter);
    crt_.Write("S");
    crt_.TextColor(colors_.MenuText);
    crt_.Write("elect:");
    // The last two arguments are the size of the inside, not a corner as in shell::DrawFrame.
    DrawFrame(pc_, 30, 11, kRowWidth, kPickRows);
    crt_.Window(29, 21, 52, 21);
    crt_.Write("  Alt-F          Alt-S");
  }

  // Rows 5-8: the current path line, the box and the field's label.
  void DrawPathBox() {
    ClearArea(pc_, 20, 5, 61, 8, colors_.MenuBack);
    crt_.TextColor(colors_.MenuText);
    crt_.Write(PathLine());
    DrawFrame(pc_, 20, 6, 40, 1);
    crt_.Window(21, 7, 60, 7);
    crt_.TextColor(colors_.MenuHotLetter);
    crt_.Write("F");
    crt_.TextColor(colors_.MenuText);
    crt_.Write("ile:  ");
  }

  std::string PathLine() const {
    return " Current Path:  " + Glyphs(ShortenedPath(pc_.dos.CurrentDir()));
  }

  void DrawPathLine() {
    ClearArea(pc_, 20, 5, 61, 5, colors_.MenuBack);
    crt_.TextColor(colors_.MenuText);
    crt_.Write(PathLine());
  }

  void DrawField() {
    crt_.SetWindow(kFieldRow);
    crt_.SetBackgroundWhole(colors_.MenuBack);
    // Clearing starts at the field's own column, which spares the label to its left. Screen
    // columns become window columns here: 30 would give 30 - 21 + 1 = 10.
    crt_.GotoXY(kFieldColumn - kFieldRow.x1 + 1, 1);
    crt_.ClrEol();
    crt_.TextColor(colors_.MenuText);
    crt_.Write(Glyphs(field_.Shown()));
    // Writing has moved the cursor, so it is set to the editing position last.
    crt_.GotoXY(field_.Column() - kFieldRow.x1 + 1, 1);
  }

  // An entry is made only while the budget has room for one.
  bool Allocate() {
    // The test asks for kEntryReserve although only kEntryBytes is taken. The budget is a count
    // kept here, not a measure of real memory.
    if (heapFree_ < kEntryReserve) return false;
    heapFree_ -= kEntryBytes;
    return true;
  }

  // The current directory's entries, then one per drive, sorted by name.
  void BuildList() {
    entries_.clear();
    heapFree_ = heapBytes_;
    pc::DirSearch search;
    // With kDirectory the DOS search returns directories as well as ordinary files. Any error code
    // ends the loop, including the one for no more entries.
    for (int code = pc_.dos.FindFirst("*.*", pc::dos_attr::kDirectory, search);
         code == pc::dos_error::kNone; code = pc_.dos.FindNext(search)) {
      if (search.found.name == "." || search.found.name == "..") continue;
      // A name that does not fit is dropped without a flag. The budget only shrinks during a
      // build, so the drives below then fail as well and raise the message.
      if (Allocate()) entries_.push_back({search.found.name, search.found.attr});
    }
    bool shortOfMemory = false;
    const int drives = pc::CountDrives(pc_.dos);
    for (int drive = 1; drive <= drives; ++drive) {
      if (!Allocate()) {
        shortOfMemory = true;
        continue;
      }
      // 64 + 1 is 'A', so drive 1 becomes "A:\". The directory attribute makes Enter go into the
      // drive instead of returning it as a file.
      entries_.push_back(
          {std::string{static_cast<char>(64 + drive)} + ":\\", pc::dos_attr::kDirectory});
    }
    if (shortOfMemory) ShowMemoryMessage();
    if (entries_.size() >= 2) {
      // Names compare by character code, so drives mix with the files: "C:\" falls between "C1"
      // and "CAT".
      std::stable_sort(entries_.begin(), entries_.end(),
                       [](const PickEntry& a, const PickEntry& b) { return a.name < b.name; });
    }
  }

  // Fixed colours; the callers draw their own windows again afterwards.
  void ShowMemoryMessage() {
    crt_.Window(18, 1, 61, 5);
    crt_.SetTextAttr(kMemoryBoxAttr);
    crt_.ClrScr();
    DrawFrame(pc_, 19, 1, 40, 3);
    crt_.GotoXY(36 - 19 + 1, 1);
    crt_.Write(" ERROR: ");
    crt_.Window(21, 2, 59, 4);
    crt_.SetBackgroundWhole(kMemoryInsideAttr >> 4);
    crt_.ClrScr();
    crt_.TextColor(kYellow);
    WriteRows(pc_, {"  Not enough memory to read all file", "  names.  Try closing other programs",
                    "           or applications."});
    entry::WaitForAnyKey(pc_);
    // Fills the area with the work colour; what lay under the message is not restored.
    ClearArea(pc_, 18, 1, 62, 5, colors_.WorkBack);
  }

  // The list in its window, each row cleared in its own colours.
  void DrawList() {
    ClearArea(pc_, kListArea.x1, kListArea.y1, kListArea.x2, kListArea.y2, colors_.MenuBack);
    // An empty list has last = -1, so no row is drawn.
    for (int index = window_.first; index <= window_.last; ++index) {
      const bool selected = index == window_.selected;
      crt_.GotoXY(1, index - window_.first + 1);
      crt_.SetBackgroundWhole(selected ? colors_.MenuSelectBack : colors_.MenuBack);
      crt_.ClrEol();
      crt_.TextColor(selected ? colors_.MenuSelectText : colors_.MenuText);
      const PickEntry& entry = entries_[index];
      std::string row = Glyphs(entry.IsDirectory() ? " <" + entry.name + ">" : " " + entry.name);
      row.resize(std::min<std::size_t>(row.size(), kRowWidth));
      // The last column by the BIOS, so that the window does not scroll.
      crt_.Write(std::string_view(row).substr(0, kRowWidth - 1));
      // Only a row of the full 20 characters reaches the last column. After 19 are written the
      // cursor stands on it, ready for the twentieth.
      if (row.size() == kRowWidth) crt_.BiosWriteCharAttr(row.back(), crt_.TextAttr());
    }
  }

  // True when a file entry was chosen; false when the list is left.
  bool RunPickList() {
    // Each opening starts at the top of the list, whatever was selected before.
    window_ = PickWindow::Over(static_cast<int>(entries_.size()));
    crt_.SetWindow(kListArea);
    DrawList();
    for (;;) {
      const std::uint8_t ch = pc_.keyboard.ReadKey();
      if (ch == 0) {
        const std::uint8_t scan = pc_.keyboard.ReadKey();
        // Tested ahead of the switch, where break would leave only the switch and not the loop.
        if (scan == pc::scan::AltF) break;
        // clang-format off
        switch (scan) {
          case pc::scan::Up: window_.Up(); break;
          case pc::scan::Down: window_.Down(); break;
          case pc::scan::PgUp: window_.PageUp(); break;
          case pc::scan::PgDn: window_.PageDown(); break;
          // Other keys go straight back to reading, without a redraw.
          default: continue;
        }
        // clang-format on
        DrawList();
      } else if (ch == pc::key_char::Enter && window_.count > 0) {
        // A reference into entries_, which BuildList empties, so it must not be used after that
        // call.
        const PickEntry& entry = entries_[window_.selected];
        if (!entry.IsDirectory()) return true;
        // A directory or drive that cannot be entered leaves the list as it stands.
        if (pc_.dos.EnterDirectory(entry.name) != pc::dos_error::kNone) continue;
        BuildList();
        DrawPathLine();
        window_ = PickWindow::Over(static_cast<int>(entries_.size()));
        crt_.SetWindow(kListArea);
        DrawList();
      } else if (ch == pc::key_char::Esc) {
        // The Esc the pick list leaves for the path field.
        dos::InjectKey(pc_, pc::key_char::Esc, dos::kInjectedScan);
        // Run reads the injected Esc as its next key and cancels, so one Esc in the list closes
        // the whole picker.
        break;
      }
    }
    ClearArea(pc_, kListArea.x1, kListArea.y1, kListArea.x2, kListArea.y2, colors_.MenuBack);
    return false;
  }

  pc::Pc& pc_;
  pc::Crt& crt_;
  const settings::ColorScheme& colors_;
  const int heapBytes_;
  // Filled from heapBytes_ at the start of each build, so an earlier directory's entries do not
  // count against the next.
  int heapFree_ = 0;
  std::vector<PickEntry> entries_;
  PathField field_;
  PickWindow window_;
};

}  // namespace

bool PickEntry::IsDirectory() const { return attr == pc::dos_attr::kDirectory; }

// For no entries this gives last = -1 and selected = 0, a state in which all four moves do
// nothing.
PickWindow PickWindow::Over(int count) { return {count, 0, std::min(count, kPickRows) - 1, 0}; }

void PickWindow::Up() {
  if (selected == 0) return;
  // The view scrolls only when the selection is already on its top row; otherwise the selection
  // moves within it.
  if (selected == first) {
    --first;
    --last;
  }
  --selected;
}

void PickWindow::Down() {
  if (selected >= count - 1) return;
  if (selected == last) {
    ++first;
    ++last;
  }
  ++selected;
}

void PickWindow::PageUp() {
  if (first == 0) return;
  // The step is cut so that first stops at 0: with first = 2 it is at most 2. The selection moves
  // by the same amount and keeps its row on the screen.
  const int step = std::min(kPageStep, first);
  first -= step;
  last -= step;
  selected -= step;
}

void PickWindow::PageDown() {
  if (last >= count - 1) return;
  // Cut so that last stops at the final entry: with 20 entries and last = 17 the step is at most
  // 2.
  const int step = std::min(kPageStep, count - 1 - last);
  first += step;
  last += step;
  selected += step;
}

std::string ShortenedPath(std::string_view currentDir) {
  const std::size_t last = currentDir.find_last_of('\\');
  std::string shown(currentDir);
  // A last backslash at index 2 means the root or a directory directly under it, shown
  // unshortened. Deeper paths keep the drive and the final name: "C:\DATA\LOANS" becomes
  // "C:\..LOANS".
  if (last != 2 && last != std::string_view::npos) {
    shown = std::string(currentDir.substr(0, 3)) + ".." + std::string(currentDir.substr(last + 1));
  }
  return shown.substr(0, kPathLineCut);
}

PickResult FilePicker(settings::Screen screen, std::string& path, int heapBytes) {
  return FilePickerScreen(screen, heapBytes).Run(path);
}

bool RefuseBackup(settings::Screen screen, std::string_view path) {
  // For other paths nothing is drawn and no key is awaited.
  if (!IsBackupPath(path)) return false;
  OpenQuestionBox(screen);
  WriteRows(screen.pc, {kBackupRefusal, kBackupRename, "Press any key..."});
  entry::WaitForAnyKey(screen.pc);
  return true;
}

bool AskOverwrite(settings::Screen screen, std::string_view path) {
  pc::Crt& crt = screen.pc.crt;
  OpenQuestionBox(screen);
  crt.Write("WARNING:  Path \"" + Glyphs(path) + "\" already exists!");
  crt.WriteLn();
  crt.Write("Over-write?  (Y/N):  ");
  bool yes = false;
  for (;;) {
    const std::uint8_t ch = screen.pc.keyboard.ReadKey();
    if (ch == 0) {
      // The scan code is read and thrown away, or it could pass for a letter: that of Shift-F6 is
      // 0x59, the code of 'Y'.
      screen.pc.keyboard.ReadKey();
    } else if (ch == 'Y' || ch == 'y' || ch == 'N' || ch == 'n') {
      yes = ch == 'Y' || ch == 'y';
      break;
    }
  }
  CloseQuestionBox(screen);
  return yes;
}

}  // namespace tracker
