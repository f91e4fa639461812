/*
 * Shows the list of documents and a full-screen pager, writing straight into video memory. Run
 * alternates between ChooseDocument and Read, carrying the chosen index along so that the list
 * reopens on the document just read. A key arrives as one character, and a 0 means that its scan
 * code follows in a second read, which has to be made before the next key is looked at. Moving in
 * the list redraws two rows; moving in a document redraws the page and the key bar but not the
 * title. RunQuiddocs puts the caller's text mode and attribute back afterwards.
 */
#include "docview/quiddocs.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "docview/documents.h"
#include "pc/keys/box_chars.h"
#include "pc/keys/scan_codes.h"
#include "pc/machine/pc.h"
#include "pc/machine/program_dir.h"

namespace docview {
namespace {

// Fixed colours: black on cyan bars, the page in light grey on blue.
constexpr std::uint8_t kBar = 0x30, kBarHot = 0x34, kPage = 0x17, kListText = 0x1F, kListHot = 0x1E,
                       kListLit = 0x30, kListLitHot = 0x34, kNotice = 0x4F;

// The page: rows 2-23, the text from column 2; the key bar rows 24-25.
constexpr int kPageTop = 2, kPageBottom = 23;
// Both end rows count: 23 - 2 + 1 = 22 lines, which makes a page step 21.
constexpr int kShownLines = kPageBottom - kPageTop + 1;
constexpr int kPageStep = kShownLines - 1;  // consecutive pages share a line
constexpr int kTextColumn = 2;

// The list box: columns 8-73, rows 5-20, the items from row 7.
constexpr int kListLeft = 8, kListRight = 73, kListTop = 5, kListBottom = 20;
// The list does not scroll: twelve items fill rows 7-18, and a fourteenth would overwrite the
// bottom border in row 20.
constexpr int kFirstItemRow = 7;
constexpr int kItemCount = static_cast<int>(kDocuments.size());

// Writes straight into video memory, cut at the right edge of the screen, so
// that nothing wraps or scrolls.
void PutText(pc::VideoMemory& video, int x, int y, std::string_view text, std::uint8_t attr) {
  // x and y count from 1 and Put from 0. Only the right edge is checked, so x has to be at least 1
  // and y a row of the screen.
  for (std::size_t i = 0; i < text.size() && x + static_cast<int>(i) <= pc::kColumns; ++i) {
    video.Put(x - 1 + static_cast<int>(i), y - 1, static_cast<std::uint8_t>(text[i]), attr);
  }
}

// Both end rows are included; the spaces wipe old text as well as setting the colour.
void FillRows(pc::VideoMemory& video, int top, int bottom, std::uint8_t attr) {
  for (int y = top; y <= bottom; ++y) PutText(video, 1, y, std::string(pc::kColumns, ' '), attr);
}

// SetCursor counts rows from 0, so row kRows is the one just below the screen, where the cursor
// cannot be seen.
void HideCursor(pc::VideoMemory& video) { video.SetCursor(0, pc::kRows); }

void DrawTitleBar(pc::VideoMemory& video, std::string_view title, std::string_view name) {
  FillRows(video, 1, 1, kBar);
  PutText(video, 2, 1, "QUIDQUOTIENT", kBarHot);
  PutText(video, 16, 1, title, kBar);
  // Right-aligned with one blank after it: on 80 columns the 10 characters of README.TXT take
  // columns 70-79.
  PutText(video, pc::kColumns - static_cast<int>(name.size()), 1, name, kBar);
}

void DrawKeyBar(pc::VideoMemory& video, std::string_view status, std::string_view keys) {
  // Both rows are wiped first, so a shorter status leaves no tail of a longer one.
  FillRows(video, 24, 25, kBar);
  PutText(video, 2, 24, status, kBar);
  PutText(video, 2, 25, keys, kBar);
}

// Which lines of a document are shown: top to top + 21.
struct PageView {
  int top = 0;  // 0-based
  int lineCount = 0;

  int LastTop() const { return std::max(0, lineCount - kShownLines); }
  bool AtTop() const { return top == 0; }
  bool AtBottom() const { return top >= LastTop(); }
};

// The view after an extended key; other keys leave it.
PageView Moved(PageView view, std::uint8_t scan) {
  switch (scan) {
    case pc::scan::Up:
      view.top -= 1;
      break;
    case pc::scan::Down:
      view.top += 1;
      break;
    case pc::scan::PgUp:
      view.top -= kPageStep;
      break;
    case pc::scan::PgDn:
      view.top += kPageStep;
      break;
    case pc::scan::Home:
      view.top = 0;
      break;
    case pc::scan::End:
      view.top = view.LastTop();
      break;
    default:
      break;
  }
  // The steps above may overshoot and are brought back here: PgUp from top 10 gives -11, then 0.
  // LastTop is never negative, which keeps the bounds of the clamp in order.
  view.top = std::clamp(view.top, 0, view.LastTop());
  return view;
}

std::string PositionText(const PageView& view) {
  if (view.lineCount == 0) return "The document is empty.";
  const int last = std::min(view.lineCount, view.top + kShownLines);
  std::string text = "Lines " + std::to_string(view.top + 1) + "-" + std::to_string(last) + " of " +
                     std::to_string(view.lineCount);
  // The whole document is on the screen, so no paging hint is added. This test must precede the
  // two below, which would each match as well.
  if (view.AtTop() && view.AtBottom()) return text;
  // In the PC character set the codes \x18, \x19 and \x12 are drawn as arrows: up, down, and both
  // ways.
  if (view.AtTop()) return text + "      TOP OF FILE   PgDn \x19";
  if (view.AtBottom()) return text + "      BOTTOM OF FILE   PgUp \x18";
  return text + "      PgUp/PgDn \x12";
}

// What Run does after a document: show the list again or end.
enum class Next { List, Leave };

// Keeps references into the machine, which must outlive the object. The program's directory is
// looked up once, in the constructor.
class Quiddocs {
 public:
  explicit Quiddocs(pc::Pc& pc) : pc_(pc), video_(pc.video), own_(pc::FindProgramDir(pc.dos)) {}

  // The list of documents until Esc or Alt-Q.
  void Run() {
    int chosen = 0;
    for (;;) {
      const std::optional<int> item = ChooseDocument(chosen);
      if (!item) return;
      chosen = *item;
      if (Read(kDocuments[static_cast<std::size_t>(chosen)]) == Next::Leave) return;
    }
  }

 private:
  // The documents lie beside the program, whatever the drive map; before DOS
  // 3.0, which does not tell a program its path, in the current directory.
  const pc::Dos& Library() const { return own_ ? own_->dos : pc_.dos; }
  // Has to agree with Library: the root of C: is meant for own_'s DOS, as in C:\README.TXT, while
  // the bare name is left to the current directory of pc_.dos.
  std::string PathOf(std::string_view name) const {
    return (own_ ? std::string("C:\\") : std::string()) + std::string(name);
  }

  void DrawItem(int item, bool lit) {
    const Document& document = kDocuments[static_cast<std::size_t>(item)];
    const int row = kFirstItemRow + item;
    const std::uint8_t text = lit ? kListLit : kListText;
    // Blanks columns 9-72 first, so the lit bar spans the box and the borders stay untouched.
    PutText(video_, kListLeft + 1, row, std::string(kListRight - kListLeft - 1, ' '), text);
    // The letter follows from the position, A for item 0 to L for item 11; ChooseDocument turns it
    // back the same way.
    PutText(video_, kListLeft + 3, row, std::string(1, static_cast<char>('A' + item)),
            lit ? kListLitHot : kListHot);
    PutText(video_, kListLeft + 6, row, document.title, text);
    PutText(video_, kListRight - 1 - static_cast<int>(document.name.size()), row, document.name,
            text);
  }

  void DrawList(int lit) {
    // The whole screen is repainted because a document or a notice may still be on it.
    FillRows(video_, 1, pc::kRows, kPage);
    DrawTitleBar(video_, "Documents", "QUIDDOCS");
    const pc::BoxChars& line = pc::kSingleLine;
    const int inner = kListRight - kListLeft - 1;
    PutText(video_, kListLeft, kListTop, line.Top(inner), kListText);
    for (int row = kListTop + 1; row < kListBottom; ++row) {
      PutText(video_, kListLeft, row, line.Side(inner), kListText);
    }
    PutText(video_, kListLeft, kListBottom, line.Bottom(inner), kListText);
    for (int item = 0; item < kItemCount; ++item) DrawItem(item, item == lit);
    DrawKeyBar(video_, "Choose a document to read.",
               "\x18\x19 or its letter: choose    Enter: read    Esc or Alt-Q: leave");
    HideCursor(video_);
  }

  // The document chosen, 0-based; nothing for Esc or Alt-Q.
  std::optional<int> ChooseDocument(int lit) {
    DrawList(lit);
    for (;;) {
      const std::uint8_t ch = pc_.keyboard.ReadKey();
      if (ch == pc::key_char::Esc) return std::nullopt;
      if (ch == pc::key_char::Enter) return lit;
      int next = lit;
      if (ch == 0) {
        const std::uint8_t scan = pc_.keyboard.ReadKey();
        if (scan == pc::scan::AltQ) return std::nullopt;
        if (scan == pc::scan::Up) next = std::max(0, lit - 1);
        if (scan == pc::scan::Down) next = std::min(kItemCount - 1, lit + 1);
        if (scan == pc::scan::Home) next = 0;
        if (scan == pc::scan::End) next = kItemCount - 1;
      } else {
        // Setting bit 0x20 makes capitals small, so C and c both give 2. The range test lets only
        // A-L through, and such a letter opens its document at once, without Enter.
        const int letter = (ch | 0x20) - 'a';
        if (letter >= 0 && letter < kItemCount) return letter;
      }
      // At either end of the list next stays equal to lit, and nothing is redrawn.
      if (next != lit) {
        DrawItem(lit, false);
        DrawItem(next, true);
        lit = next;
      }
    }
  }

  // A box in the middle of the screen until a key is pressed.
  void ShowNotice(std::string_view message) {
    // Three blanks on either side of the message: one of 30 characters gives a width of 36 and, on
    // 80 columns, a box over columns 23-58.
    const int width = static_cast<int>(message.size()) + 6;
    const int left = (pc::kColumns - width) / 2 + 1;
    for (int row = 11; row <= 14; ++row) {
      PutText(video_, left, row, std::string(width, ' '), kNotice);
    }
    PutText(video_, left + 3, 12, message, kNotice);
    PutText(video_, left + 3, 13, "Press any key...", kNotice);
    HideCursor(video_);
    // Takes the scan code of an extended key too. Left waiting, it would reach the list as a
    // character: that of Up, 72, would open document H.
    if (pc_.keyboard.ReadKey() == 0) pc_.keyboard.ReadKey();
  }

  void DrawPage(const std::vector<std::string>& lines, const PageView& view) {
    // Clears the page first, since lines are written only as far as they reach and the last page
    // may be short.
    FillRows(video_, kPageTop, kPageBottom, kPage);
    for (int row = 0; row < kShownLines && view.top + row < view.lineCount; ++row) {
      PutText(video_, kTextColumn, kPageTop + row, lines[static_cast<std::size_t>(view.top + row)],
              kPage);
    }
    DrawKeyBar(video_, PositionText(view),
               "\x18\x19 PgUp PgDn Home End: move    Esc: documents    Alt-Q: leave");
    HideCursor(video_);
  }

  Next Read(const Document& document) {
    // Loading comes before any drawing, so a notice appears over the list, which ChooseDocument
    // then repaints.
    const LoadedDocument loaded = LoadDocument(Library(), PathOf(document.name));
    if (loaded.tooLarge) {
      ShowNotice(std::string(document.name) + " is too large to show.");
      return Next::List;
    }
    if (loaded.error != pc::dos_error::kNone) {
      ShowNotice(loaded.error == pc::dos_error::kFileNotFound
                     ? "File " + std::string(document.name) + " not found!"
                     : "File " + std::string(document.name) + " cannot be read: DOS error " +
                           std::to_string(loaded.error) + ".");
      return Next::List;
    }
    PageView view{0, static_cast<int>(loaded.lines.size())};
    DrawTitleBar(video_, document.title, document.name);
    DrawPage(loaded.lines, view);
    for (;;) {
      const std::uint8_t ch = pc_.keyboard.ReadKey();
      if (ch == pc::key_char::Esc) return Next::List;
      // Plain characters other than Esc do nothing here; only a 0 has a scan code to fetch.
      if (ch != 0) continue;
      const std::uint8_t scan = pc_.keyboard.ReadKey();
      if (scan == pc::scan::AltQ) return Next::Leave;
      // F5 goes back to the list just as Esc does, though the key bar does not mention it.
      if (scan == pc::scan::F5) return Next::List;
      const PageView moved = Moved(view, scan);
      if (moved.top == view.top) continue;
      view = moved;
      DrawPage(loaded.lines, view);
    }
  }

  pc::Pc& pc_;
  pc::VideoMemory& video_;
  // Empty when the program's directory is not known; Library and PathOf then both fall back to the
  // current directory.
  std::optional<pc::ProgramDir> own_;
};

}  // namespace

int RunQuiddocs(pc::Pc& pc) {
  const std::uint8_t savedMode = pc.crt.LastMode();
  const std::uint8_t savedAttr = pc.crt.TextAttr();
  Quiddocs(pc).Run();
  // The attribute is set after the mode, so the saved one stands at the end whatever the mode
  // change does to it.
  pc.crt.TextMode(savedMode);
  pc.crt.SetTextAttr(savedAttr);
  return 0;
}

}  // namespace docview
