#include "tracker/tracker_menu.h"

#include <cstdint>
#include <string>

#include "engine/output/text_fields.h"
#include "pc/keys/scan_codes.h"
#include "pc/machine/pc.h"
#include "services/entry/any_key.h"
#include "services/help/help_viewer.h"
#include "services/output/screen_areas.h"
#include "services/settings/run_settings.h"
#include "services/settings/screen.h"
#include "services/tracker/tracker_boxes.h"
#include "services/tracker/tracker_file.h"
#include "tracker/ledger_screen.h"
#include "tracker/new_file_dialogue.h"

namespace tracker {
namespace {

constexpr std::string_view kHeading = "AMORTIZATION MODE : Track Payments on a Specific Loan";
constexpr int kHeadingWidth = 66;
constexpr std::string_view kMenuKeys =
    "Alt-F3: Open New File   Ctrl-F3: Work on Existing File   F10: Help   ESC: Quit";
constexpr std::string_view kChoose = "Choose Options:  ";

constexpr std::uint8_t kAltF3 = pc::scan::FunctionKey(3, pc::scan::Modifier::Alt);
constexpr std::uint8_t kCtrlF3 = pc::scan::FunctionKey(3, pc::scan::Modifier::Ctrl);

void DrawHeading(settings::Screen screen) {
  pc::Crt& crt = screen.pc.crt;
  crt.Window(1, 1, 80, 22);
  crt.SetTextAttr(static_cast<std::uint8_t>(screen.colors.WorkBack << 4));
  crt.ClrScr();
  crt.TextColor(screen.colors.TitleText);
  crt.Write(output::RightAligned(kHeading, kHeadingWidth));
}

// Rows 23-25, left active for the file operations to clear.
void DrawMenuKeys(settings::Screen screen) {
  pc::Crt& crt = screen.pc.crt;
  ClearArea(screen.pc, 1, 23, 80, 25, screen.colors.FooterBack);
  crt.TextColor(screen.colors.FooterText);
  crt.GotoXY(3, 1);
  crt.Write(kMenuKeys);
  crt.GotoXY(3, 3);
  crt.Write(kChoose);
}

// After a failed save (its box has said why): whether to try once more. Y
// tries again; N or Esc gives up, the file on disk as it was.
bool AskSaveAgain(settings::Screen screen) {
  OpenQuestionBox(screen);
  WriteRows(screen.pc, {"The ledger is not saved.", "Try to save it again?  (Y/N):  "});
  const bool again = AnswersYes(screen.pc);
  CloseQuestionBox(screen);
  return again;
}

// Saves the image until it is saved or the user gives up: the edits stay in
// memory for as long as another try is wanted. A file another program has
// written since it was read is replaced only when the user says so.
void SaveLedger(settings::Screen screen, TrackerItems& items) {
  if (!MayReplaceLedger(screen, items)) return;
  while (SaveTrackerFile(screen, items) != pc::dos_error::kNone) {
    if (!AskSaveAgain(screen)) return;
  }
}

// The count the file gave against the lines there were to read: a note when
// the ledger holds fewer.
void NoteLinesRead(settings::Screen screen, const TrackerItems& items) {
  const int stored = items.image.bytes[kHeaderSize] | items.image.bytes[kHeaderSize + 1] << 8;
  OpenQuestionBox(screen);
  WriteRows(screen.pc,
            {"NOTE:  The file counts " + std::to_string(stored) + " lines, of which",
             std::to_string(items.ledger.lines.size()) + " are read; saving keeps those alone.",
             "Press any key..."});
  entry::WaitForAnyKey(screen.pc);
  CloseQuestionBox(screen);
}

// A ledger longer than the table: shown, printed, never saved.
void NoteReadOnly(settings::Screen screen, const TrackerItems& items) {
  OpenQuestionBox(screen);
  WriteRows(screen.pc, {"NOTE:  The file has " + std::to_string(items.ledger.lines.size()) +
                            " lines, more than the",
                        std::to_string(kLedgerLines) + " a ledger takes: read only, not saved.",
                        "Press any key..."});
  entry::WaitForAnyKey(screen.pc);
  CloseQuestionBox(screen);
}

void NewFile(settings::Screen screen, TrackerItems& items) {
  if (!CreateTrackerFile(screen, items)) return;
  items.image.cursor = kHeaderSize;
  LoanHeader header;
  if (!NewFileDialogue(screen, header)) return;
  WriteNewFileContents(items.image, header);
  SaveLedger(screen, items);
}

void ExistingFile(settings::Screen screen, TrackerItems& items) {
  if (!OpenTrackerFile(screen, items)) return;
  items.image.cursor = kHeaderSize;
  switch (ParseTrackerImage(items)) {
    case LedgerFit::TooLong:
      NoteReadOnly(screen, items);
      LedgerScreen(screen, items, LedgerAccess::ReadOnly);
      return;
    case LedgerFit::Short:
      NoteLinesRead(screen, items);
      break;
    case LedgerFit::Whole:
      break;
  }
  LedgerScreen(screen, items, LedgerAccess::Edit);
  SaveLedger(screen, items);
}

}  // namespace

void TrackerMenu(pc::Pc& pc, const settings::RunSettings& settings, TrackerItems& items) {
  const settings::Screen screen{pc, settings.colors};
  DrawHeading(screen);
  for (;;) {
    DrawMenuKeys(screen);
    const std::uint8_t ch = pc.keyboard.ReadKey();
    if (ch == pc::key_char::Esc) return;
    if (ch != 0) continue;
    const std::uint8_t scan = pc.keyboard.ReadKey();
    if (scan == kAltF3 || scan == kCtrlF3) {
      items.path.clear();
      items.image.cursor = 0;
    }
    if (scan == kAltF3) {
      NewFile(screen, items);
    } else if (scan == kCtrlF3) {
      ExistingFile(screen, items);
    } else if (scan == pc::scan::F10) {
      help::ShowHelp(screen);
      output::ClearWholeScreen(pc, settings.colors.WorkBack);
    }
  }
}

}  // namespace tracker
