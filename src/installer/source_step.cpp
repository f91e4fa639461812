// Step 4 of INSTALL: the source directory.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "installer/install_steps.h"
#include "installer/install_texts.h"
#include "installer/quit_box.h"
#include "line_edit/line_edit.h"
#include "pc/machine/pc.h"

namespace install {
namespace {

bool IsPrintable(std::uint8_t ch) { return ch >= 32 && ch <= 126; }

// The directory the installer was started from, upper-cased, without its
// trailing backslash ("A:" for A:\INSTALL.EXE).
std::string DefaultSource(const pc::Dos& dos) {
  const std::string own = dos.ProgramPath();
  const std::size_t cut = own.find_last_of('\\');
  if (cut == std::string::npos) return {};
  return UpperCased(own.substr(0, cut));
}

// A text shown from (x, y) in place of the one shown there before, which
// may have run on to the next rows; the cursor ends after it.
void ReplaceShownText(pc::Crt& crt, int x, int y, std::string_view before, std::string_view after) {
  const int rows = (x - 1 + static_cast<int>(before.size())) / WindowWidth(crt);
  for (int row = rows; row >= 0; --row) {
    crt.GotoXY(row == 0 ? x : 1, y + row);
    crt.ClrEol();
  }
  crt.Write(after);
}

// Step 4.2: the source directory edited in place, offered with the cursor
// on its first character. The first key that changes it decides: a
// printable one replaces it, Backspace shortens it. Typed characters show
// as typed and count upper-cased. Nothing when the user left at the QuitBox.
std::optional<std::string> EditSource(pc::Pc& pc, const std::string& offered) {
  pc::Crt& crt = pc.crt;
  crt.Write("Source drive is:  ");
  const int x = crt.WhereX(), y = crt.WhereY();
  crt.Write(offered);
  crt.GotoXY(x, y);
  // The typed text fits the field; an offered directory is held whole.
  const line_edit::Rules rules{.capacity = std::max(kPathField, offered.size()),
                               .takes = IsPrintable,
                               .offer = line_edit::OfferRule::Replaced};
  line_edit::LineEdit line(rules, offered);
  for (;;) {
    const std::optional<pc::BiosKey> key = ReadKeyWithQuitTest(pc);
    if (!key) return std::nullopt;
    const std::string before = line.Text();
    switch (line.Apply(*key)) {
      case line_edit::Change::Entered:
        ReplaceShownText(crt, x, y, before, before);
        return UpperCased(line.Text());
      case line_edit::Change::Erased:
        ReplaceShownText(crt, x, y, before, line.Text());
        break;
      case line_edit::Change::Replaced:
        ReplaceShownText(crt, x, y, before, "");
        crt.Write(line.Text());
        break;
      case line_edit::Change::Inserted:
        crt.Write(line.Text().back());
        break;
      default:  // Esc and the extended keys do nothing here
        break;
    }
  }
}

}  // namespace

// Until DOS makes the typed directory current. The source is then that
// directory as DOS names it, so that a relative path names the same files
// after the change.
std::optional<std::string> AskSourceDirectory(pc::Pc& pc) {
  pc::Crt& crt = pc.crt;
  const std::string offered = DefaultSource(pc.dos);
  for (;;) {
    const int row = crt.WhereY();
    std::optional<std::string> text = EditSource(pc, offered);
    if (!text) return std::nullopt;
    if (text->ends_with(':')) *text += '\\';
    if (pc.dos.EnterDirectory(*text) == pc::dos_error::kNone) break;
    ClearRowsUpTo(crt, row);
    crt.Write("Path not found!  Press any key...");
    if (!WaitForKey(pc)) return std::nullopt;
    crt.GotoXY(1, crt.WhereY());
    crt.ClrEol();
  }
  crt.WriteLn();
  std::string sourceDir = pc.dos.CurrentDir();
  if (!sourceDir.ends_with('\\')) sourceDir += '\\';
  return sourceDir;
}

}  // namespace install
