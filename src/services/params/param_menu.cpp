/*
 * Shows a pop-up list of entries and returns the user's choice. ShowParamMenu handles the empty
 * list, then calls Draw and Run on a ParamMenu and wipes the area. Draw must come before Run,
 * because it sets the window in which later moves redraw single rows. Inside the class 0 means
 * that nothing was chosen, which ShowParamMenu turns into an empty optional.
 */
#include "services/params/param_menu.h"

#include <cctype>
#include <string>

#include "pc/keys/box_chars.h"
#include "pc/keys/scan_codes.h"
#include "pc/machine/pc.h"
#include "services/settings/color_scheme.h"

namespace params {
namespace {

constexpr pc::BoxChars kLine = pc::kSingleLine;

// Needs at least one entry, as Draw reads the first without a test. It keeps references and a
// span, so the screen's parts and the entries must outlive it.
class ParamMenu {
 public:
  ParamMenu(settings::Screen screen, std::span<const ParamEntry> entries)
      : crt_(screen.pc.crt),
        keyboard_(screen.pc.keyboard),
        colors_(screen.colors),
        entries_(entries) {}

  void Draw() {
    const int n = Count();
    crt_.SetBackgroundWhole(colors_.MenuBack);
    // One row for each entry plus two for the frame: 3 entries take rows 7-11. The bottom line is
    // written without a line end, which would scroll the box.
    crt_.Window(26, 7, 54, n + 8);
    crt_.ClrScr();
    crt_.TextColor(colors_.MenuText);
    crt_.WriteLn(" " + kLine.Top(25));
    for (int k = 0; k < n; ++k) crt_.WriteLn(" " + kLine.Side(25));
    crt_.Write(" " + kLine.Bottom(25));

    // Starts on the first entry's row, so an entry's 1-based number is also its row in this
    // window. The window has one row more than there are entries, so the line end after a sole
    // entry does not scroll.
    crt_.Window(29, 8, 51, n + 8);
    crt_.SetBackgroundWhole(colors_.MenuSelectBack);
    crt_.TextColor(colors_.MenuHotLetter);
    crt_.ClrEol();
    crt_.Write(entries_[0].hotLetter);
    crt_.TextColor(colors_.MenuSelectText);
    crt_.WriteLn(entries_[0].label);
    crt_.SetBackgroundWhole(colors_.MenuBack);
    for (int k = 1; k < n; ++k) {
      crt_.TextColor(colors_.MenuHotLetter);
      crt_.Write(entries_[k].hotLetter);
      crt_.TextColor(colors_.MenuText);
      crt_.Write(entries_[k].label);
      if (k < n - 1) crt_.WriteLn();
    }
    crt_.GotoXY(21, 1);
    current_ = 1;
    crt_.SetBackgroundWhole(colors_.MenuSelectBack);
    crt_.ClrEol();
  }

  // Runs the keys until a choice (answered 1-based) or ESC (answered 0).
  int Run() {
    for (;;) {
      const std::uint8_t key = keyboard_.ReadKey();
      if (key == 0) {
        // The second byte of an extended key must be read here even if it is not an arrow, or the
        // next pass would take it for an ordinary key.
        const std::uint8_t scan = keyboard_.ReadKey();
        if (scan == pc::scan::Up && current_ > 1) Move(-1);
        if (scan == pc::scan::Down && current_ < Count()) Move(+1);
      } else if (key == pc::key_char::Enter) {
        return current_;
      } else if (key == pc::key_char::Esc) {
        return 0;
      } else if (const int entry = EntryOfHotKey(key); entry != 0) {
        return entry;
      }
    }
  }

 private:
  int Count() const { return static_cast<int>(entries_.size()); }

  // The caller checks the range, so the selection stops at both ends. From entry 3 with step -1,
  // row 3 is redrawn plain, current_ becomes 2 and row 2 is highlighted.
  void Move(int step) {
    DrawNormal(current_);
    current_ += step;
    crt_.GotoXY(1, current_);
    DrawHighlighted(current_);
  }

  void DrawNormal(int entry) {
    crt_.GotoXY(1, entry);
    crt_.SetBackgroundWhole(colors_.MenuBack);
    crt_.TextColor(colors_.MenuHotLetter);
    crt_.ClrEol();
    crt_.Write(entries_[entry - 1].hotLetter);
    crt_.TextColor(colors_.MenuText);
    crt_.Write(entries_[entry - 1].label);
  }

  // Writes at the cursor, so the caller must place it at the start of the row first. ClrEol comes
  // last and extends the bar to the window's edge.
  void DrawHighlighted(int entry) {
    crt_.SetBackgroundWhole(colors_.MenuSelectBack);
    crt_.TextColor(colors_.MenuHotLetter);
    crt_.Write(entries_[entry - 1].hotLetter);
    crt_.TextColor(colors_.MenuSelectText);
    crt_.Write(entries_[entry - 1].label);
    crt_.SetBackgroundWhole(colors_.MenuSelectBack);
    crt_.ClrEol();
  }

  // The last entry that carries the key as its hot letter; 0 for none.
  int EntryOfHotKey(std::uint8_t key) const {
    // The key is raised to upper case but the hot letters are not, so an entry with a lower-case
    // hot letter would not be found.
    const char letter = static_cast<char>(std::toupper(key));
    int found = 0;
    for (int k = 1; k <= Count(); ++k) {
      if (entries_[k - 1].hotLetter == letter) found = k;
    }
    return found;
  }

  pc::Crt& crt_;
  pc::Keyboard& keyboard_;
  const settings::ColorScheme& colors_;
  std::span<const ParamEntry> entries_;
  // The highlighted entry, from 1 to Count().
  int current_ = 1;
};

}  // namespace

std::optional<int> ShowParamMenu(settings::Screen screen, std::span<const ParamEntry> entries) {
  pc::Crt& crt = screen.pc.crt;
  // A list with nothing to choose leaves as ESC does.
  int choice = 0;
  if (!entries.empty()) {
    ParamMenu menu(screen, entries);
    menu.Draw();
    choice = menu.Run();
  }
  crt.SetBackgroundWhole(screen.colors.WorkBack);
  if (choice == 0) {
    // Rows 1-5 stay as they are after ESC. Both wipes end at row 20, and the frame's last row is n
    // + 8, so a box of up to 12 entries is wiped completely.
    crt.Window(1, 6, 80, 20);
    crt.ClrScr();
    return std::nullopt;
  }
  crt.Window(1, 1, 80, 20);
  crt.ClrScr();
  return choice;
}

}  // namespace params
