#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "pc/headless/headless.h"
#include "pc/host_file/host_file.h"
#include "pc/machine/dos_api.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int Replace(const pc::Dos& dos, const std::string& dosPath, std::string_view text) {
  return pc::ReplaceFile(dos, dosPath,
                         {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

TEST(ReplaceFile, PutsTheWholeFileInPlaceOrRefusesAsACreateDoes) {
  struct Case {
    std::string what;
    std::function<void(const std::string& dir)> before;
    std::string name;  // written as "NEW"
    int code;
    std::string found;  // then in dir/found: "NEW" when written, else what was there
  };
  const auto file = [](std::string name, std::string text, fs::perms perms = fs::perms(0644)) {
    return [=](const std::string& dir) {
      std::ofstream(dir + "/" + name) << text;
      fs::permissions(dir + "/" + name, perms);
    };
  };
  const Case cases[] = {
      {"a new file", [](const std::string&) {}, "A.CFG", 0, "A.CFG"},
      {"an existing file, found in any case", file("a.cfg", "old and longer"), "A.CFG", 0, "a.cfg"},
      {"a read-only file", file("A.CFG", "old", fs::perms(0444)), "A.CFG",
       pc::dos_error::kAccessDenied, "A.CFG"},
      {"a directory", [](const std::string& dir) { fs::create_directory(dir + "/A.CFG"); }, "A.CFG",
       pc::dos_error::kAccessDenied, ""},
      {"a missing directory", [](const std::string&) {}, "NOWHERE\\A.CFG",
       pc::dos_error::kPathNotFound, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pc::Headless machine;
    const std::string& dir = machine.Directory();
    c.before(dir);
    const std::string was = c.found.empty() ? "" : Contents(dir + "/" + c.found);
    EXPECT_EQ(Replace(machine.Machine().dos, c.name, "NEW"), c.code);
    if (c.found.empty()) continue;
    EXPECT_EQ(Contents(dir + "/" + c.found), c.code == 0 ? "NEW" : was);
    std::vector<std::string> names;  // nothing is left beside it
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{c.found});
  }
}

TEST(ReplaceFile, KeepsTheLinkAndThePermissions) {
  pc::Headless machine;
  const std::string& dir = machine.Directory();
  fs::create_directory(dir + "/real");
  std::ofstream(dir + "/real/A.CFG") << "old";
  fs::permissions(dir + "/real/A.CFG", fs::perms(0600));
  fs::create_symlink("real/A.CFG", dir + "/A.CFG");
  EXPECT_EQ(Replace(machine.Machine().dos, "A.CFG", "NEW"), 0);
  EXPECT_TRUE(fs::is_symlink(dir + "/A.CFG"));
  EXPECT_EQ(Contents(dir + "/real/A.CFG"), "NEW");
  EXPECT_EQ(fs::status(dir + "/real/A.CFG").permissions(), fs::perms(0600));
}

// ---------------------------------------------------------------------------
// The host file itself: links, the file-size limit, and what a process ended
// part-way leaves.

class HostFileReplace : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quidqt-replace-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
  }
  static int Replace(const std::string& path, std::string_view text,
                     const std::string& backup = {}) {
    return pc::ReplaceHostFile(
        path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, backup);
  }
  std::vector<std::string> Names(const std::string& sub = "") const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_ / sub))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  // A link owned by another user (lchown needs root); false when it cannot be.
  static bool OthersLink(const std::string& target, const std::string& link) {
    fs::create_symlink(target, link);
    return ::lchown(link.c_str(), 65534, 65534) == 0 && ::geteuid() != 65534;
  }

  fs::path dir_;
};

// A link is followed as the kernel's rule for protected links follows it:
// not one of another user's in a sticky directory that all may write, unless
// the directory's owner owns the link.
TEST_F(HostFileReplace, ALinkIsFollowedOnlyWhereTheKernelsRuleWouldFollowIt) {
  struct Case {
    std::string what;
    bool others;     // the link is another user's
    bool openToAll;  // it lies in a sticky directory that all may write
    bool dirOwnedByLinkOwner;
    bool throughDir;  // the link is a directory on the way, not the file
    bool followed;
  };
  const Case cases[] = {
      {"one's own link in a plain directory", false, false, false, false, true},
      {"another's link in a plain directory", true, false, false, false, true},
      {"one's own link in a sticky directory open to all", false, true, false, false, true},
      {"another's link in a sticky directory open to all", true, true, false, false, false},
      {"another's directory link there", true, true, false, true, false},
      {"another's link there, the directory theirs too", true, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "shared");
    fs::create_directories(dir_ / "real");
    Write("real/LOAN.DAT", "old");
    if (c.openToAll) {
      ASSERT_EQ(::chmod(Path("shared").c_str(), 01777), 0);
    }
    const std::string link = Path("shared/link");
    const std::string target = c.throughDir ? Path("real") : Path("real/LOAN.DAT");
    if (c.others) {
      if (!OthersLink(target, link)) GTEST_SKIP() << "links of another user need root";
    } else {
      fs::create_symlink(target, link);
    }
    if (c.dirOwnedByLinkOwner) {
      ASSERT_EQ(::chown(Path("shared").c_str(), 65534, 65534), 0);
    }
    const std::string named = c.throughDir ? link + "/LOAN.DAT" : link;
    EXPECT_EQ(Replace(named, "new"), c.followed ? 0 : EACCES);
    EXPECT_EQ(Contents(Path("real/LOAN.DAT")), c.followed ? "new" : "old");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Names("real"), std::vector<std::string>{"LOAN.DAT"});
    EXPECT_EQ(Names("shared"), std::vector<std::string>{"link"});
  }
}

// The backup is never written through a link: a link of its name, wherever
// it leads, is replaced by the backup itself.
TEST_F(HostFileReplace, TheBackupReplacesALinkOfItsNameAndNeverWritesThroughIt) {
  Write("LOAN.DAT", "old");
  Write("OTHER", "someone's file");
  fs::create_symlink(Path("OTHER"), Path("LOAN.BAK"));
  fs::create_symlink(Path("LOAN.DAT"), Path("SELF.BAK"));
  EXPECT_EQ(Replace(Path("LOAN.DAT"), "new", Path("LOAN.BAK")), 0);
  EXPECT_EQ(Contents(Path("OTHER")), "someone's file");
  EXPECT_FALSE(fs::is_symlink(Path("LOAN.BAK")));
  EXPECT_EQ(Contents(Path("LOAN.BAK")), "old");
  EXPECT_EQ(Replace(Path("LOAN.DAT"), "newer", Path("SELF.BAK")), 0);  // a link to the file itself
  EXPECT_FALSE(fs::is_symlink(Path("SELF.BAK")));
  EXPECT_EQ(Contents(Path("SELF.BAK")), "new");
  EXPECT_EQ(Contents(Path("LOAN.DAT")), "newer");
  EXPECT_EQ(Names(), (std::vector<std::string>{"LOAN.BAK", "LOAN.DAT", "OTHER", "SELF.BAK"}));
}

// A child process that replaces a file under a file-size limit: its exit
// status, or the signal that ended it.
struct Limited {
  int exitCode = -1;
  int signal = 0;
};
Limited ReplaceUnderLimit(const std::string& path, std::size_t bytes, rlim_t limit, bool failWrites,
                          const std::string& backup = {}) {
  const pid_t child = fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    if (failWrites) pc::FailWritesPastFileSizeLimit();
    rlimit small{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &small);
    const std::string data(bytes, 'n');
    _exit(pc::ReplaceHostFile(
        path, {reinterpret_cast<const std::uint8_t*>(data.data()), data.size()}, backup));
  }
  int status = 0;
  waitpid(child, &status, 0);
  Limited result;
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

// Past the file-size limit a write fails as on a full disk: the file as it
// was, nothing beside it, and the process goes on.
TEST_F(HostFileReplace, AWritePastTheFileSizeLimitFailsAndLeavesNothing) {
  Write("LOAN.DAT", "old");
  const Limited limited = ReplaceUnderLimit(Path("LOAN.DAT"), 9000, 4096, true, Path("LOAN.BAK"));
  EXPECT_EQ(limited.signal, 0);
  EXPECT_EQ(limited.exitCode, EFBIG);
  EXPECT_EQ(Contents(Path("LOAN.DAT")), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"LOAN.DAT"});
}

// A save ended part-way (here by SIGXFSZ while it writes the new file, or
// while it copies the old one to the backup) leaves its hidden files; the next
// save of that file removes them. A hidden file that a save in progress holds
// is left alone.
TEST_F(HostFileReplace, TheNextSaveRemovesWhatASaveEndedPartWayLeft) {
  Write("LOAN.DAT", std::string(20000, 'o'));  // larger than the limit: the backup copy ends it
  const auto hidden = [this](const std::string& start) {
    const std::vector<std::string> names = Names();
    return std::count_if(names.begin(), names.end(),
                         [&](const std::string& n) { return n.starts_with(start); });
  };
  EXPECT_EQ(ReplaceUnderLimit(Path("LOAN.DAT"), 9000, 4096, false, Path("LOAN.BAK")).signal,
            SIGXFSZ);
  EXPECT_EQ(hidden(".LOAN.DAT."), 1);  // the new file, part-written
  // The next one removes it, then ends in the backup's copy.
  EXPECT_EQ(ReplaceUnderLimit(Path("LOAN.DAT"), 100, 4096, false, Path("LOAN.BAK")).signal,
            SIGXFSZ);
  EXPECT_EQ(hidden(".LOAN.DAT."), 1);
  EXPECT_EQ(hidden(".LOAN.BAK."), 1);
  EXPECT_EQ(Names().size(), 3u);

  Write(".LOAN.DAT.0badf00d", "a save in progress");
  const int held = ::open(Path(".LOAN.DAT.0badf00d").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  Write(".LOAN.DAT.notours", "not a hidden file of a save");

  EXPECT_EQ(Replace(Path("LOAN.DAT"), "new", Path("LOAN.BAK")), 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{".LOAN.DAT.0badf00d", ".LOAN.DAT.notours",
                                               "LOAN.BAK", "LOAN.DAT"}));
  EXPECT_EQ(Contents(Path("LOAN.DAT")), "new");
  EXPECT_EQ(Contents(Path("LOAN.BAK")), std::string(20000, 'o'));
  ::close(held);
}

}  // namespace
