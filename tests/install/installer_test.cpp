// INSTALL run headless: the distribution is a scratch directory on E:, the
// destination drive D: another one, and C: the whole file system, where the
// machine's own directory (the installer's) lies.
#include "installer/installer.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "installer/install_manifest.h"
#include "pc/headless/headless.h"

namespace {

namespace fs = std::filesystem;

// Binary, so that copies compare byte for byte. A file that cannot be opened reads as empty, so a
// caller has to check first that it exists.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Looks at the owner's bit only, follows links, and is false for a file that does not exist.
bool Executable(const fs::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && (st.st_mode & S_IXUSR) != 0;
}

// The host file a manifest name leads to in a distribution: lower case, the
// programs without their .EXE.
std::string HostName(std::string_view name) {
  std::string host(name);
  for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Tested after the lowering, so .EXE in the manifest matches: QUIDQT.EXE becomes quidqt,
  // README.TXT only readme.txt.
  if (host.ends_with(".exe")) host.resize(host.size() - 4);
  return host;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Gives each test its own distribution and destination below one scratch directory. Boot, Start,
// ToDrive and ToChoice each build on the one before and stop at a later question, so a test calls
// the one that ends where its own keys begin. SetUp makes only the files: there is no machine
// until one of these has run.
class Installer : public testing::Test {
 protected:
  void SetUp() override {
    // An array and not a pointer to a literal, because mkdtemp writes the chosen name over the Xs.
    char pattern[] = "/tmp/quidqt-install-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    scratch_ = pattern;
    source_ = scratch_ / "dist";
    target_ = scratch_ / "target";
    fs::create_directories(source_);
    fs::create_directories(target_);
    // Files of several 2,048-byte blocks and of none; the programs runnable.
    for (std::size_t i = 0; i < install::kInstallManifest.size(); ++i) {
      const std::string name = HostName(install::kInstallManifest[i]);
      std::ofstream(source_ / name, std::ios::binary)
          << std::string(i * 1500, static_cast<char>('a' + i)) << name;
      if (install::kInstallManifest[i].ends_with(".EXE")) {
        fs::permissions(source_ / name, fs::perms::owner_exec, fs::perm_options::add);
      }
    }
  }

  void TearDown() override {
    // The machine goes before the directories its drives stand on. Only the scratch directory is
    // removed, so a test may point source_ elsewhere without losing what is there.
    machine_.reset();
    std::error_code ec;
    fs::remove_all(scratch_, ec);
  }

  void Boot(const fs::path& distribution, pc::DosVersion version = {}) {
    // A second call in the same test replaces the machine, and with it the screen, the clock and
    // the current drive; the files on the host stay as they are.
    machine_ = std::make_unique<pc::Headless>(pc::HeadlessOptions{
        .version = version,
        .drives = {{'C', "/"}, {'D', target_.string()}, {'E', distribution.string()}}});
  }

  void Start(const fs::path& distribution) {
    Boot(distribution);
    machine_->Start(install::RunInstall);
  }

  // Past the welcome box and the introduction, the source typed.
  void ToDrive(const fs::path& distribution, const std::string& source = "E:") {
    // One x leaves the welcome box, the other the introduction. The first character of the source
    // then replaces the directory offered.
    Start(distribution);
    Keys("xx" + source + "{Enter}");
  }

  // The drive D: accepted: the four-item menu.
  void ToChoice(const fs::path& distribution) {
    ToDrive(distribution);
    // The d chooses the drive, the y accepts its free space.
    Keys("dy");
  }

  void Keys(const std::string& keys) { machine_->Keys(keys); }
  // The machine's own directory, the installer's, in DOS form on C:.
  std::string OwnDirectory() const {
    // C: is the host's root, so the host path needs only the drive in front and its slashes
    // turned: /a/b becomes C:\a\b. The case is kept; the source prompt shows it in capitals, hence
    // Upper in the tests of that prompt.
    std::string dir = "C:" + machine_->Directory();
    std::replace(dir.begin(), dir.end(), '/', '\\');
    return dir;
  }
  // Rows count from 1, so 0 means that the text was found nowhere.
  bool Shows(const std::string& text) const { return machine_->FindRow(text) != 0; }
  std::string Screen() const { return machine_->Screen(); }

  // Every manifest file in the directory, whole, by its host name, with the
  // programs still runnable.
  void ExpectInstalledIn(const fs::path& dir) {
    for (const std::string_view name : install::kInstallManifest) {
      const std::string host = HostName(name);
      // Without this a file missing on both sides would pass as two equal empty texts. A failure
      // leaves this helper only, and the calling test goes on.
      ASSERT_TRUE(fs::exists(dir / host)) << host;
      EXPECT_EQ(ReadFile(dir / host), ReadFile(source_ / host)) << host;
      // Works both ways: a program must have kept its execute bit, and a text must not have gained
      // one.
      EXPECT_EQ(Executable(dir / host), name.ends_with(".EXE")) << host;
    }
  }

  fs::path scratch_, source_, target_;
  // Null until Boot, which the other helpers rely on.
  std::unique_ptr<pc::Headless> machine_;
};

TEST_F(Installer, WelcomeScreenWithTheDateTheDriveAndTheDirectory) {
  Start(source_);
  const pc::Headless& m = *machine_;
  EXPECT_EQ(m.Text(31, 3, 18), "WELCOME TO INSTALL");
  EXPECT_EQ(m.Text(31, 18, 19), "Fri., Jun. 14, 1991");
  EXPECT_EQ(m.Text(25, 20, 31), "Current drive is:           C:\\");
  // The label is 28 characters wide and the path is cut to the 28 that follow it.
  EXPECT_EQ(m.Text(25, 21, 28 + 28), "Current directory path is:  " + OwnDirectory().substr(0, 28));
  EXPECT_EQ(m.Text(30, 23, 21), "Alt-Q to exit INSTALL");
  for (int col : {1, 40, 80}) {
    EXPECT_EQ(m.Attr(col, 1), 0x20) << col;  // the green bars
    EXPECT_EQ(m.Attr(col, 25), 0x20) << col;
  }
  EXPECT_EQ(m.Char(5, 2), 176);  // the light-shade backdrop
  EXPECT_EQ(m.Attr(5, 2), 0x07);
  EXPECT_EQ(m.Text(30, 9, 19), "INSTALL VERSION 1.0");
  EXPECT_EQ(m.Text(27, 10, 25), "INSTALLING:  QUIDQUOTIENT");
  EXPECT_EQ(m.Attr(40, 10), 0x79);  // light blue on light grey
  EXPECT_EQ(m.Attr(30, 9), 0x70);
  EXPECT_NE(m.FindRow("Brinvale Software Works"), 0);
}

TEST_F(Installer, GreetingByTheHourInTheBlueBox) {
  const struct {
    // Milliseconds to let pass before INSTALL starts. Times before 9:30 are reached on the next
    // day: 9:30 and 22:30 hours make 8:00.
    std::uint32_t afterStart;  // the headless clock starts at 9:30
    const char* greeting;
  } cases[] = {
      {(22 * 3600 + 30 * 60) * 1000u, "Good Morning..."},        // 8:00
      {(2 * 3600 + 29 * 60 + 59) * 1000u, "Good Morning..."},    // 11:59:59
      {(2 * 3600 + 30 * 60) * 1000u, "Good Afternoon..."},       // 12:00
      {(7 * 3600 + 29 * 60 + 59) * 1000u, "Good Afternoon..."},  // 16:59:59
      {(7 * 3600 + 30 * 60) * 1000u, "Good Evening..."},         // 17:00
  };
  for (const auto& c : cases) {
    // A new machine for each case puts the clock back to 9:30; otherwise the waits would add up.
    Boot(source_);
    machine_->Host().Sleep(c.afterStart);
    machine_->Start(install::RunInstall);
    Keys("x");
    const std::string greeting = c.greeting;
    // One column more than the greeting is read, to see that a blank follows it.
    EXPECT_EQ(machine_->Text(15, 8, static_cast<int>(greeting.size()) + 1), greeting + " ");
    EXPECT_EQ(machine_->Attr(15, 8), 0x1F);
    EXPECT_EQ(machine_->Text(15, 9, 41), "Install provides an easy way to load the ");
  }
}

TEST_F(Installer, OffersItsOwnDirectoryAndSaysWhenAPathIsNotFound) {
  Start(source_);
  Keys("xx");
  const std::string prompt = "Source drive is:  " + Upper(OwnDirectory());
  EXPECT_EQ(machine_->Text(14, 8, static_cast<int>(prompt.size())), prompt);
  EXPECT_EQ(machine_->CursorX(), 14 + 18);  // on the offered text's first character
  EXPECT_EQ(machine_->Attr(14, 8), 0x0B);

  // The message takes the place of the prompt, and the key after it brings back INSTALL's own
  // directory, not the path that was typed.
  Keys("e:\\nowhere{Enter}");
  EXPECT_EQ(machine_->Text(14, 8, 33), "Path not found!  Press any key...");
  Keys("x");
  EXPECT_EQ(machine_->Text(14, 8, static_cast<int>(prompt.size())), prompt);
  EXPECT_FALSE(Shows("Path not found!"));
}

// The offered source: Backspace shortens it and typing goes on after it; the
// first character typed instead replaces it. Typed letters show as typed.
TEST_F(Installer, TheOfferedSourceIsShortenedByBackspaceOrReplacedByTyping) {
  Start(source_);
  Keys("xx");
  const std::string own = Upper(OwnDirectory());
  const int field = 14 + 18;
  Keys("{Bksp}");
  EXPECT_EQ(machine_->Text(field, 8, static_cast<int>(own.size())),
            own.substr(0, own.size() - 1) + " ");
  EXPECT_EQ(machine_->CursorX(), field + static_cast<int>(own.size()) - 1);
  // In lower case, where the offer is in capitals, so that the field shows whether a typed letter
  // is left as it was.
  const char last = static_cast<char>(std::tolower(static_cast<unsigned char>(own.back())));
  Keys(std::string(1, last));
  EXPECT_EQ(machine_->Text(field, 8, static_cast<int>(own.size())),
            own.substr(0, own.size() - 1) + last);
  Keys("{Esc}{F1}{Enter}");  // Esc and extended keys do nothing here
  EXPECT_TRUE(Shows("Drive options found:")) << Screen();
  EXPECT_EQ(machine_->Text(field, 8, static_cast<int>(own.size())),
            own.substr(0, own.size() - 1) + last)
      << "still as typed";

  Start(source_);
  Keys("xxe");
  // The prompt's 18 columns, the e and 22 blanks make 41: the offer must be wiped and not just
  // overwritten at its first character.
  EXPECT_EQ(machine_->Text(14, 8, 41), "Source drive is:  e" + std::string(22, ' '));
  EXPECT_EQ(machine_->CursorX(), field + 1);
  // Two Backspaces empty the field of "e:" and the third finds nothing to take. The empty field
  // does not bring the offer back, so E: stands alone.
  Keys(":{Bksp}{Bksp}{Bksp}E:");
  EXPECT_EQ(machine_->Text(14, 8, 41), "Source drive is:  E:" + std::string(21, ' '));
  Keys("{Enter}");
  EXPECT_TRUE(Shows("Drive options found:")) << Screen();
}

TEST_F(Installer, ListsTheDrivesAndRefusesOneWithoutADisk) {
  ToDrive(source_);
  // A and B are listed though this machine has no such drives: the list runs on to the last
  // letter, E.
  EXPECT_TRUE(Shows("Drive options found:  [A] [B] [C] [D] [E] ")) << Screen();
  const std::uint64_t before = machine_->Clock();
  Keys("a");
  // The refusal stays up for at least 2.5 seconds of the machine's own clock, and is gone again
  // before the next question is looked at.
  EXPECT_GE(machine_->Clock() - before, 2500u);
  EXPECT_FALSE(Shows("INVALID")) << Screen();
  EXPECT_TRUE(Shows("Drive on which to install QUIDQUOTIENT:  ")) << Screen();
  Keys("d");
  EXPECT_TRUE(Shows("QUIDQUOTIENT needs 324000 bytes of memory.")) << Screen();
  EXPECT_TRUE(Shows(" free bytes on [D] appear to be enough:  ")) << Screen();
  EXPECT_TRUE(Shows("Is this choice O.K. (Y/N)? ")) << Screen();
  // A no wipes the figures as well and asks for the drive again; its letter is taken in either
  // case.
  Keys("n");
  EXPECT_FALSE(Shows("needs 324000")) << Screen();
  EXPECT_EQ(machine_->Text(14, 8, 41), "Drive on which to install QUIDQUOTIENT:  ");
  Keys("D");
  EXPECT_TRUE(Shows(" free bytes on [D] appear")) << Screen();
}

// Files that take more than 324,000 bytes are what the drive must hold; the
// end screen after a failure names that figure too. A missing file counts
// nothing.
TEST_F(Installer, TheSpaceNeededIsWhatTheFilesReallyTake) {
  // Larger than 324,000 bytes by itself, so the sum of the files decides and not the minimum.
  std::ofstream(source_ / "quidqt", std::ios::binary) << std::string(400000, 'q');
  fs::remove(source_ / "rates.txt");
  std::uint64_t total = 0;
  // Adds up the sizes on the host after the removal, so the missing file is not in the expected
  // figure.
  for (const auto& file : fs::directory_iterator(source_)) total += file.file_size();
  ASSERT_GT(total, 400000u);
  ToDrive(source_);
  Keys("d");
  EXPECT_TRUE(Shows("QUIDQUOTIENT needs " + std::to_string(total) + " bytes of memory."))
      << Screen();
  Keys("yhy");
  EXPECT_TRUE(Shows(" File E:\\RATES.TXT not found!")) << Screen();
  Keys("x");
  // Rounded up to whole thousands, so the figure never falls short of the need: 540,001 bytes
  // would give 541.
  const std::string kilobytes = std::to_string((total + 999) / 1000);
  EXPECT_TRUE(Shows(" than " + kilobytes + " KB of FREE memory.")) << Screen();
}

TEST_F(Installer, HaveInstallCreateQuidqtCopiesEveryFile) {
  ToChoice(source_);
  EXPECT_EQ(machine_->Text(20, 7, 15), "Do you wish to:");
  EXPECT_EQ(machine_->Text(20, 10, 38), "Have INSTALL create directory \"QUIDQT\"");
  Keys("h");
  EXPECT_EQ(machine_->Text(20, 15, 39), "INSTALL will make the directory QUIDQT.");
  EXPECT_EQ(machine_->Text(20, 16, 11), "O.K. (Y/N)?");
  Keys("y");
  ExpectInstalledIn(target_ / "QUIDQT");
  // The last file of the list, so its line is still in view when the copying ends.
  EXPECT_TRUE(Shows(" Copying E:\\WITHDRAW.TXT to D:\\QUIDQT\\WITHDRAW.TXT")) << Screen();
  EXPECT_TRUE(Shows("              Press any key...")) << Screen();
  Keys("x");
  EXPECT_TRUE(Shows(" QUIDQUOTIENT should now be installed on your")) << Screen();
  EXPECT_EQ(machine_->Attr(15, 8), 0x03);
  Keys("x");
  EXPECT_TRUE(machine_->Finished());
  EXPECT_EQ(machine_->ExitCode(), 0);
  // The drive is given back; the directory stays the source's.
  EXPECT_EQ(machine_->Machine().dos.CurrentDrive(), 'C');
  // "E:." is the current directory of E:, which here must still be the root of the distribution.
  EXPECT_EQ(machine_->Machine().dos.ToHost("E:.").path, source_.string());
}

TEST_F(Installer, AnExistingDirectoryIsUsedAsItIs) {
  fs::create_directories(target_ / "QUIDQT");
  // A name outside the manifest, so nothing in the installation may touch it.
  std::ofstream(target_ / "QUIDQT" / "LOAN.DAT") << "a ledger";
  ToChoice(source_);
  Keys("{Down}{Enter}y");
  ExpectInstalledIn(target_ / "QUIDQT");
  EXPECT_EQ(ReadFile(target_ / "QUIDQT" / "LOAN.DAT"), "a ledger");
}

TEST_F(Installer, OwnDirectoryShortenedAndAskedAgainWhenItCannotBeMade) {
  ToChoice(source_);
  Keys("c");
  EXPECT_EQ(machine_->Text(20, 15, 21), "Enter Path to use:  \\");
  // The prompt already ends in the root's backslash, so the path is typed without one. The first
  // part is cut to its first eight letters, MYVERYLO.
  Keys("myverylongname\\SUB{Enter}");
  EXPECT_TRUE(Shows("A directory will be installed as")) << Screen();
  EXPECT_TRUE(Shows("D:\\MYVERYLO\\SUB ")) << Screen();
  // D:\MYVERYLO does not exist, and only one directory is made.
  const std::uint64_t before = machine_->Clock();
  Keys("y");
  // The failure is held for at least 2 seconds, then the path is asked for again, not the four
  // items.
  EXPECT_GE(machine_->Clock() - before, 2000u);
  EXPECT_FALSE(fs::exists(target_ / "MYVERYLO"));
  EXPECT_EQ(machine_->Text(20, 15, 21), "Enter Path to use:  \\") << Screen();
  EXPECT_EQ(machine_->Attr(20, 15), 0x03);
  Keys("myverylongname{Enter}");
  EXPECT_TRUE(Shows("D:\\MYVERYLO ")) << Screen();
  // The low four bits are the foreground, and 0 would be black on black.
  EXPECT_NE(machine_->Attr(20, 16) & 0x0F, 0);  // readable on the black window
  Keys("y");
  ExpectInstalledIn(target_ / "MYVERYLO");
}

TEST_F(Installer, ThePathEditorHoldsTwentyEightCharacters) {
  ToChoice(source_);
  // After the c that picks the item, 35 characters are typed. The first 28 end in ABCD and the
  // other seven are dropped. Backspace then takes the 28th, and the D fills its place again.
  Keys("cABCDEFG\\ABCDEFG\\ABCDEFG\\ABCDEFG\\ABC{Bksp}D{Enter}");
  EXPECT_TRUE(Shows("D:\\ABCDEFG\\ABCDEFG\\ABCDEFG\\ABCD ")) << Screen();
}

// Backspace takes the last character back, across the end of a row, clears
// to the row's end in the green and goes on in light cyan. Esc goes back to
// the four items.
TEST_F(Installer, ThePathEditorTakesBackAcrossTheRowEndAndEscGoesBack) {
  ToChoice(source_);
  Keys("cab{Bksp}");
  EXPECT_EQ(machine_->Text(20, 15, 23), "Enter Path to use:  \\a ");
  EXPECT_EQ(machine_->CursorX(), 42);
  EXPECT_EQ(machine_->Attr(41, 15), 0x2E);  // typed in yellow
  EXPECT_EQ(machine_->Attr(42, 15), 0x20);
  Keys("z");
  EXPECT_EQ(machine_->Attr(42, 15), 0x2B);  // then light cyan
  // The first two empty the path of "az"; the third must leave the prompt's backslash alone. The
  // path starts in column 41, so 20 of the q's fill the row to column 60 and the 21st goes to
  // column 20 of the next row.
  Keys("{Bksp}{Bksp}{Bksp}" + std::string(21, 'q'));
  EXPECT_EQ(machine_->Text(41, 15, 20), std::string(20, 'q'));
  EXPECT_EQ(machine_->Text(20, 16, 2), "q ");
  // The first clears the q on row 16, the second crosses back and clears column 60 of row 15.
  Keys("{Bksp}{Bksp}");
  EXPECT_EQ(machine_->Text(41, 15, 20), std::string(19, 'q') + " ");
  EXPECT_EQ(machine_->Text(20, 16, 1), " ");
  EXPECT_EQ(machine_->CursorX(), 60);
  EXPECT_EQ(machine_->CursorY(), 15);
  Keys("{Esc}");
  EXPECT_EQ(machine_->Text(20, 7, 15), "Do you wish to:");
  EXPECT_EQ(machine_->Attr(21, 9), 0x0B);  // item 1 lit
  Keys("c");
  EXPECT_EQ(machine_->Text(20, 15, 22), "Enter Path to use:  \\ ") << "the path starts empty";
  // An empty path is accepted and means the root of the drive.
  Keys("{Enter}");
  EXPECT_TRUE(Shows("D:\\ ")) << Screen();
}

TEST_F(Installer, UseNoDirectoryCopiesToTheDrivesRoot) {
  ToChoice(source_);
  Keys("u");
  EXPECT_EQ(machine_->Text(20, 15, 36), "Files will be copied directly to D:\\");
  Keys("y");
  ExpectInstalledIn(target_);
  // Counts the entries in the root: the 15 files and nothing else, so no directory was made on the
  // way.
  EXPECT_EQ(std::distance(fs::directory_iterator(target_), fs::directory_iterator()), 15);
}

TEST_F(Installer, NoAtTheConfirmationGoesBackWithItemOneHighlighted) {
  ToChoice(source_);
  EXPECT_EQ(machine_->Attr(21, 9), 0x0B);  // item 1 lit: light cyan on black
  EXPECT_EQ(machine_->Attr(21, 10), 0x79);
  // From item 1 to 2, to 3 and back to 2. Column 21 is read for the bar, as column 20 holds the
  // hot letter in a colour of its own.
  Keys("{Down}{Down}{Up}");
  EXPECT_EQ(machine_->Attr(21, 9), 0x79);
  EXPECT_EQ(machine_->Attr(21, 10), 0x0B);
  EXPECT_EQ(machine_->Attr(20, 10), 0x0E);  // the hot letter, yellow
  // Says no from item 2, so that item 1 being lit again shows a reset and not just a bar left
  // where it was.
  Keys("{Enter}n");
  EXPECT_EQ(machine_->Attr(21, 9), 0x0B);
  EXPECT_EQ(machine_->Attr(21, 10), 0x79);
  EXPECT_FALSE(Shows("INSTALL will make")) << Screen();
  EXPECT_FALSE(fs::exists(target_ / "QUIDQT"));
}

TEST_F(Installer, AMissingFileIsReportedTheRestCopiedAndTheEndSaysSo) {
  fs::remove(source_ / "rates.txt");
  ToChoice(source_);
  Keys("hy");
  EXPECT_TRUE(Shows(" File E:\\RATES.TXT not found!")) << Screen();
  for (const std::string_view name : install::kInstallManifest) {
    // A missing file must not stop the files that come after it, nor leave an empty one under its
    // own name.
    EXPECT_EQ(fs::exists(target_ / "QUIDQT" / HostName(name)), name != "RATES.TXT") << name;
  }
  EXPECT_TRUE(Shows("            Press any key...")) << Screen();
  Keys("x");
  const char* lines[] = {
      " Because errors were found, QUIDQUOTIENT may be",
      " improperly installed.  Please check your drives.",
      " The SOURCE drive must contain the QUIDQUOTIENT",
      " files, and the DESTINATION drive must have more",
      " than 324 KB of FREE memory.",
      " Once you have checked your system, you will need",
      " to run INSTALL again.",
      "              Press any key...",
  };
  for (int i = 0; i < 8; ++i) {
    // Compared row by row from row 8, leading blanks included. The 324 KB is the 324,000-byte
    // minimum, as the files left take less.
    EXPECT_EQ(machine_->Text(15, 8 + i, static_cast<int>(std::string(lines[i]).size())), lines[i]);
  }
  EXPECT_EQ(machine_->Attr(16, 8), 0x05);
}

TEST_F(Installer, ACopyOntoItselfLeavesTheFileWhole) {
  ToDrive(source_);
  // The e and y take drive E:, the u and y its root, so each file's source and destination are the
  // same.
  Keys("eyuy");  // E:, the distribution itself, with no directory
  for (const std::string_view name : install::kInstallManifest) {
    const std::string host = HostName(name);
    // The name stands only at the very end of the contents, so a file emptied or cut short by the
    // copy would no longer hold it.
    EXPECT_NE(ReadFile(source_ / host).find(host), std::string::npos) << host;
  }
  Keys("x");
  EXPECT_TRUE(Shows("should now be installed")) << Screen();
}

// A destination that is a link is replaced by the copy; the file it led to
// is never written.
TEST_F(Installer, ALinkAtTheDestinationIsReplacedNeverWrittenThrough) {
  fs::create_directories(target_ / "QUIDQT");
  // Outside the destination, reached only through the link.
  std::ofstream(scratch_ / "victim") << "someone's file";
  fs::create_symlink(scratch_ / "victim", target_ / "QUIDQT" / "readme.txt");
  ToChoice(source_);
  Keys("{Down}{Enter}y");
  ExpectInstalledIn(target_ / "QUIDQT");
  // Reading follows links, so equal contents alone would not show whether the link was replaced or
  // written through.
  EXPECT_FALSE(fs::is_symlink(target_ / "QUIDQT" / "readme.txt"));
  EXPECT_EQ(ReadFile(scratch_ / "victim"), "someone's file");
  Keys("x");
  EXPECT_TRUE(Shows("should now be installed")) << Screen();
}

TEST_F(Installer, AltQThenYesGoesOnWithTheScreenAsItWas) {
  Start(source_);
  const std::string before = Screen();
  // Screen gives the characters only, so the colours of the 25 by 80 cells are kept apart, row by
  // row, and compared in that order below.
  std::vector<std::uint8_t> attrs;
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) attrs.push_back(machine_->Attr(col, row));
  }
  const int x = machine_->CursorX(), y = machine_->CursorY();
  Keys("{Alt-Q}");
  EXPECT_EQ(machine_->Text(20, 9, 24), "                WARNING:");
  EXPECT_EQ(machine_->Text(20, 10, 39), "QUIDQUOTIENT is not properly installed.");
  EXPECT_EQ(machine_->Text(20, 11, 35), "    Do you wish to continue(Y/N):  ");
  EXPECT_EQ(machine_->Text(18, 8, 46), "\xDA" + std::string(44, '\xC4') + "\xBF");
  EXPECT_EQ(machine_->Text(18, 12, 46), "\xC0" + std::string(44, '\xC4') + "\xD9");
  EXPECT_EQ(machine_->Attr(20, 9), 0x75);
  // The rest of the screen goes black behind the box, so going on has to bring back all of it, the
  // cursor too.
  EXPECT_EQ(machine_->Attr(1, 1), 0x00);
  Keys("x{F1}");  // only Y or N answers
  EXPECT_TRUE(Shows("Do you wish to continue(Y/N):")) << Screen();
  Keys("y");
  EXPECT_EQ(Screen(), before);
  std::size_t i = 0;
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col)
      ASSERT_EQ(machine_->Attr(col, row), attrs[i++]) << col << "," << row;
  }
  EXPECT_EQ(machine_->CursorX(), x);
  EXPECT_EQ(machine_->CursorY(), y);
  Keys("x");
  EXPECT_TRUE(Shows("Install provides an easy way")) << Screen();

  // At the confirmation: the question again on its row, cleared.
  Keys("xE:{Enter}dyh{Alt-Q}y");
  EXPECT_EQ(machine_->Text(20, 16, 41), "O.K. (Y/N)?" + std::string(30, ' '));
  EXPECT_EQ(machine_->Attr(30, 16), 0x20);
  Keys("y");
  ExpectInstalledIn(target_ / "QUIDQT");
}

TEST_F(Installer, AltQThenNoGivesTheUsersScreenBack) {
  Boot(source_);
  pc::VideoMemory& video = machine_->Machine().video;
  const std::string prompt = "ann@home:~$ ";
  for (std::size_t i = 0; i < prompt.size(); ++i)
    video.Put(static_cast<int>(i), 2, prompt[i], 0x07);
  // The video memory counts columns and rows from 0, the reading functions from 1: the cursor at
  // 12,2 is read back below as 13,3. This has to be on the screen before INSTALL starts, for it to
  // be there to give back.
  video.SetCursor(12, 2);
  machine_->Start(install::RunInstall);
  Keys("xxE:{Enter}{Alt-Q}");
  EXPECT_TRUE(Shows("is not properly installed.")) << Screen();
  Keys("n");
  EXPECT_TRUE(machine_->Finished());
  // Giving up at the warning is a normal end, with exit code 0.
  EXPECT_EQ(machine_->ExitCode(), 0);
  EXPECT_EQ(machine_->Text(1, 3, 12), prompt);
  EXPECT_EQ(machine_->Row(1), std::string(80, ' '));
  EXPECT_EQ(machine_->CursorX(), 13);
  EXPECT_EQ(machine_->CursorY(), 3);
  EXPECT_EQ(machine_->Machine().video.Mode(), pc::kColourTextMode);
  EXPECT_EQ(machine_->Machine().dos.CurrentDrive(), 'C');
  EXPECT_TRUE(fs::is_empty(target_));
}

TEST_F(Installer, BeforeDos3ItWarnsAndNEndsAtOnce) {
  Boot(source_, {2, 11});
  machine_->Start(install::RunInstall);
  EXPECT_EQ(machine_->Text(1, 1, 36), "                            WARNING!");
  EXPECT_EQ(machine_->Text(1, 2, 64),
            "     The program QUIDQUOTIENT requires DOS version 3.0 or newer.");
  EXPECT_EQ(machine_->Text(1, 4, 34), "     It has detected version 2.11.");
  EXPECT_EQ(machine_->Text(1, 5, 59),
            "     Do you wish to attempt to install QUIDQUOTIENT(Y/N):  ");
  Keys("n");
  EXPECT_TRUE(machine_->Finished());
  EXPECT_EQ(machine_->Text(1, 1, 36), "                            WARNING!");  // nothing restored

  // A machine of its own for the yes, since the first run has ended. The second warning needs a
  // key before the welcome screen comes.
  Boot(source_, {2, 11});
  machine_->Start(install::RunInstall);
  Keys("y");
  EXPECT_TRUE(Shows("     QUIDQUOTIENT and/or INSTALL may crash!!!      Press any key..."))
      << Screen();
  Keys("x");
  EXPECT_TRUE(Shows("WELCOME TO INSTALL")) << Screen();
}

TEST_F(Installer, TheBuiltDistributionInstallsWithoutAnError) {
  // ToChoice puts E: on the built distribution, and ExpectInstalledIn compares with source_, so
  // both must name the same directory. The files SetUp made are not used here.
  source_ = QUIDQT_DIST_DIR;
  ToChoice(source_);
  Keys("hy");
  EXPECT_FALSE(Shows("not found")) << Screen();
  ExpectInstalledIn(target_ / "QUIDQT");
  Keys("x");
  EXPECT_TRUE(Shows(" QUIDQUOTIENT should now be installed on your")) << Screen();
}

}  // namespace
