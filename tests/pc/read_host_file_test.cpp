/*
 * Checks that pc::ReadHostFile returns the leading bytes of a file up to a limit, and reports a
 * failure as an errno value in the result. Each test gets its own temporary directory from the
 * fixture and names its files there through Path().
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "pc/host_file/host_file.h"

namespace {

namespace fs = std::filesystem;

class ReadHostFile : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quidqt-read-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so pattern must be writable and dir_ is set only
    // afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string Text(const pc::HostFileRead& read) const {
    return std::string(read.bytes.begin(), read.bytes.end());
  }

  fs::path dir_;
};

TEST_F(ReadHostFile, ReadsAFileWholeOrItsFirstBytesOnly) {
  // The temporary stream is closed when the statement ends, so the text is in the file before the
  // reads below.
  std::ofstream(Path("LOAN.DAT")) << "0123456789";
  EXPECT_EQ(Text(pc::ReadHostFile(Path("LOAN.DAT"), 11)), "0123456789");
  EXPECT_EQ(Text(pc::ReadHostFile(Path("LOAN.DAT"), 10)), "0123456789");
  // With 10 bytes in the file, limits of 11 and 10 give it whole; 4 cuts it to "0123", which is
  // not an error.
  const pc::HostFileRead part = pc::ReadHostFile(Path("LOAN.DAT"), 4);
  EXPECT_EQ(part.error, 0);
  EXPECT_EQ(Text(part), "0123");
  std::ofstream(Path("EMPTY"));
  EXPECT_EQ(pc::ReadHostFile(Path("EMPTY"), 4).error, 0);
  EXPECT_TRUE(pc::ReadHostFile(Path("EMPTY"), 4).bytes.empty());
}

// A device without end gives its first bytes and no more.
TEST_F(ReadHostFile, AnEndlessFileIsReadNoFurtherThanTheLimit) {
  if (!fs::exists("/dev/zero")) GTEST_SKIP() << "no /dev/zero";
  const pc::HostFileRead read = pc::ReadHostFile("/dev/zero", 32769);
  EXPECT_EQ(read.error, 0);
  EXPECT_EQ(read.bytes.size(), 32769u);
}

TEST_F(ReadHostFile, RefusalsAreTheirErrno) {
  fs::create_directory(Path("DIR"));
  EXPECT_EQ(pc::ReadHostFile(Path("DIR"), 4).error, EISDIR);
  EXPECT_EQ(pc::ReadHostFile(Path("MISSING"), 4).error, ENOENT);
  // A missing directory is a missing path.
  EXPECT_EQ(pc::ReadHostFile(Path("NOWHERE/LOAN.DAT"), 4).error, ENOTDIR);
  std::ofstream(Path("FILE")) << "x";
  EXPECT_EQ(pc::ReadHostFile(Path("FILE/LOAN.DAT"), 4).error, ENOTDIR);
  // Root passes over permission bits, so EACCES can be expected only for another user.
  if (::geteuid() != 0) {
    fs::permissions(Path("FILE"), fs::perms::none);
    EXPECT_EQ(pc::ReadHostFile(Path("FILE"), 4).error, EACCES);
  }
  EXPECT_TRUE(pc::ReadHostFile(Path("MISSING"), 4).bytes.empty());
}

}  // namespace
