/*
 * Opens, creates and saves the tracker's ledger file, with TrackerItems carrying the path, image
 * and stamp between the steps. An open runs the picker, the backup refusal and ReadTrackerFile;
 * ParseTrackerImage then works on the bytes and length that the read left. The stamp is renewed
 * after each successful read, create or save, and MayReplaceLedger compares it with the disk
 * before a save.
 */
#include "services/tracker/tracker_file.h"

#include <algorithm>
#include <array>

#include "engine/tracker/backup_name.h"
#include "pc/machine/pc.h"
#include "services/entry/any_key.h"
#include "services/settings/color_scheme.h"
#include "services/tracker/tracker_boxes.h"

namespace tracker {
namespace {

constexpr std::uint8_t kLightRed = 12;

// The one-row message area of the file operations, light red on black.
void ShowFileError(pc::Pc& pc, std::string_view text) {
  ClearArea(pc, 21, 9, 60, 9, 0);
  pc.crt.TextColor(kLightRed);
  pc.crt.Write(text);
}

// Clears the window the caller left active, then the work area.
void ClearForPicker(settings::Screen screen) {
  // This must come first, since ClearArea changes the active window and the caller's one could
  // then no longer be cleared.
  screen.pc.crt.ClrScr();
  ClearArea(screen.pc, 1, 1, 80, 22, screen.colors.WorkBack);
}

void ShowSaveError(settings::Screen screen, int code) {
  OpenQuestionBox(screen);
  WriteRows(screen.pc, {SaveErrorText(code), kSaveKeptText, "Press any key..."});
  entry::WaitForAnyKey(screen.pc);
  CloseQuestionBox(screen);
}

}  // namespace

bool OpenTrackerFile(settings::Screen screen, TrackerItems& items, int heapBytes) {
  ClearForPicker(screen);
  if (FilePicker(screen, items.path, heapBytes) == PickResult::Cancelled || items.path.empty()) {
    return false;
  }
  if (RefuseBackup(screen, items.path)) return false;
  return ReadTrackerFile(screen, items);
}

bool ReadTrackerFile(settings::Screen screen, TrackerItems& items) {
  pc::Crt& crt = screen.pc.crt;
  pc::DirSearch search;
  // A failed search is not reported here: the open below gives the error its message. A file of
  // exactly kImageSize bytes passes.
  if (screen.pc.dos.FindFirst(items.path, pc::dos_attr::kAnyFile, search) == pc::dos_error::kNone &&
      search.found.size > kImageSize) {
    ShowFileError(screen.pc, kTooLargeText);
    return false;
  }
  pc::DosFile file;
  if (const int code = file.Open(screen.pc.dos, items.path, pc::DosFile::Mode::Read)) {
    ShowFileError(screen.pc, OpenErrorText(code));
    return false;
  }
  // The window is still the one the picker left active, so the progress text appears where the
  // user chose or typed the path.
  crt.SetBackgroundWhole(screen.colors.MenuBack);
  crt.ClrScr();
  crt.WriteLn();
  crt.TextColor(screen.colors.MenuText);
  crt.Write("Reading file...");

  std::size_t got = 0;
  int code = file.Read(items.image.bytes, got);
  // Set before the checks below, so after a false return the length and image already belong to
  // the rejected file, while the stamp is still the earlier one.
  items.fileLength = static_cast<std::uint16_t>(got);
  // A file that grew past the image since the size check is not cut short.
  std::array<std::uint8_t, 1> more{};
  std::size_t beyond = 0;
  // Asks for one byte beyond the image: at the end of the file beyond stays 0, and a 1 means the
  // file is too large. A read error takes precedence over that in the message.
  if (code == pc::dos_error::kNone) code = file.Read(more, beyond);
  if (code != pc::dos_error::kNone || beyond != 0) {
    ShowFileError(screen.pc, code != pc::dos_error::kNone ? OpenErrorText(code) : kTooLargeText);
    return false;
  }
  // Only the bytes just read are tested, so remains of an earlier, longer ledger in the image
  // cannot satisfy the check.
  if (!HoldsLedger({items.image.bytes.data(), got})) {
    crt.GotoXY(1, crt.WhereY());
    crt.ClrEol();
    crt.Write(kNotLedgerText);
    return false;
  }
  items.stamp = file.Stamp();
  static_cast<void>(file.Close());  // read whole: nothing to lose
  return true;
}

LedgerFit ParseTrackerImage(TrackerItems& items) {
  return ParseImage(items.image, items.fileLength, items.ledger);
}

bool CreateTrackerFile(settings::Screen screen, TrackerItems& items, int heapBytes) {
  ClearForPicker(screen);
  bool exists = false;
  for (;;) {
    if (FilePicker(screen, items.path, heapBytes) == PickResult::Cancelled || items.path.empty()) {
      return false;
    }
    // A hidden file of that name is asked about too, not replaced unasked.
    pc::DirSearch search;
    exists = screen.pc.dos.FindFirst(items.path, pc::dos_attr::kHidden | pc::dos_attr::kArchive,
                                     search) == pc::dos_error::kNone;
    // Answering N or Esc goes back to the picker rather than giving up; a cancel there ends the
    // loop.
    if (!exists || AskOverwrite(screen, items.path)) break;
  }
  // The old file stays until the new ledger is whole; a new name is made
  // an empty file at once.
  const int code = exists ? pc::ReplaceableFile(screen.pc.dos, items.path)
                          : pc::ReplaceFile(screen.pc.dos, items.path, {});
  if (code != pc::dos_error::kNone) {
    ShowFileError(screen.pc, CreateErrorText(code));
    return false;
  }
  // Taken after the empty file is made, so that the first save does not mistake this program's own
  // creation for another writer's change.
  items.stamp = pc::StampOf(screen.pc.dos, items.path);
  std::copy(kFileHeader.begin(), kFileHeader.end(), items.image.bytes.begin());
  return true;
}

int SaveTrackerFile(settings::Screen screen, TrackerItems& items) {
  pc::DirSearch search;
  // Looked up before the replacement, because afterwards the path would exist in either case; a
  // backup is named only for a file that was already there.
  const bool exists =
      screen.pc.dos.FindFirst(items.path, pc::dos_attr::kAnyFile, search) == pc::dos_error::kNone;
  const int code = pc::ReplaceFile(screen.pc.dos, items.path, items.image.InUse(),
                                   exists ? BackupPath(items.path) : "");
  if (code != pc::dos_error::kNone) {
    ShowSaveError(screen, code);
  } else {
    // Without the new stamp the next MayReplaceLedger would see this save as a foreign change and
    // ask.
    items.stamp = pc::StampOf(screen.pc.dos, items.path);
  }
  return code;
}

bool MayReplaceLedger(settings::Screen screen, const TrackerItems& items) {
  if (pc::StampOf(screen.pc.dos, items.path) == items.stamp) return true;
  OpenQuestionBox(screen);
  WriteRows(screen.pc, {"WARNING:  The file on disk has changed since",
                        "it was read; replaced, it becomes the .BAK.",
                        "Replace it with this ledger?  (Y/N):  "});
  if (AnswersYes(screen.pc)) {
    CloseQuestionBox(screen);
    return true;
  }
  OpenQuestionBox(screen);
  WriteRows(screen.pc, {"NOTE:  Not saved; the file on disk is kept,",
                        "and what was changed here is lost.", "Press any key..."});
  entry::WaitForAnyKey(screen.pc);
  CloseQuestionBox(screen);
  return false;
}

}  // namespace tracker
