#include "pc/dos_api.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "pc/headless.h"

namespace {

namespace fs = std::filesystem;

TEST(DriveMap, ParsesEntriesAndFallsBackToTheRoot) {
  EXPECT_EQ(pc::ParseDriveMap("c=/;D=/home/ann/"),
            (std::map<char, std::string>{{'C', "/"}, {'D', "/home/ann"}}));
  EXPECT_EQ(pc::ParseDriveMap("junk;E=relative"), (std::map<char, std::string>{{'C', "/"}}));
  EXPECT_EQ(pc::ParseDriveMap(""), (std::map<char, std::string>{{'C', "/"}}));
}

struct DosPaths : ::testing::Test {
  pc::Headless machine{{.drives = {{'C', "/"}, {'E', "/tmp"}}}};
  pc::Dos& dos = machine.Machine().dos;
  std::string dir = machine.Directory();
};

TEST_F(DosPaths, DosAndHostFormsMapBothWays) {
  fs::create_directory(dir + "/Loans");
  std::ofstream(dir + "/Loans/Car.dat") << "x";
  const std::string dos_dir = dos.ToDos(dir);
  EXPECT_EQ(dos_dir.substr(0, 3), "E:\\");  // the longest root wins
  EXPECT_EQ(dos.CurrentDir(), dos_dir);
  // Components are found without regard to case; "/" separates too.
  EXPECT_EQ(dos.ToHost(dos_dir + "\\LOANS\\car.DAT").path, dir + "/Loans/Car.dat");
  EXPECT_EQ(dos.ToHost("loans/CAR.dat").path, dir + "/Loans/Car.dat");
  EXPECT_EQ(dos.ToHost("Loans\\..\\.\\NEW.DAT").path, dir + "/NEW.DAT");  // a new name keeps its case
  EXPECT_EQ(dos.ToHost("B:\\X").error, pc::dos_error::kDriveNotReady);
  EXPECT_EQ(dos.ToHost("F:\\X").error, pc::dos_error::kInvalidDrive);
  EXPECT_EQ(dos.ToDos("/usr/bin"), "C:\\usr\\bin");
}

TEST_F(DosPaths, ChangingDirectoryAndDrive) {
  fs::create_directory(dir + "/Sub");
  EXPECT_EQ(dos.ChangeDir("sub"), pc::dos_error::kNone);
  EXPECT_EQ(dos.CurrentDir(), dos.ToDos(dir) + "\\Sub");
  EXPECT_EQ(dos.ChangeDir("nowhere"), pc::dos_error::kPathNotFound);
  EXPECT_EQ(dos.ChangeDrive('a'), pc::dos_error::kDriveNotReady);
  EXPECT_EQ(dos.ChangeDrive('c'), pc::dos_error::kNone);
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
  EXPECT_EQ(file.Open(dos, "MISSING.CFG", pc::DosFile::Mode::ReadWrite), pc::dos_error::kFileNotFound);
  EXPECT_EQ(file.Open(dos, "NODIR\\X.CFG", pc::DosFile::Mode::ReadWrite), pc::dos_error::kPathNotFound);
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
  EXPECT_EQ(file.Read(buffer, got), pc::dos_error::kNone);
  EXPECT_EQ(got, 2u);
}

TEST(DosErrors, ErrnoMapping) {
  EXPECT_EQ(pc::DosErrorFromErrno(ENOSPC), pc::dos_error::kDiskFull);
  EXPECT_EQ(pc::DosErrorFromErrno(EROFS), pc::dos_error::kAccessDenied);
  EXPECT_EQ(pc::DosErrorFromErrno(EMFILE), pc::dos_error::kTooManyOpenFiles);
  EXPECT_EQ(pc::DosErrorFromErrno(EIO), pc::dos_error::kGeneralFailure);
}

}  // namespace
