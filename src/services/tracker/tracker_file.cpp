#include "services/tracker/tracker_file.h"

#include <algorithm>
#include <array>

#include "services/entry/any_key.h"
#include "pc/machine/pc.h"
#include "services/settings/color_scheme.h"
#include "engine/tracker/backup_name.h"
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
void ClearForPicker(pc::Pc& pc, const settings::ColorScheme& colors) {
  pc.crt.ClrScr();
  ClearArea(pc, 1, 1, 80, 22, colors.WorkBack);
}

void ShowSaveError(pc::Pc& pc, const settings::ColorScheme& colors, int code) {
  OpenQuestionBox(pc, colors);
  const std::string reason(SaveErrorReason(code));
  WriteRows(pc, {"ERROR:  Not saved, " + reason + ".", "The ledger file on disk is as it was.",
                 "Press any key..."});
  entry::WaitForAnyKey(pc);
  CloseQuestionBox(pc, colors);
}

}  // namespace

bool OpenTrackerFile(pc::Pc& pc, const settings::ColorScheme& colors, TrackerItems& items,
                     int heap_bytes) {
  ClearForPicker(pc, colors);
  if (FilePicker(pc, colors, items.path, heap_bytes) == PickResult::Cancelled || items.path.empty()) {
    return false;
  }
  if (RefuseBackup(pc, colors, items.path)) return false;
  return ReadTrackerFile(pc, colors, items);
}

bool ReadTrackerFile(pc::Pc& pc, const settings::ColorScheme& colors, TrackerItems& items) {
  pc::DirSearch search;
  if (pc.dos.FindFirst(items.path, pc::dos_attr::kAnyFile, search) == pc::dos_error::kNone &&
      search.found.size > kImageSize) {
    ShowFileError(pc, kTooLargeText);
    return false;
  }
  pc::DosFile file;
  if (const int code = file.Open(pc.dos, items.path, pc::DosFile::Mode::Read)) {
    ShowFileError(pc, OpenErrorText(code));
    return false;
  }
  pc.crt.SetBackgroundWhole(colors.MenuBack);
  pc.crt.ClrScr();
  pc.crt.WriteLn();
  pc.crt.TextColor(colors.MenuText);
  pc.crt.Write("Reading file...");

  std::size_t got = 0;
  int code = file.Read(items.image.bytes, got);
  items.fileLength = static_cast<std::uint16_t>(got);
  // A file that grew past the image since the size check is not cut short.
  std::array<std::uint8_t, 1> more{};
  std::size_t beyond = 0;
  if (code == pc::dos_error::kNone) code = file.Read(more, beyond);
  if (code != pc::dos_error::kNone || beyond != 0) {
    ShowFileError(pc, code != pc::dos_error::kNone ? OpenErrorText(code) : kTooLargeText);
    return false;
  }
  if (!HoldsLedger({items.image.bytes.data(), got})) {
    pc.crt.GotoXY(1, pc.crt.WhereY());
    pc.crt.ClrEol();
    pc.crt.Write(kNotLedgerText);
    return false;
  }
  file.Close();
  return true;
}

LedgerFit ParseTrackerImage(TrackerItems& items) {
  return ParseImage(items.image, items.fileLength, items.ledger);
}

bool CreateTrackerFile(pc::Pc& pc, const settings::ColorScheme& colors, TrackerItems& items,
                       int heap_bytes) {
  ClearForPicker(pc, colors);
  for (;;) {
    if (FilePicker(pc, colors, items.path, heap_bytes) == PickResult::Cancelled || items.path.empty()) {
      return false;
    }
    // A hidden file of that name is asked about too, not truncated unasked.
    pc::DirSearch search;
    const bool exists = pc.dos.FindFirst(items.path, pc::dos_attr::kHidden | pc::dos_attr::kArchive,
                                         search) == pc::dos_error::kNone;
    if (!exists || AskOverwrite(pc, colors, items.path)) break;
  }
  pc::DosFile file;
  if (const int code = file.Create(pc.dos, items.path)) {
    ShowFileError(pc, CreateErrorText(code));
    return false;
  }
  std::copy(kFileHeader.begin(), kFileHeader.end(), items.image.bytes.begin());
  file.Close();
  return true;
}

int SaveTrackerFile(pc::Pc& pc, const settings::ColorScheme& colors, TrackerItems& items) {
  pc::DirSearch search;
  const bool exists =
      pc.dos.FindFirst(items.path, pc::dos_attr::kAnyFile, search) == pc::dos_error::kNone;
  const int code =
      pc::ReplaceFile(pc.dos, items.path, items.image.InUse(), exists ? BackupPath(items.path) : "");
  if (code != pc::dos_error::kNone) ShowSaveError(pc, colors, code);
  return code;
}

}  // namespace tracker
