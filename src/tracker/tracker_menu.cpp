#include "tracker/tracker_menu.h"

#include <cstdint>
#include <string>

#include "services/entry/any_key.h"
#include "services/help/help_viewer.h"
#include "services/output/screen_areas.h"
#include "engine/output/text_fields.h"
#include "pc/machine/pc.h"
#include "pc/keys/scan_codes.h"
#include "services/settings/run_settings.h"
#include "tracker/ledger_screen.h"
#include "tracker/new_file_dialogue.h"
#include "services/tracker/tracker_boxes.h"
#include "services/tracker/tracker_file.h"

namespace tracker {
namespace {

constexpr std::string_view kHeading = "AMORTIZATION MODE : Track Payments on a Specific Loan";
constexpr int kHeadingWidth = 66;
constexpr std::string_view kMenuKeys =
    "Alt-F3: Open New File   Ctrl-F3: Work on Existing File   F10: Help   ESC: Quit";
constexpr std::string_view kChoose = "Choose Options:  ";

constexpr std::uint8_t kAltF3 = pc::scan::FunctionKey(3, pc::scan::Modifier::Alt);
constexpr std::uint8_t kCtrlF3 = pc::scan::FunctionKey(3, pc::scan::Modifier::Ctrl);

void DrawHeading(pc::Pc& pc, const settings::ColorScheme& colors) {
  pc.crt.Window(1, 1, 80, 22);
  pc.crt.SetTextAttr(static_cast<std::uint8_t>(colors.WorkBack << 4));
  pc.crt.ClrScr();
  pc.crt.TextColor(colors.TitleText);
  pc.crt.Write(output::RightAligned(kHeading, kHeadingWidth));
}

// Rows 23-25, left active for the file operations to clear.
void DrawMenuKeys(pc::Pc& pc, const settings::ColorScheme& colors) {
  ClearArea(pc, 1, 23, 80, 25, colors.FooterBack);
  pc.crt.TextColor(colors.FooterText);
  pc.crt.GotoXY(3, 1);
  pc.crt.Write(kMenuKeys);
  pc.crt.GotoXY(3, 3);
  pc.crt.Write(kChoose);
}

// After a failed save (its box has said why): whether to try once more. Y
// tries again; N or Esc gives up, the file on disk as it was.
bool AskSaveAgain(pc::Pc& pc, const settings::ColorScheme& colors) {
  OpenQuestionBox(pc, colors);
  WriteRows(pc, {"The ledger is not saved.", "Try to save it again?  (Y/N):  "});
  for (;;) {
    const std::uint8_t ch = pc.keyboard.ReadKey();
    if (ch == 0) {
      pc.keyboard.ReadKey();
    } else if (ch == 'Y' || ch == 'y' || ch == 'N' || ch == 'n' || ch == pc::key_char::Esc) {
      CloseQuestionBox(pc, colors);
      return ch == 'Y' || ch == 'y';
    }
  }
}

// Saves the image until it is saved or the user gives up: the edits stay in
// memory for as long as another try is wanted. A file another program has
// written since it was read is replaced only when the user says so.
void SaveLedger(pc::Pc& pc, const settings::ColorScheme& colors, TrackerItems& items) {
  if (!MayReplaceLedger(pc, colors, items)) return;
  while (SaveTrackerFile(pc, colors, items) != pc::dos_error::kNone) {
    if (!AskSaveAgain(pc, colors)) return;
  }
}

// The count the file gave against the lines there were to read: a note when
// the ledger holds fewer.
void NoteLinesRead(pc::Pc& pc, const settings::ColorScheme& colors, const TrackerItems& items) {
  const int stored = items.image.bytes[kHeaderSize] | items.image.bytes[kHeaderSize + 1] << 8;
  OpenQuestionBox(pc, colors);
  WriteRows(pc, {"NOTE:  The file counts " + std::to_string(stored) + " lines, of which",
                 std::to_string(items.ledger.lines.size()) + " are read; saving keeps those alone.",
                 "Press any key..."});
  entry::WaitForAnyKey(pc);
  CloseQuestionBox(pc, colors);
}

// A ledger longer than the table: shown, printed, never saved.
void NoteReadOnly(pc::Pc& pc, const settings::ColorScheme& colors, const TrackerItems& items) {
  OpenQuestionBox(pc, colors);
  WriteRows(pc, {"NOTE:  The file has " + std::to_string(items.ledger.lines.size()) +
                     " lines, more than the",
                 std::to_string(kLedgerLines) + " a ledger takes: read only, not saved.",
                 "Press any key..."});
  entry::WaitForAnyKey(pc);
  CloseQuestionBox(pc, colors);
}

void NewFile(pc::Pc& pc, const settings::ColorScheme& colors, TrackerItems& items) {
  if (!CreateTrackerFile(pc, colors, items)) return;
  items.image.cursor = kHeaderSize;
  LoanHeader header;
  if (!NewFileDialogue(pc, colors, header)) return;
  WriteNewFileContents(items.image, header);
  SaveLedger(pc, colors, items);
}

void ExistingFile(pc::Pc& pc, const settings::ColorScheme& colors, TrackerItems& items) {
  if (!OpenTrackerFile(pc, colors, items)) return;
  items.image.cursor = kHeaderSize;
  switch (ParseTrackerImage(items)) {
    case LedgerFit::TooLong:
      NoteReadOnly(pc, colors, items);
      LedgerScreen(pc, colors, items, LedgerAccess::ReadOnly);
      return;
    case LedgerFit::Short:
      NoteLinesRead(pc, colors, items);
      break;
    case LedgerFit::Whole:
      break;
  }
  LedgerScreen(pc, colors, items, LedgerAccess::Edit);
  SaveLedger(pc, colors, items);
}

}  // namespace

void TrackerMenu(pc::Pc& pc, const settings::RunSettings& settings, TrackerItems& items) {
  const settings::ColorScheme& colors = settings.colors;
  DrawHeading(pc, colors);
  for (;;) {
    DrawMenuKeys(pc, colors);
    const std::uint8_t ch = pc.keyboard.ReadKey();
    if (ch == pc::key_char::Esc) return;
    if (ch != 0) continue;
    const std::uint8_t scan = pc.keyboard.ReadKey();
    if (scan == kAltF3 || scan == kCtrlF3) {
      items.path.clear();
      items.image.cursor = 0;
    }
    if (scan == kAltF3) {
      NewFile(pc, colors, items);
    } else if (scan == kCtrlF3) {
      ExistingFile(pc, colors, items);
    } else if (scan == pc::scan::F10) {
      help::ShowHelp(pc, colors);
      output::ClearWholeScreen(pc, colors.WorkBack);
    }
  }
}

}  // namespace tracker
