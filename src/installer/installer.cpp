#include "installer/installer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "installer/install_manifest.h"
#include "installer/install_state.h"
#include "installer/install_texts.h"
#include "installer/quit_box.h"
#include "pc/machine/exec.h"
#include "pc/machine/pc.h"
#include "pc/keys/scan_codes.h"

namespace install {
namespace {

// The installer's fixed colours.
constexpr std::uint8_t kBlack = 0, kCyan = 3, kMagenta = 5, kLightGrey = 7, kLightBlue = 9,
                       kLightCyan = 11, kLightRed = 12, kYellow = 14, kWhite = 15;
constexpr std::uint8_t kGreenBar = 0x20, kGreyBox = 0x77, kBlueBox = 0x11, kFrame = 0x75,
                       kHeading = 0x0B, kShadeAttr = 0x07;
constexpr std::uint8_t kLightShade = 176;

constexpr std::string_view kDefaultDirectory = "QUIDQT";
constexpr std::size_t kCopyBlock = 2048;
constexpr std::uint32_t kInvalidDriveWait = 2500, kNoDirectoryWait = 2000;

// The maker's notice lines of the welcome box.
constexpr std::array<std::string_view, 2> kMakerNotice = {
    "                  Brinvale Software Works",
    "         Personal finance calculations for the PC",
};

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

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperCased(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), Upper);
  return upper;
}

bool IsYes(std::uint8_t ch) { return ch == 'Y' || ch == 'y'; }
bool IsNo(std::uint8_t ch) { return ch == 'N' || ch == 'n'; }

std::string ProgramNamed(std::string_view before, std::string_view after = {}) {
  return std::string(before) + kProgramName + std::string(after);
}

// The last component of a host path: the file's own name.
std::string FileName(std::string_view host_path) {
  const std::size_t slash = host_path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? host_path : host_path.substr(slash + 1));
}

// What the confirmation of a destination answers.
enum class Confirmation { Yes, Back, AskAgain, Leave };
// Where the destination step ends: a destination, back to the choice, or the
// user leaving.
enum class Destination { Settled, Back, Leave };

class Installer {
 public:
  explicit Installer(pc::Pc& pc) : pc_(pc), crt_(pc.crt), dos_(pc.dos) {}

  enum class Start { Go, Leave, Declined };

  // Step 1: the saved machine, the backdrop, the DOS version, the drives.
  Start StartUp() {
    SaveMachine();
    if (state_.saved.mode != pc::kMonoTextMode) crt_.TextMode(pc::kColourTextMode);
    for (int y = 0; y < pc::kRows; ++y) {
      for (int x = 0; x < pc::kColumns; ++x) pc_.video.Put(x, y, kLightShade, kShadeAttr);
    }
    const Start version = CheckDosVersion();
    if (version != Start::Go) return version;
    const std::string here = dos_.CurrentDir();
    state_.current_drive = here.substr(0, 3);
    state_.current_path = here.substr(0, kPathField);
    state_.drive_count = pc::CountDrives(dos_);
    return Start::Go;
  }

  // Steps 2 to 9; false when the user left at the QuitBox.
  bool Run() {
    if (!Welcome() || !Introduction() || !AskSourceDirectory() || !AskDestinationDrive() ||
        !ChooseDestination()) {
      return false;
    }
    CopyManifest();
    return ShowEndScreen();
  }

  // Step 12.
  void RestoreAndExit() {
    const SavedMachine& saved = state_.saved;
    crt_.TextMode(saved.mode);
    crt_.SetTextAttr(saved.attr);
    static_cast<void>(dos_.ChangeDrive(saved.drive));  // where it can be
    crt_.ClrScr();
    PutScreenBack(pc_.video, saved.screen);
    pc_.video.SetCursor(saved.cursor_x, saved.cursor_y);
  }

 private:
  void SaveMachine() {
    SavedMachine& saved = state_.saved;
    saved.mode = crt_.LastMode();
    saved.attr = crt_.TextAttr();
    saved.drive = dos_.CurrentDrive();
    saved.cursor_x = pc_.video.CursorX();
    saved.cursor_y = pc_.video.CursorY();
    saved.screen = TakeScreen(pc_.video);
  }

  Start CheckDosVersion() {
    const pc::DosVersion version = dos_.Version();
    if (version.major >= 3) return Start::Go;
    crt_.WriteLn("                            WARNING!");
    crt_.WriteLn(ProgramNamed("     The program ", " requires DOS version 3.0 or newer."));
    crt_.WriteLn("     INSTALL also requires DOS version 3.0 or newer.");
    crt_.WriteLn("     It has detected version " + std::to_string(version.major) + "." +
                 std::to_string(version.minor) + ".");
    crt_.Write(ProgramNamed("     Do you wish to attempt to install ", "(Y/N):  "));
    for (;;) {
      const pc::BiosKey key = ReadWholeKey(pc_);
      if (IsNo(key.ch)) return Start::Declined;
      if (IsYes(key.ch)) break;
    }
    crt_.WriteLn();
    crt_.WriteLn();
    crt_.Write(ProgramNamed("     ", " and/or INSTALL may crash!!!"));
    crt_.Write("      Press any key...");
    return WaitForKey(pc_) ? Start::Go : Start::Leave;
  }

  int WindowWidth() const { return crt_.CurrentWindow().x2 - crt_.CurrentWindow().x1 + 1; }

  void WriteAt(int x, int y, std::string_view text) {
    crt_.GotoXY(x, y);
    crt_.Write(text);
  }

  // Step 2: the green bars, the date, the current drive and directory, the
  // box with the version, and the greeting by the hour.
  bool Welcome() {
    crt_.Window(1, 1, 80, 25);
    crt_.SetTextAttr(kGreenBar);
    crt_.GotoXY(1, 1);
    crt_.ClrEol();
    WriteAt(31, 3, "WELCOME TO INSTALL");
    WriteAt(31, 18, DateText(pc_.timer.Now()));
    WriteAt(25, 20, "Current drive is:           " + state_.current_drive);
    WriteAt(25, 21, "Current directory path is:  " + state_.current_path);
    WriteAt(30, 23, "Alt-Q to exit INSTALL");
    crt_.WriteLn();
    crt_.WriteLn();
    crt_.ClrEol();

    ClearWindow(crt_, 11, 6, 69, 16, kGreyBox);
    crt_.TextColor(kBlack);
    crt_.GotoXY(1, 4);
    crt_.WriteLn("                   INSTALL VERSION 1.0");
    crt_.Write("                INSTALLING:  ");
    crt_.TextColor(kLightBlue);
    crt_.WriteLn(kProgramName);
    crt_.TextColor(kBlack);
    crt_.WriteLn();
    for (const std::string_view line : kMakerNotice) crt_.WriteLn(line);
    if (!WaitForKey(pc_)) return false;
    crt_.ClrScr();

    ClearWindow(crt_, 13, 7, 67, 15, kBlueBox);
    crt_.Window(15, 8, 66, 14);
    crt_.TextColor(kWhite);
    crt_.WriteLn(GreetingForHour(pc_.timer.Now().hour));
    return true;
  }

  // Step 3.
  bool Introduction() {
    crt_.WriteLn("Install provides an easy way to load the ");
    crt_.WriteLn(ProgramNamed("", " system onto your computer.  It does"));
    crt_.WriteLn("not, in any way, modify your existing system files");
    crt_.WriteLn("like CONFIG.SYS or AUTOEXEC.BAT.  Pressing Alt-Q at");
    crt_.WriteLn("any time will cancel the installation process.");
    crt_.Write(ProgramNamed("Good luck, and enjoy "));
    if (!WaitForKey(pc_)) return false;
    ClearWindow(crt_, 13, 7, 67, 15, kBlack);
    crt_.Window(14, 8, 66, 14);
    crt_.TextColor(kLightCyan);
    return true;
  }

  // The directory the installer was started from, upper-cased, without its
  // trailing backslash ("A:" for A:\INSTALL.EXE).
  std::string DefaultSource() const {
    const std::string own = dos_.ProgramPath();
    const std::size_t cut = own.find_last_of('\\');
    if (cut == std::string::npos) return {};
    return UpperCased(own.substr(0, cut));
  }

  // Clears the rows from the cursor's up to the given one, and leaves the
  // cursor at the start of that row.
  void ClearRowsUpTo(int first_row) {
    for (int row = crt_.WhereY(); row >= first_row; --row) {
      crt_.GotoXY(1, row);
      crt_.ClrEol();
    }
  }

  // A text shown from (x, y) in place of the one shown there before, which
  // may have run on to the next rows; the cursor ends after it.
  void ReplaceShownText(int x, int y, std::string_view before, std::string_view after) {
    const int rows = (x - 1 + static_cast<int>(before.size())) / WindowWidth();
    for (int row = rows; row >= 0; --row) {
      crt_.GotoXY(row == 0 ? x : 1, y + row);
      crt_.ClrEol();
    }
    crt_.Write(after);
  }

  // Step 4.2: the source directory edited in place, offered with the cursor
  // on its first character. The first key that changes it decides: a
  // printable one replaces it, Backspace shortens it. False when the user
  // left at the QuitBox.
  bool EditSource(std::string& text) {
    crt_.Write("Source drive is:  ");
    const int x = crt_.WhereX(), y = crt_.WhereY();
    std::string shown = text;
    crt_.Write(shown);
    crt_.GotoXY(x, y);
    // The typed text fits the field; an offered directory is held whole.
    const std::size_t limit = std::max(kPathField, text.size());
    bool untouched = true;
    for (;;) {
      const std::optional<pc::BiosKey> key = ReadKeyWithQuitTest(pc_);
      if (!key) return false;
      const std::uint8_t ch = key->ch;
      if (ch == pc::key_char::Enter) {
        ReplaceShownText(x, y, shown, shown);
        return true;
      }
      if (ch == pc::key_char::Backspace && !text.empty()) {
        const std::string before = shown;
        text.pop_back();
        shown.pop_back();
        ReplaceShownText(x, y, before, shown);
        untouched = false;
      } else if (ch >= 32 && ch <= 126) {
        if (untouched) {
          ReplaceShownText(x, y, shown, "");
          text.clear();
          shown.clear();
          untouched = false;
        }
        if (text.size() < limit) {
          crt_.Write(static_cast<char>(ch));
          shown += static_cast<char>(ch);
          text += Upper(static_cast<char>(ch));
        }
      }
    }
  }

  // Step 4: until DOS makes the typed directory current. The source is then
  // that directory as DOS names it, so that a relative path names the same
  // files after the change.
  bool AskSourceDirectory() {
    const std::string offered = DefaultSource();
    for (;;) {
      const int row = crt_.WhereY();
      std::string text = offered;
      if (!EditSource(text)) return false;
      if (text.ends_with(':')) text += '\\';
      if (dos_.EnterDirectory(text) == pc::dos_error::kNone) break;
      ClearRowsUpTo(row);
      crt_.Write("Path not found!  Press any key...");
      if (!WaitForKey(pc_)) return false;
      crt_.GotoXY(1, crt_.WhereY());
      crt_.ClrEol();
    }
    crt_.WriteLn();
    state_.source_dir = dos_.CurrentDir();
    if (!state_.source_dir.ends_with('\\')) state_.source_dir += '\\';
    return true;
  }

  // Y or N, echoed with a line break; nothing when the user left.
  std::optional<bool> ReadYesNo() {
    for (;;) {
      const std::optional<pc::BiosKey> key = ReadKeyWithQuitTest(pc_);
      if (!key) return std::nullopt;
      if (IsYes(key->ch) || IsNo(key->ch)) {
        crt_.Write(static_cast<char>(key->ch));
        crt_.WriteLn();
        return IsYes(key->ch);
      }
    }
  }

  std::optional<char> ReadDriveLetter() {
    for (;;) {
      const std::optional<pc::BiosKey> key = ReadKeyWithQuitTest(pc_);
      if (!key) return std::nullopt;
      const char ch = static_cast<char>(key->ch);
      if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) return ch;
    }
  }

  void AskDriveAgain() {
    crt_.TextColor(kLightCyan);
    crt_.Write(ProgramNamed("Drive on which to install ", ":  "));
  }

  // Step 5.3: the notice, then the question again where it stood.
  void ReportInvalidDrive() {
    crt_.TextColor(kLightRed);
    crt_.WriteLn("This drive shows as INVALID!");
    crt_.Write("Please re-check your choice...");
    pc_.timer.Delay(kInvalidDriveWait);
    crt_.SetTextAttr(kBlack);
    ClearRowsUpTo(std::max(1, crt_.WhereY() - 2));
    AskDriveAgain();
  }

  // The file a manifest name leads to in the source directory: its name
  // there (the host file's own), or the DOS error of why there is none.
  struct SourceFile {
    int error;
    std::string name;
  };
  SourceFile FindSourceFile(std::string_view name) const {
    const pc::Dos::HostPath found = pc::FindProgram(dos_, state_.source_dir + std::string(name));
    return {found.error, found.error == pc::dos_error::kNone ? FileName(found.path) : ""};
  }

  // What the manifest's files in the source directory take together; a
  // missing one counts nothing (the copy reports it).
  std::uint64_t ManifestBytes() const {
    std::uint64_t total = 0;
    for (const std::string_view name : kInstallManifest) {
      const SourceFile file = FindSourceFile(name);
      pc::DirSearch search;
      if (file.error == pc::dos_error::kNone &&
          dos_.FindFirst(state_.source_dir + file.name, pc::dos_attr::kAnyFile, search) ==
              pc::dos_error::kNone) {
        total += search.found.size;
      }
    }
    return total;
  }

  // Step 5: the destination drive, until its free space is accepted. The
  // space needed is what the source's files really take, and never less
  // than 324,000 bytes.
  bool AskDestinationDrive() {
    needed_bytes_ = NeededBytes(ManifestBytes());
    crt_.WriteLn("Drive options found:  " + DriveOptions(state_.drive_count));
    crt_.Write(ProgramNamed("On which drive do you wish to install ", ":  "));
    for (;;) {
      const std::optional<char> typed = ReadDriveLetter();
      if (!typed) return false;
      crt_.Write(*typed);
      crt_.WriteLn();
      const char drive = Upper(*typed);
      std::uint64_t free_bytes = 0;
      if (dos_.DiskFree(drive - 'A' + 1, free_bytes) != pc::dos_error::kNone) {
        ReportInvalidDrive();
        continue;
      }
      crt_.ClrScr();
      crt_.Write(ProgramNamed("", " needs "));
      crt_.TextColor(kYellow);
      crt_.Write(std::to_string(needed_bytes_));
      crt_.TextColor(kLightCyan);
      crt_.WriteLn(" bytes of memory.");
      crt_.TextColor(kYellow);
      crt_.Write(std::to_string(free_bytes));
      crt_.TextColor(kLightCyan);
      crt_.WriteLn(FreeSpaceWords(free_bytes, needed_bytes_, drive));
      crt_.Write("Is this choice O.K. (Y/N)? ");
      const std::optional<bool> accepted = ReadYesNo();
      if (!accepted) return false;
      if (*accepted) {
        state_.drive_letter = drive;
        break;
      }
      crt_.SetTextAttr(kBlack);
      crt_.ClrScr();
      AskDriveAgain();
    }
    ClearWindow(crt_, 11, 6, 69, 16, kBlack);
    return true;
  }

  void DrawChoiceItems(int highlighted) {
    for (int item = 1; item <= static_cast<int>(kChoiceItems.size()); ++item) {
      const bool lit = item == highlighted;
      crt_.GotoXY(1, item);
      crt_.TextBackground(lit ? kBlack : kLightGrey);
      crt_.ClrEol();
      crt_.TextColor(kYellow);
      crt_.Write(kChoiceItems[item - 1].hot);
      crt_.TextColor(lit ? kLightCyan : kLightBlue);
      crt_.Write(kChoiceItems[item - 1].rest);
    }
  }

  // Step 6: the four-item menu, item 1 highlighted; nothing when the user
  // left at the QuitBox.
  std::optional<DirectoryChoice> AskDirectoryChoice() {
    ClearWindow(crt_, 11, 6, 69, 16, kBlack);
    ClearWindow(crt_, 20, 7, 60, 8, kHeading);
    crt_.WriteLn("Do you wish to:");
    ClearWindow(crt_, 18, 8, 62, 13, kGreyBox);
    ClearWindow(crt_, 20, 9, 60, 12, kGreyBox);
    int highlighted = 1;
    DrawChoiceItems(highlighted);
    for (;;) {
      const pc::BiosKey key = ReadWholeKey(pc_);
      if (key.ch == 0) {
        if (key.scan == pc::scan::Up && highlighted > 1) DrawChoiceItems(--highlighted);
        if (key.scan == pc::scan::Down && highlighted < 4) DrawChoiceItems(++highlighted);
        if (key.scan == pc::scan::AltQ && !QuitBox(pc_)) return std::nullopt;
        continue;
      }
      if (key.ch == pc::key_char::Enter) return static_cast<DirectoryChoice>(highlighted);
      for (int item = 1; item <= static_cast<int>(kChoiceItems.size()); ++item) {
        if (Upper(static_cast<char>(key.ch)) != kChoiceItems[item - 1].hot) continue;
        DrawChoiceItems(item);
        return static_cast<DirectoryChoice>(item);
      }
    }
  }

  // Choice 1's path editor: the path's own characters, letters upper-cased,
  // at most the field's 28. False for ESC.
  bool EditPath() {
    state_.typed_path.clear();
    for (;;) {
      const pc::BiosKey key = ReadWholeKey(pc_);
      const char ch = static_cast<char>(key.ch);
      if (key.ch == 0) continue;
      if (key.ch == pc::key_char::Enter) {
        crt_.WriteLn();
        return true;
      }
      if (key.ch == pc::key_char::Esc) return false;
      if (key.ch == pc::key_char::Backspace) {
        if (state_.typed_path.empty()) continue;
        StepBack();
        crt_.SetTextAttr(kGreenBar);
        crt_.ClrEol();
        crt_.TextColor(kLightCyan);
        state_.typed_path.pop_back();
        continue;
      }
      const bool path_char = ch == '-' || ch == '\\' || ch == '_' || (ch >= '0' && ch <= '9') ||
                             (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
      if (!path_char || state_.typed_path.size() >= kPathField) continue;
      crt_.Write(ch);
      state_.typed_path += Upper(ch);
    }
  }

  // One column left, to the end of the row above from the first column.
  void StepBack() {
    if (crt_.WhereX() > 1) {
      crt_.GotoXY(crt_.WhereX() - 1, crt_.WhereY());
    } else if (crt_.WhereY() > 1) {
      crt_.GotoXY(WindowWidth(), crt_.WhereY() - 1);
    }
  }

  // "O.K. (Y/N)?" and its answer.
  Confirmation Confirm() {
    for (;;) {
      crt_.Write("O.K. (Y/N)?");
      const pc::BiosKey key = ReadWholeKey(pc_);
      if (key.ch == 0 && key.scan == pc::scan::AltQ) {
        if (!QuitBox(pc_)) return Confirmation::Leave;
        crt_.GotoXY(1, crt_.WhereY());
        crt_.SetTextAttr(kGreenBar);
        crt_.ClrEol();
        continue;
      }
      if (key.ch == pc::key_char::Esc) return Confirmation::Back;
      if (IsYes(key.ch) || IsNo(key.ch)) {
        crt_.Write(static_cast<char>(key.ch));
        crt_.WriteLn();
        return IsYes(key.ch) ? Confirmation::Yes : Confirmation::Back;
      }
      return Confirmation::AskAgain;
    }
  }

  std::string DriveRoot() const { return std::string(1, state_.drive_letter) + ":"; }

  // The choice's question; false when ESC in the path editor sends back.
  bool AskChoiceQuestion(DirectoryChoice choice) {
    switch (choice) {
      case DirectoryChoice::Own: {
        crt_.Write("Enter Path to use:  \\");
        crt_.TextColor(kYellow);
        if (!EditPath()) return false;
        // Black, as on the green; on the black a failure leaves, cyan.
        crt_.TextColor((crt_.TextAttr() & 0x70) == 0 ? kCyan : kBlack);
        state_.destination = DriveRoot() + "\\" + ShortenPath(state_.typed_path);
        crt_.WriteLn("A directory will be installed as");
        crt_.WriteLn(state_.destination);
        return true;
      }
      case DirectoryChoice::Default:
        crt_.WriteLn("INSTALL will make the directory " + std::string(kDefaultDirectory) + ".");
        state_.destination = DriveRoot() + "\\" + std::string(kDefaultDirectory);
        return true;
      case DirectoryChoice::NoDirectory:
        crt_.WriteLn("Files will be copied directly to " + DriveRoot() + "\\");
        state_.destination = DriveRoot();
        return true;
      case DirectoryChoice::Quit:
        break;
    }
    return false;
  }

  // Step 7 for choices 1 to 3: the destination asked and confirmed, the
  // directory made unless it exists.
  Destination AskDestination(DirectoryChoice choice) {
    ClearWindow(crt_, 18, 14, 62, 18, kGreenBar);
    crt_.Window(20, 15, 60, 17);
    for (;;) {
      if (!AskChoiceQuestion(choice)) return Destination::Back;
      switch (Confirm()) {
        case Confirmation::Leave:
          return Destination::Leave;
        case Confirmation::Back:
          return Destination::Back;
        case Confirmation::AskAgain:
          continue;
        case Confirmation::Yes:
          break;
      }
      if (choice == DirectoryChoice::NoDirectory) return Destination::Settled;
      pc::DirSearch search;
      if (dos_.FindFirst(state_.destination, pc::dos_attr::kAnyFile, search) ==
          pc::dos_error::kNone) {
        crt_.WriteLn("Directory already exists...");
        return Destination::Settled;
      }
      if (dos_.MakeDir(state_.destination) == pc::dos_error::kNone) {
        crt_.WriteLn("Directory " + state_.destination + " installed.");
        return Destination::Settled;
      }
      crt_.WriteLn("Cannot make directory as " + state_.destination + "...");
      pc_.timer.Delay(kNoDirectoryWait);
      state_.typed_path.clear();
      crt_.SetTextAttr(kBlack);
      crt_.ClrScr();
      crt_.TextColor(kCyan);
    }
  }

  // Steps 6 and 7, until a destination is settled.
  bool ChooseDestination() {
    for (;;) {
      const std::optional<DirectoryChoice> choice = AskDirectoryChoice();
      if (!choice) return false;
      state_.choice = *choice;
      if (*choice == DirectoryChoice::Quit) {
        if (!QuitBox(pc_)) return false;
        continue;
      }
      switch (AskDestination(*choice)) {
        case Destination::Settled:
          return true;
        case Destination::Leave:
          return false;
        case Destination::Back:
          break;
      }
    }
  }

  // The copy's report of a failure; the copy goes on with the next file.
  bool Report(int code, std::string_view name) {
    crt_.WriteLn(CopyErrorMessage(code, name));
    return false;
  }

  // One manifest entry from the source directory to the destination. The
  // screen names it by its DOS name; on the host it is the file that name
  // leads to, and the copy keeps that file's name and its execute permission.
  bool CopyFile(std::string_view name) {
    const std::string source_name = state_.source_dir + std::string(name);
    const std::string destination_name = state_.destination + "\\" + std::string(name);
    const SourceFile found = FindSourceFile(name);
    if (found.error != pc::dos_error::kNone) return Report(found.error, source_name);
    const std::string& file = found.name;
    const std::string destination_path = state_.destination + "\\" + file;

    pc::DosFile source;
    if (const int code = source.Open(dos_, state_.source_dir + file, pc::DosFile::Mode::Read)) {
      return Report(code, source_name);
    }
    // A destination that is the source file itself is in place already; a
    // create would empty it.
    pc::DosFile existing;
    if (existing.Open(dos_, destination_path, pc::DosFile::Mode::Read) == pc::dos_error::kNone &&
        existing.SameFile(source)) {
      crt_.WriteLn(" Copying " + source_name + " to " + destination_name);
      return true;
    }
    static_cast<void>(existing.Close());  // only read
    pc::DosFile destination;
    if (const int code = destination.Create(dos_, destination_path)) {
      return Report(code, destination_name);
    }
    destination.TakeExecuteBits(source);
    crt_.WriteLn(" Copying " + source_name + " to " + destination_name);
    const pc::CopyResult copied = pc::CopyBlocks(source, destination, kCopyBlock);
    if (copied.error != pc::dos_error::kNone) {
      return Report(copied.error,
                    copied.side == pc::CopySide::Source ? source_name : destination_name);
    }
    if (const int code = source.Close()) return Report(code, source_name);
    if (const int code = destination.Close()) return Report(code, destination_name);
    return true;
  }

  // Step 8.
  void CopyManifest() {
    ClearWindow(crt_, 11, 6, 69, 16, kBlack);
    ClearWindow(crt_, 12, 6, 68, 17, kFrame);
    ClearWindow(crt_, 14, 7, 66, 16, kBlack);
    crt_.Window(15, 8, 65, 15);
    crt_.TextColor(kCyan);
    for (const std::string_view name : kInstallManifest) {
      if (!CopyFile(name)) state_.copy_failed = true;
    }
  }

  // Step 9.
  bool ShowEndScreen() {
    const bool failed = state_.copy_failed;
    crt_.Write(failed ? "            Press any key..." : "              Press any key...");
    if (!WaitForKey(pc_)) return false;
    crt_.SetTextAttr(kBlack);
    crt_.ClrScr();
    if (failed) {
      crt_.TextColor(kMagenta);
      crt_.WriteLn(ProgramNamed(" Because errors were found, ", " may be"));
      crt_.WriteLn(" improperly installed.  Please check your drives.");
      crt_.WriteLn(ProgramNamed(" The SOURCE drive must contain the "));
      crt_.WriteLn(" files, and the DESTINATION drive must have more");
      crt_.WriteLn(" than " + std::to_string(NeededKilobytes(needed_bytes_)) +
                   " KB of FREE memory.");
      crt_.WriteLn(" Once you have checked your system, you will need");
      crt_.WriteLn(" to run INSTALL again.");
    } else {
      crt_.TextColor(kCyan);
      crt_.WriteLn(ProgramNamed(" ", " should now be installed on your"));
      crt_.WriteLn(" system.  Good luck, and we hope you enjoy using");
      crt_.WriteLn(ProgramNamed(" "));
    }
    crt_.Write("              Press any key...");
    return WaitForKey(pc_);
  }

  pc::Pc& pc_;
  pc::Crt& crt_;
  pc::Dos& dos_;
  InstallState state_;
  std::uint64_t needed_bytes_ = kLeastNeededBytes;
};

}  // namespace

int RunInstall(pc::Pc& pc) {
  Installer installer(pc);
  const Installer::Start start = installer.StartUp();
  // N at the DOS version warning ends the run at once, restoring nothing.
  if (start == Installer::Start::Declined) return 0;
  if (start == Installer::Start::Go) installer.Run();
  installer.RestoreAndExit();
  return 0;
}

}  // namespace install
