#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/tracker/file_errors.h"   // the open, create and save messages
#include "engine/tracker/ledger_edits.h"  // LedgerFit
#include "engine/tracker/tracker_image.h"
#include "pc/machine/dos_api.h"
#include "services/settings/screen.h"
#include "services/tracker/file_picker.h"  // kHeapBytes

namespace tracker {

// What the loan tracker keeps for the whole run: the current ledger's path,
// the image of its file and the ledger parsed from it.
struct TrackerItems {
  std::string path;  // as the FilePicker gave it; emptied before each open or create
  TrackerImage image;
  std::uint16_t fileLength = 0;  // bytes the last open read into the image
  Ledger ledger;
  pc::FileStamp stamp;  // the file as read, created or saved: another writer changes it
};

// Ctrl-F3: the FilePicker, the backup refusal, then the file read whole into
// the image. False when cancelled or refused (any message is on the screen).
bool OpenTrackerFile(settings::Screen screen, TrackerItems& items, int heapBytes = kHeapBytes);
// The open's steps for items.path: the size check, the open, "Reading
// file...", the read and the signature check.
bool ReadTrackerFile(settings::Screen screen, TrackerItems& items);
// The ledger of the image just read, every line the file holds; the cursor
// ends after its last line.
[[nodiscard]] LedgerFit ParseTrackerImage(TrackerItems& items);

// Alt-F3: the FilePicker and the overwrite question, then the 27 header bytes
// in the image. A new name is created as an empty file; a file confirmed for
// overwriting stays as it is until the save puts the new ledger in its place
// (it becomes the backup then), and is only checked to be replaceable. False
// when cancelled or failed.
bool CreateTrackerFile(settings::Screen screen, TrackerItems& items, int heapBytes = kHeapBytes);

// Writes the image up to its cursor to items.path; the file that was there
// becomes the ".BAK" backup. The new file takes the old one's place only when
// whole, so a failure leaves the file as it was: it is shown in a box until a
// key is pressed, and its DOS error code is the answer (0 when saved).
int SaveTrackerFile(settings::Screen screen, TrackerItems& items);

// Before a save: whether the file may be replaced. Yes when it is as it was
// read or created; when another program (another QUIDQT) has written it since,
// the user is asked, and told when the ledger is then not saved.
bool MayReplaceLedger(settings::Screen screen, const TrackerItems& items);

}  // namespace tracker
