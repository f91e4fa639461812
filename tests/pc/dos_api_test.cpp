/*
 * Checks the DOS layer's path, drive, directory search and file calls against real files of the
 * host. The tests on DosPaths set up files with the standard library or POSIX calls below the
 * headless machine's directory, reach them by DOS names, then look at the host side again or at
 * the DOS code returned. Setup and calls share one current drive and directory per machine, so the
 * order of statements within a test matters. The small helpers list a DOS search, read a host file
 * back and turn text into bytes to write.
 */
#include "pc/machine/dos_api.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "pc/headless/headless.h"

namespace {

namespace fs = std::filesystem;

using DriveMap = std::map<char, std::string>;

TEST(DriveMap, ParsesEntriesAndFallsBackToTheRoot) {
  // The letters come out in capitals and a closing slash is dropped, though the root itself stays
  // "/".
  EXPECT_EQ(pc::ParseDriveMap("c=/;D=/home/ann/"), (DriveMap{{'C', "/"}, {'D', "/home/ann"}}));
  // "junk" has no "=" and "relative" is no absolute path, so neither makes a drive; with the map
  // left empty, C: falls back to the root.
  EXPECT_EQ(pc::ParseDriveMap("junk;E=relative"), (DriveMap{{'C', "/"}}));
  EXPECT_EQ(pc::ParseDriveMap(""), (DriveMap{{'C', "/"}}));
  // A second argument takes the place of that fallback when the text gives no drives.
  EXPECT_EQ(pc::ParseDriveMap("", {{'C', "/home/ann"}, {'D', "/"}}),
            (DriveMap{{'C', "/home/ann"}, {'D', "/"}}));
}

TEST(DriveMap, DefaultIsHomeOnCAndTheRootOnD) {
  // D: is added only where it would differ from C:. A home of "/" gives C: alone, as do an empty
  // and a relative home, while "/home/ann//" first loses both slashes.
  const struct {
    std::string home;
    DriveMap drives;
  } cases[] = {
      {"/home/ann", {{'C', "/home/ann"}, {'D', "/"}}},
      {"/home/ann//", {{'C', "/home/ann"}, {'D', "/"}}},
      {"", {{'C', "/"}}},
      {"relative", {{'C', "/"}}},
      {"/", {{'C', "/"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(pc::DefaultDriveMap(c.home), c.drives) << c.home;
}

struct DosPaths : ::testing::Test {
  pc::Headless machine{{.drives = {{'C', "/"}, {'E', "/tmp"}}}};
  pc::Dos& dos = machine.Machine().dos;
  std::string dir = machine.Directory();
};

TEST_F(DosPaths, DosAndHostFormsMapBothWays) {
  fs::create_directory(dir + "/Loans");
  std::ofstream(dir + "/Loans/Car.dat") << "x";
  const std::string dosDir = dos.ToDos(dir);
  EXPECT_EQ(dosDir.substr(0, 3), "E:\\");  // the longest root wins
  EXPECT_EQ(dos.CurrentDir(), dosDir);
  // Components are found without regard to case; "/" separates too.
  EXPECT_EQ(dos.ToHost(dosDir + "\\LOANS\\car.DAT").path, dir + "/Loans/Car.dat");
  // Without a drive or a leading separator the name is taken from the current directory, which
  // starts out as dir.
  EXPECT_EQ(dos.ToHost("loans/CAR.dat").path, dir + "/Loans/Car.dat");
  EXPECT_EQ(dos.ToHost("Loans\\..\\.\\NEW.DAT").path,
            dir + "/NEW.DAT");  // a new name keeps its case
  // An unmapped letter is judged by its place: B: lies below the last drive, E:, and is only not
  // ready, while F: lies beyond it and does not exist.
  EXPECT_EQ(dos.ToHost("B:\\X").error, pc::dos_error::kDriveNotReady);
  EXPECT_EQ(dos.ToHost("F:\\X").error, pc::dos_error::kInvalidDrive);
  EXPECT_EQ(dos.ToDos("/usr/bin"), "C:\\usr\\bin");
}

TEST_F(DosPaths, ChangingDirectoryAndDrive) {
  fs::create_directory(dir + "/Sub");
  EXPECT_EQ(dos.ChangeDir("sub"), pc::dos_error::kNone);
  EXPECT_EQ(dos.CurrentDir(), dos.ToDos(dir) + "\\Sub");
  // The failed change must leave the current directory alone; the last check of this test, which
  // finds E: still in Sub, depends on it.
  EXPECT_EQ(dos.ChangeDir("nowhere"), pc::dos_error::kPathNotFound);
  EXPECT_EQ(dos.ChangeDrive('a'), pc::dos_error::kDriveNotReady);
  EXPECT_EQ(dos.ChangeDrive('c'), pc::dos_error::kNone);
  // Each drive has its own current directory. C: has not been moved yet, so it stands at its root
  // while E: remembers Sub.
  EXPECT_EQ(dos.CurrentDir(), "C:\\");
  EXPECT_EQ(dos.LastDrive(), 'E');
  // A directory of C: that another drive also reaches stays a directory of C:.
  EXPECT_EQ(dos.ChangeDir("\\TMP"), pc::dos_error::kNone);
  EXPECT_EQ(dos.CurrentDir(), "C:\\tmp");
  EXPECT_EQ(dos.ChangeDrive('e'), pc::dos_error::kNone);
  EXPECT_EQ(dos.CurrentDir(), dos.ToDos(dir) + "\\Sub");
}

TEST_F(DosPaths, FileErrorsAreDosCodes) {
  pc::DosFile file;
  EXPECT_EQ(file.Open(dos, "MISSING.CFG", pc::DosFile::Mode::ReadWrite),
            pc::dos_error::kFileNotFound);
  // A missing directory on the way gives another code than a missing last component, so a caller
  // can tell the two apart.
  EXPECT_EQ(file.Open(dos, "NODIR\\X.CFG", pc::DosFile::Mode::ReadWrite),
            pc::dos_error::kPathNotFound);
  EXPECT_EQ(file.Create(dos, "NODIR\\X.CFG"), pc::dos_error::kPathNotFound);
  EXPECT_EQ(file.Open(dos, ".", pc::DosFile::Mode::Read), pc::dos_error::kAccessDenied);
  ASSERT_EQ(::mkfifo((dir + "/PIPE.CFG").c_str(), 0644), 0);  // no file: a read would wait forever
  EXPECT_EQ(file.Open(dos, "PIPE.CFG", pc::DosFile::Mode::ReadWrite), pc::dos_error::kAccessDenied);
  EXPECT_EQ(file.Create(dos, "PIPE.CFG"), pc::dos_error::kAccessDenied);

  std::ofstream(dir + "/RO.CFG") << "12";
  fs::permissions(dir + "/RO.CFG", fs::perms::owner_read);
  EXPECT_EQ(file.Open(dos, "ro.cfg", pc::DosFile::Mode::ReadWrite), pc::dos_error::kAccessDenied);
  EXPECT_EQ(file.Create(dos, "RO.CFG"), pc::dos_error::kAccessDenied);
  ASSERT_EQ(file.Open(dos, "RO.CFG", pc::DosFile::Mode::Read), pc::dos_error::kNone);
  std::array<std::uint8_t, 8> buffer{};
  std::size_t got = 0;
  // A short read is no error: 8 bytes are asked for, the file has 2, and only the count tells.
  EXPECT_EQ(file.Read(buffer, got), pc::dos_error::kNone);
  EXPECT_EQ(got, 2u);
}

TEST_F(DosPaths, DrivesCountedByTheRemovableMediaQuery) {
  EXPECT_EQ(pc::CountDrives(dos), 5);  // A: to E:
  bool removable = false;
  // Drives are numbered from 1 for A: here, so 3 is C: and 6 is F:, the first number past the last
  // drive.
  EXPECT_EQ(dos.RemovableMedia(1, removable), pc::dos_error::kNone);
  EXPECT_TRUE(removable);  // A: holds no medium
  EXPECT_EQ(dos.RemovableMedia(3, removable), pc::dos_error::kNone);
  EXPECT_FALSE(removable);
  EXPECT_EQ(dos.RemovableMedia(6, removable), pc::dos_error::kInvalidDrive);

  std::uint64_t free = 0;
  // Number 0 stands for the current drive, E: in this test; 2 is B:.
  EXPECT_EQ(dos.DiskFree(0, free), pc::dos_error::kNone);
  EXPECT_GT(free, 0u);
  EXPECT_EQ(dos.DiskFree(2, free), pc::dos_error::kDriveNotReady);
  EXPECT_EQ(dos.DiskFree(6, free), pc::dos_error::kInvalidDrive);
}

TEST_F(DosPaths, EnteringADirectoryChangesTheDriveItNames) {
  EXPECT_EQ(dos.EnterDirectory(""), pc::dos_error::kPathNotFound);
  EXPECT_EQ(dos.EnterDirectory("A:\\"), pc::dos_error::kDriveNotReady);
  EXPECT_EQ(dos.EnterDirectory("C:\\usr"), pc::dos_error::kNone);
  EXPECT_EQ(dos.CurrentDir(), "C:\\usr");
  EXPECT_EQ(dos.EnterDirectory("E:"), pc::dos_error::kNone);  // E:'s own current directory
  EXPECT_EQ(dos.CurrentDir(), dos.ToDos(dir));
  // One step up reaches the drive's root because the machine's directory lies directly in /tmp.
  EXPECT_EQ(dos.EnterDirectory(".."), pc::dos_error::kNone);
  EXPECT_EQ(dos.CurrentDir(), "E:\\");
}

// Collects the names in the order the search gives them, so comparing the lists checks the order
// too. The loop stops at whatever code is not kNone, so a failed search and one without matches
// both give an empty list; tests that care must look at the code itself.
std::vector<std::string> Names(const pc::Dos& dos, std::string_view pattern, std::uint8_t attr) {
  std::vector<std::string> names;
  pc::DirSearch search;
  for (int code = dos.FindFirst(pattern, attr, search); code == pc::dos_error::kNone;
       code = dos.FindNext(search)) {
    names.push_back(search.found.name);
  }
  return names;
}

TEST_F(DosPaths, FindFirstAndNextWithAttributes) {
  std::ofstream(dir + "/Loan.dat") << "12345";
  std::ofstream(dir + "/RO.DAT") << "1";
  fs::permissions(dir + "/RO.DAT", fs::perms::owner_read);
  std::ofstream(dir + "/.secret") << "x";
  fs::create_directory(dir + "/Sub");
  fs::create_directory(dir + "/.git");
  ASSERT_EQ(::mkfifo((dir + "/pipe").c_str(), 0644), 0);
  using pc::dos_attr::kDirectory, pc::dos_attr::kHidden, pc::dos_attr::kSystem;
  // The attribute bits add to the ordinary files instead of narrowing the list. ".git" is both
  // hidden and a directory, so it is missing from the kDirectory row and from the kHidden row, and
  // appears once kAnyFile asks for both. Names sort by byte value, which puts "pipe" after "Sub".
  const struct {
    std::string pattern;
    std::uint8_t attr;
    std::vector<std::string> names;
  } cases[] = {
      {"*.*", 0, {"Loan.dat", "RO.DAT"}},
      {"*.*", kDirectory, {".", "..", "Loan.dat", "RO.DAT", "Sub"}},
      {"*.*", kHidden, {".secret", "Loan.dat", "RO.DAT"}},
      {"*.*",
       pc::dos_attr::kAnyFile,
       {".", "..", ".git", ".secret", "Loan.dat", "RO.DAT", "Sub", "pipe"}},
      {"*.DAT", 0, {"Loan.dat", "RO.DAT"}},
      {"?oan.*", 0, {"Loan.dat"}},
      {"loan.DAT", 0, {"Loan.dat"}},
      {"E:\\*.*", kSystem, {}},  // a drive's root has no "." and ".."
      {"*.XYZ", 0, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> names = Names(dos, c.pattern, c.attr);
    if (c.pattern.starts_with("E:")) {
      // /tmp holds whatever else the machine has; only the dots matter here.
      std::erase_if(names, [](const std::string& name) { return name != "." && name != ".."; });
    }
    EXPECT_EQ(names, c.names) << c.pattern << " " << int{c.attr};
  }
  pc::DirSearch search;
  ASSERT_EQ(dos.FindFirst("LOAN.DAT", 0, search), pc::dos_error::kNone);
  EXPECT_EQ(search.found.size, 5u);
  EXPECT_EQ(search.found.attr, pc::dos_attr::kArchive);
  ASSERT_EQ(dos.FindFirst("ro.dat", 0, search), pc::dos_error::kNone);
  // The missing write permission of the host file shows as the read-only bit.
  EXPECT_EQ(search.found.attr, pc::dos_attr::kArchive | pc::dos_attr::kReadOnly);
  // No match in a directory that exists is kNoMoreFiles; a directory that does not exist is
  // kPathNotFound.
  EXPECT_EQ(dos.FindFirst("*.XYZ", 0, search), pc::dos_error::kNoMoreFiles);
  EXPECT_EQ(dos.FindFirst("NODIR\\*.*", 0, search), pc::dos_error::kPathNotFound);
  // The search last failed to start, so going on with it finds nothing rather than resuming the
  // earlier "ro.dat" one.
  EXPECT_EQ(dos.FindNext(search), pc::dos_error::kNoMoreFiles);
}

TEST_F(DosPaths, EraseRenameAndMakeDirAnswerDosCodes) {
  std::ofstream(dir + "/A.DAT") << "a";
  std::ofstream(dir + "/B.DAT") << "b";
  std::ofstream(dir + "/RO.DAT") << "r";
  fs::permissions(dir + "/RO.DAT", fs::perms::owner_read);
  fs::create_directory(dir + "/Locked");
  // Without the write permission names inside can still be looked up, but none can be added, which
  // "make in read-only" relies on.
  fs::permissions(dir + "/Locked", fs::perms::owner_read | fs::perms::owner_exec);
  using namespace pc::dos_error;
  // The calls run while the table is being filled, from top to bottom, and each sees what those
  // above left behind. "rename onto a name" needs both A.DAT and B.DAT, so it must stand before
  // the rename and the erase that take them away. The loop below only compares the codes.
  const struct {
    std::string what;
    int code;
    int expected;
  } cases[] = {
      {"erase missing", dos.Erase("MISSING.DAT"), kFileNotFound},
      {"erase in missing dir", dos.Erase("NODIR\\A.DAT"), kPathNotFound},
      {"erase directory", dos.Erase("LOCKED"), kAccessDenied},
      {"erase read-only", dos.Erase("ro.dat"), kAccessDenied},
      {"rename onto a name", dos.Rename("A.DAT", "b.dat"), kAccessDenied},
      {"rename missing", dos.Rename("MISSING.DAT", "C.DAT"), kFileNotFound},
      {"rename across drives", dos.Rename("A.DAT", "C:\\A.DAT"), kNotSameDevice},
      {"rename", dos.Rename("a.dat", "C.DAT"), kNone},
      {"erase", dos.Erase("B.DAT"), kNone},
      {"make existing", dos.MakeDir("locked"), kAccessDenied},
      {"make below missing", dos.MakeDir("NODIR\\SUB"), kPathNotFound},
      {"make in read-only", dos.MakeDir("LOCKED\\SUB"), kAccessDenied},
      {"make", dos.MakeDir("QUIDQT"), kNone},
  };
  for (const auto& c : cases) EXPECT_EQ(c.code, c.expected) << c.what;
  EXPECT_TRUE(fs::exists(dir + "/C.DAT"));
  EXPECT_FALSE(fs::exists(dir + "/A.DAT"));
  EXPECT_FALSE(fs::exists(dir + "/B.DAT"));
  EXPECT_TRUE(fs::is_directory(dir + "/QUIDQT"));
}

TEST_F(DosPaths, CopyBlocksCopiesTheWholeFile) {
  std::string data;
  // 7 and 256 have no common factor, so the data runs through all byte values, zero and line ends
  // included; a copy that treated it as text would differ.
  for (int i = 0; i < 5000; ++i) data += static_cast<char>(i * 7);
  std::ofstream(dir + "/FROM.EXE", std::ios::binary) << data;
  pc::DosFile source, destination;
  ASSERT_EQ(source.Open(dos, "FROM.EXE", pc::DosFile::Mode::Read), pc::dos_error::kNone);
  ASSERT_EQ(destination.Create(dos, "TO.EXE"), pc::dos_error::kNone);
  const pc::CopyResult result = pc::CopyBlocks(source, destination);
  EXPECT_EQ(result.error, pc::dos_error::kNone);
  EXPECT_EQ(result.side, pc::CopySide::None);
  // The close has its own code to check, as a host may report a failed write only then.
  EXPECT_EQ(destination.Close(), pc::dos_error::kNone);
  std::ifstream copy(dir + "/TO.EXE", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), data);
  EXPECT_EQ(source.Close(), pc::dos_error::kNone);
  // Both files are closed by now, and the failure is put down to the source.
  EXPECT_EQ(pc::CopyBlocks(source, destination).side, pc::CopySide::Source);
}

// A file that cannot be opened reads as an empty string, so this alone does not tell a missing
// file from an empty one.
std::string Contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The span only borrows the text, which must outlive its use; the literals passed here do.
std::span<const std::uint8_t> Data(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST_F(DosPaths, ReplaceFileKeepsTheOldFileAsBackupAndItsPermissions) {
  EXPECT_EQ(pc::ReplaceFile(dos, "LOAN.DAT", Data("first"), "LOAN.BAK"), pc::dos_error::kNone);
  EXPECT_EQ(Contents(dir + "/LOAN.DAT"), "first");
  EXPECT_FALSE(fs::exists(dir + "/LOAN.BAK"));  // nothing was there to keep
  // Readable and writable by the owner alone is unlike the mode new files usually get, so a
  // replacement with default permissions would be noticed.
  fs::permissions(dir + "/LOAN.DAT", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(pc::ReplaceFile(dos, "loan.dat", Data("second"), "LOAN.BAK"), pc::dos_error::kNone);
  EXPECT_EQ(pc::ReplaceFile(dos, "LOAN.DAT", Data("third"), "LOAN.BAK"), pc::dos_error::kNone);
  EXPECT_EQ(Contents(dir + "/LOAN.DAT"), "third");
  // One generation is kept: the third write puts "second" over the "first" that the backup held
  // before.
  EXPECT_EQ(Contents(dir + "/LOAN.BAK"), "second");
  EXPECT_EQ(fs::status(dir + "/LOAN.DAT").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(dir + "/LOAN.BAK").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  // A backup path naming the file itself makes no backup.
  EXPECT_EQ(pc::ReplaceFile(dos, "OLD.BAK", Data("x"), "old.BAK"), pc::dos_error::kNone);
  // The first call had no old file to keep; only this one could make a backup, and "old.BAK" finds
  // OLD.BAK itself.
  EXPECT_EQ(pc::ReplaceFile(dos, "OLD.BAK", Data("y"), "old.BAK"), pc::dos_error::kNone);
  EXPECT_EQ(Contents(dir + "/OLD.BAK"), "y");
  EXPECT_EQ(pc::ReplaceFile(dos, "NODIR\\X.DAT", Data("x")), pc::dos_error::kPathNotFound);
  // Nothing is left beside the files.
  EXPECT_EQ(Names(dos, "*.*", pc::dos_attr::kAnyFile),
            (std::vector<std::string>{".", "..", "LOAN.BAK", "LOAN.DAT", "OLD.BAK"}));
}

// A create never writes through a link: the link of that name, wherever it
// leads, is replaced by the new file; what it led to is left as it was.
TEST_F(DosPaths, CreateReplacesALinkAndNeverWritesThroughIt) {
  std::ofstream(dir + "/OTHER") << "someone's file";
  fs::create_symlink(dir + "/OTHER", dir + "/README.TXT");
  // This link leads nowhere; a create that followed it would make MISSING, as following the other
  // would overwrite OTHER.
  fs::create_symlink(dir + "/MISSING", dir + "/NEW.TXT");
  for (const char* name : {"README.TXT", "NEW.TXT"}) {
    pc::DosFile file;
    ASSERT_EQ(file.Create(dos, name), pc::dos_error::kNone) << name;
    EXPECT_EQ(file.Write(Data("copied")), pc::dos_error::kNone);
    EXPECT_EQ(file.Close(), pc::dos_error::kNone);
    // The contents alone would not show the difference, since reading through a surviving link
    // gives "copied" as well.
    EXPECT_FALSE(fs::is_symlink(dir + "/" + name)) << name;
    EXPECT_EQ(Contents(dir + "/" + name), "copied") << name;
  }
  EXPECT_EQ(Contents(dir + "/OTHER"), "someone's file");
  EXPECT_FALSE(fs::exists(dir + "/MISSING"));
}

TEST(DosErrors, ErrnoMapping) {
  EXPECT_EQ(pc::DosErrorFromErrno(ENOSPC), pc::dos_error::kDiskFull);
  // A file grown past the host's size limit is reported like a full disk, there being no more room
  // for it either way.
  EXPECT_EQ(pc::DosErrorFromErrno(EFBIG), pc::dos_error::kDiskFull);
  EXPECT_EQ(pc::DosErrorFromErrno(EROFS), pc::dos_error::kAccessDenied);
  EXPECT_EQ(pc::DosErrorFromErrno(EMFILE), pc::dos_error::kTooManyOpenFiles);
  EXPECT_EQ(pc::DosErrorFromErrno(EIO), pc::dos_error::kGeneralFailure);
}

}  // namespace
