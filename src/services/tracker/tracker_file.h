#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/tracker/file_errors.h"  // the open, create and save messages
#include "services/tracker/file_picker.h"  // pc::Pc, settings::ColorScheme, kHeapBytes
#include "engine/tracker/ledger_edits.h"  // LedgerFit
#include "engine/tracker/tracker_image.h"

namespace tracker {

// What the loan tracker keeps for the whole run: the current ledger's path,
// the image of its file and the ledger parsed from it.
struct TrackerItems {
  std::string path;  // as the FilePicker gave it; emptied before each open or create
  TrackerImage image;
  std::uint16_t fileLength = 0;  // bytes the last open read into the image
  Ledger ledger;
};

// Ctrl-F3: the FilePicker, the backup refusal, then the file read whole into
// the image. False when cancelled or refused (any message is on the screen).
bool OpenTrackerFile(pc::Pc& pc, const settings::ColorScheme& colors, TrackerItems& items,
                     int heap_bytes = kHeapBytes);
// The open's steps for items.path: the size check, the open, "Reading
// file...", the read and the signature check.
bool ReadTrackerFile(pc::Pc& pc, const settings::ColorScheme& colors, TrackerItems& items);
// The ledger of the image just read, every line the file holds; the cursor
// ends after its last line.
[[nodiscard]] LedgerFit ParseTrackerImage(TrackerItems& items);

// Alt-F3: the FilePicker and the overwrite question, then the file created
// empty and the 27 header bytes in the image. False when cancelled or failed.
bool CreateTrackerFile(pc::Pc& pc, const settings::ColorScheme& colors, TrackerItems& items,
                       int heap_bytes = kHeapBytes);

// Writes the image up to its cursor to items.path; the file that was there
// becomes the ".BAK" backup. The new file takes the old one's place only when
// whole, so a failure leaves the file as it was: it is shown in a box until a
// key is pressed, and its DOS error code is the answer (0 when saved).
int SaveTrackerFile(pc::Pc& pc, const settings::ColorScheme& colors, TrackerItems& items);

}  // namespace tracker
