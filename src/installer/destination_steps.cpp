// Steps 6 and 7 of INSTALL: the directory choice and the destination.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "installer/install_steps.h"
#include "installer/install_texts.h"
#include "installer/quit_box.h"
#include "line_edit/line_edit.h"
#include "pc/keys/scan_codes.h"
#include "pc/machine/pc.h"

namespace install {
namespace {

constexpr std::string_view kDefaultDirectory = "QUIDQT";
constexpr std::uint32_t kNoDirectoryWait = 2000;

enum class DirectoryChoice { Own = 1, Default = 2, NoDirectory = 3, Quit = 4 };

struct ChoiceItem {
  char hot;
  std::string_view rest;
};
constexpr std::array<ChoiceItem, 4> kChoiceItems = {{
    {'C', "reate your own directory"},
    {'H', "ave INSTALL create directory \"QUIDQT\""},
    {'U', "se NO directory"},
    {'Q', "uit Install"},
}};

// What the confirmation of a destination answers.
enum class Confirmation { Yes, Back, AskAgain, Leave };
// Where the destination step ends: a destination settled, back to the
// choice, or the user leaving.
struct Destination {
  enum class End { Settled, Back, Leave } end;
  std::string path;  // once settled
};

void DrawChoiceItems(pc::Crt& crt, int highlighted) {
  for (int item = 1; item <= static_cast<int>(kChoiceItems.size()); ++item) {
    const bool lit = item == highlighted;
    crt.GotoXY(1, item);
    crt.TextBackground(lit ? kBlack : kLightGrey);
    crt.ClrEol();
    crt.TextColor(kYellow);
    crt.Write(kChoiceItems[item - 1].hot);
    crt.TextColor(lit ? kLightCyan : kLightBlue);
    crt.Write(kChoiceItems[item - 1].rest);
  }
}

// Step 6: the four-item menu, item 1 highlighted; nothing when the user
// left at the QuitBox.
std::optional<DirectoryChoice> AskDirectoryChoice(pc::Pc& pc) {
  pc::Crt& crt = pc.crt;
  ClearWindow(crt, 11, 6, 69, 16, kBlack);
  ClearWindow(crt, 20, 7, 60, 8, kHeading);
  crt.WriteLn("Do you wish to:");
  ClearWindow(crt, 18, 8, 62, 13, kGreyBox);
  ClearWindow(crt, 20, 9, 60, 12, kGreyBox);
  int highlighted = 1;
  DrawChoiceItems(crt, highlighted);
  for (;;) {
    const pc::BiosKey key = pc.keyboard.ReadWholeKey();
    if (key.ch == 0) {
      if (key.scan == pc::scan::Up && highlighted > 1) DrawChoiceItems(crt, --highlighted);
      if (key.scan == pc::scan::Down && highlighted < 4) DrawChoiceItems(crt, ++highlighted);
      if (key.scan == pc::scan::AltQ && !QuitBox(pc)) return std::nullopt;
      continue;
    }
    if (key.ch == pc::key_char::Enter) return static_cast<DirectoryChoice>(highlighted);
    for (int item = 1; item <= static_cast<int>(kChoiceItems.size()); ++item) {
      if (Upper(static_cast<char>(key.ch)) != kChoiceItems[item - 1].hot) continue;
      DrawChoiceItems(crt, item);
      return static_cast<DirectoryChoice>(item);
    }
  }
}

bool IsPathCharacter(std::uint8_t ch) {
  return ch == '-' || ch == '\\' || ch == '_' || (ch >= '0' && ch <= '9') ||
         (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

// The typed path is held in a field of 28 characters, and takes no more.
constexpr line_edit::Rules kPathRules{.capacity = kPathField, .takes = IsPathCharacter};

// One column left, to the end of the row above from the first column.
void StepBack(pc::Crt& crt) {
  if (crt.WhereX() > 1) {
    crt.GotoXY(crt.WhereX() - 1, crt.WhereY());
  } else if (crt.WhereY() > 1) {
    crt.GotoXY(WindowWidth(crt), crt.WhereY() - 1);
  }
}

// Choice 1's path editor: the path's own characters, echoed as typed and
// counted upper-cased. Nothing for ESC.
std::optional<std::string> EditPath(pc::Pc& pc) {
  pc::Crt& crt = pc.crt;
  line_edit::LineEdit line(kPathRules, "");
  for (;;) {
    switch (line.Apply(pc.keyboard.ReadWholeKey())) {
      case line_edit::Change::Inserted:
        crt.Write(line.Text().back());
        break;
      case line_edit::Change::Erased:
        StepBack(crt);
        crt.SetTextAttr(kGreenBar);
        crt.ClrEol();
        crt.TextColor(kLightCyan);
        break;
      case line_edit::Change::Entered:
        crt.WriteLn();
        return UpperCased(line.Text());
      case line_edit::Change::Escaped:
        return std::nullopt;
      default:  // the extended keys and the other characters do nothing
        break;
    }
  }
}

// "O.K. (Y/N)?" and its answer.
Confirmation Confirm(pc::Pc& pc) {
  pc::Crt& crt = pc.crt;
  for (;;) {
    crt.Write("O.K. (Y/N)?");
    const pc::BiosKey key = pc.keyboard.ReadWholeKey();
    if (key.ch == 0 && key.scan == pc::scan::AltQ) {
      if (!QuitBox(pc)) return Confirmation::Leave;
      crt.GotoXY(1, crt.WhereY());
      crt.SetTextAttr(kGreenBar);
      crt.ClrEol();
      continue;
    }
    if (key.ch == pc::key_char::Esc) return Confirmation::Back;
    if (IsYes(key.ch) || IsNo(key.ch)) {
      crt.Write(static_cast<char>(key.ch));
      crt.WriteLn();
      return IsYes(key.ch) ? Confirmation::Yes : Confirmation::Back;
    }
    return Confirmation::AskAgain;
  }
}

// The choice's question and the destination it names; nothing when ESC in
// the path editor sends back.
std::optional<std::string> AskChoiceQuestion(pc::Pc& pc, DirectoryChoice choice, char drive) {
  pc::Crt& crt = pc.crt;
  const std::string root = std::string(1, drive) + ":";
  switch (choice) {
    case DirectoryChoice::Own: {
      crt.Write("Enter Path to use:  \\");
      crt.TextColor(kYellow);
      const std::optional<std::string> path = EditPath(pc);
      if (!path) return std::nullopt;
      // Black, as on the green; on the black a failure leaves, cyan.
      crt.TextColor((crt.TextAttr() & 0x70) == 0 ? kCyan : kBlack);
      const std::string destination = root + "\\" + ShortenPath(*path);
      crt.WriteLn("A directory will be installed as");
      crt.WriteLn(destination);
      return destination;
    }
    case DirectoryChoice::Default:
      crt.WriteLn("INSTALL will make the directory " + std::string(kDefaultDirectory) + ".");
      return root + "\\" + std::string(kDefaultDirectory);
    case DirectoryChoice::NoDirectory:
      crt.WriteLn("Files will be copied directly to " + root + "\\");
      return root;
    case DirectoryChoice::Quit:
      break;
  }
  return std::nullopt;
}

// Step 7 for choices 1 to 3: the destination asked and confirmed, the
// directory made unless it exists.
Destination AskDestination(pc::Pc& pc, DirectoryChoice choice, char drive) {
  pc::Crt& crt = pc.crt;
  ClearWindow(crt, 18, 14, 62, 18, kGreenBar);
  crt.Window(20, 15, 60, 17);
  for (;;) {
    const std::optional<std::string> destination = AskChoiceQuestion(pc, choice, drive);
    if (!destination) return {Destination::End::Back};
    const Destination settled{Destination::End::Settled, *destination};
    switch (Confirm(pc)) {
      case Confirmation::Leave:
        return {Destination::End::Leave};
      case Confirmation::Back:
        return {Destination::End::Back};
      case Confirmation::AskAgain:
        continue;
      case Confirmation::Yes:
        break;
    }
    if (choice == DirectoryChoice::NoDirectory) return settled;
    pc::DirSearch search;
    if (pc.dos.FindFirst(*destination, pc::dos_attr::kAnyFile, search) == pc::dos_error::kNone) {
      crt.WriteLn("Directory already exists...");
      return settled;
    }
    if (pc.dos.MakeDir(*destination) == pc::dos_error::kNone) {
      crt.WriteLn("Directory " + *destination + " installed.");
      return settled;
    }
    crt.WriteLn("Cannot make directory as " + *destination + "...");
    pc.timer.Delay(kNoDirectoryWait);
    crt.SetTextAttr(kBlack);
    crt.ClrScr();
    crt.TextColor(kCyan);
  }
}

}  // namespace

std::optional<std::string> ChooseDestination(pc::Pc& pc, char drive) {
  for (;;) {
    const std::optional<DirectoryChoice> choice = AskDirectoryChoice(pc);
    if (!choice) return std::nullopt;
    if (*choice == DirectoryChoice::Quit) {
      if (!QuitBox(pc)) return std::nullopt;
      continue;
    }
    Destination destination = AskDestination(pc, *choice, drive);
    switch (destination.end) {
      case Destination::End::Settled:
        return std::move(destination.path);
      case Destination::End::Leave:
        return std::nullopt;
      case Destination::End::Back:
        break;
    }
  }
}

}  // namespace install
