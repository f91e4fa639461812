#include "pc/machine/exec.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "pc/headless/headless.h"
#include "pc/machine/shared_video.h"
#include "pc/terminal/terminal.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A program file in dir, mode 0755 unless told.
void WriteProgram(const fs::path& path, const std::string& text, mode_t mode = 0755) {
  std::ofstream(path) << text;
  ::chmod(path.c_str(), mode);
}

TEST(ExecError, HostErrorsGiveTheCodesOfAFailedStart) {
  const std::pair<int, int> cases[] = {
      {ENOENT, 2}, {ENOTDIR, 3}, {EACCES, 5}, {EPERM, 5},    {ETXTBSY, 5},
      {ENOMEM, 8}, {EAGAIN, 8},  {E2BIG, 10}, {ENOEXEC, 11}, {EIO, pc::dos_error::kGeneralFailure},
  };
  for (const auto& [err, code] : cases) EXPECT_EQ(pc::ExecErrorFromErrno(err), code) << err;
}

struct Programs : testing::Test {
  pc::Headless machine;
  pc::Pc& pc = machine.Machine();
  fs::path dir = machine.Directory();
};

TEST_F(Programs, ANameIsFoundInTheCurrentDirectoryOnlyWithoutRegardToCase) {
  WriteProgram(dir / "tallypad", "#!/bin/sh\n");
  fs::create_directory(dir / "Bin");
  WriteProgram(dir / "Bin" / "Calc.EXE", "#!/bin/sh\n");
  const std::string here = pc.dos.CurrentDir();
  struct Case {
    std::string name;
    std::string path;  // empty: not found
    int error;
  };
  const Case cases[] = {
      {"TALLYPAD.EXE", dir / "tallypad", 0},
      {"TallyPad", dir / "tallypad", 0},
      {"BIN\\CALC.EXE", dir / "Bin" / "Calc.EXE", 0},
      {here + "\\bin\\calc.exe", dir / "Bin" / "Calc.EXE", 0},
      {"CALC.EXE", "", pc::dos_error::kFileNotFound},  // never along a path
      {"NOWHERE\\CALC.EXE", "", pc::dos_error::kPathNotFound},
      {"", "", pc::dos_error::kFileNotFound},
      {"/bin/sh", "/bin/sh", 0},  // a host path, as COMSPEC and SHELL hold
      {"/no/such/sh", "", pc::dos_error::kPathNotFound},
  };
  for (const Case& c : cases) {
    const pc::Dos::HostPath found = pc::FindProgram(pc.dos, c.name);
    EXPECT_EQ(found.error, c.error) << c.name;
    EXPECT_EQ(found.error == 0 ? found.path : "", c.path) << c.name;
  }
}

TEST_F(Programs, AProgramThatCannotStartGivesItsDosCode) {
  WriteProgram(dir / "plain", "#!/bin/sh\n", 0644);
  WriteProgram(dir / "garbage", "not a program\n");
  WriteProgram(dir / "orphan", "#!/no/such/interpreter\n");
  fs::create_directory(dir / "folder");
  const std::pair<const char*, int> cases[] = {
      {"missing", pc::dos_error::kFileNotFound},  {"plain", pc::dos_error::kAccessDenied},
      {"garbage", pc::dos_error::kInvalidFormat}, {"orphan", pc::dos_error::kFileNotFound},
      {"folder", pc::dos_error::kAccessDenied},
  };
  for (const auto& [name, code] : cases) {
    EXPECT_EQ(pc::Exec(pc, name, pc::ChildScreen::Own), code) << name;
  }
}

// Started directly with an empty command line, and waited for: the file is
// there when Exec returns. Its own exit code is not looked at.
TEST_F(Programs, AChildRunsWithAnEmptyCommandLineAndIsWaitedFor) {
  WriteProgram(dir / "child",
               "#!/bin/sh\nsleep 0.2\necho \"$#\" > \"$(dirname \"$0\")/ran\"\nexit 3\n");
  EXPECT_EQ(pc::Exec(pc, "CHILD.EXE", pc::ChildScreen::Own), 0);
  EXPECT_EQ(ReadFile(dir / "ran"), "0\n");
}

// A child that stops is continued and a killed one has ended: the wait never
// hangs.
TEST_F(Programs, AStoppedChildIsContinuedAndAKilledOneHasEnded) {
  WriteProgram(dir / "stops",
               "#!/bin/sh\nkill -STOP $$\necho on > \"$(dirname \"$0\")/went-on\"\n");
  WriteProgram(dir / "killed", "#!/bin/sh\nkill -KILL $$\n");
  EXPECT_EQ(pc::Exec(pc, "STOPS", pc::ChildScreen::Own), 0);
  EXPECT_EQ(ReadFile(dir / "went-on"), "on\n");
  EXPECT_EQ(pc::Exec(pc, "KILLED", pc::ChildScreen::Own), 0);
}

// Only a child that shares the screen is told of it and gets the video
// block's descriptor; it then writes into the parent's screen.
TEST(ExecScreen, OnlyASharingChildGetsTheVideoBlock) {
  pc::Headless scratch;  // for a directory of the test's own
  pc::HeadlessHost host;
  pc::PcConfig config;
  config.currentHostDir = scratch.Directory();
  pc::Pc pc(host, config, pc::MakeSharedVideoBlock());
  const int fd = pc.video.SharedFd();
  ASSERT_GE(fd, 0);
  const fs::path dir = scratch.Directory();
  // Writes "Z" into the first cell through the descriptor and notes what it
  // was told.
  // clang-format off
  WriteProgram(dir / "child",
               "#!/bin/sh\ncd \"$(dirname \"$0\")\"\n"
               "echo \"${QUIDQT_VIDEO_FD:-none} ${QUIDQT_SHARED_SCREEN:-none}\" > told\n"
               "if [ -e /proc/self/fd/" + std::to_string(fd) + " ]; then echo open; else echo closed; fi >> told\n"
               "[ -n \"$QUIDQT_VIDEO_FD\" ] && printf Z | dd of=/proc/self/fd/$QUIDQT_VIDEO_FD bs=1 count=1 "
               "conv=notrunc 2>/dev/null\nexit 0\n");
  // clang-format on
  ASSERT_STREQ(pc::kSharedScreenVariable, pc::Terminal::kSharedScreenVariable);
  setenv(pc::kSharedScreenVariable, "1", 1);  // as the terminal sets it for a child
  setenv(pc::kVideoFdVariable, "77", 1);      // one of our own parent's, never passed on

  EXPECT_EQ(pc::Exec(pc, "CHILD", pc::ChildScreen::Own), 0);
  EXPECT_EQ(ReadFile(dir / "told"), "none none\nclosed\n");
  EXPECT_EQ(pc.video.Char(0, 0), ' ');

  EXPECT_EQ(pc::Exec(pc, "CHILD", pc::ChildScreen::Shared), 0);
  EXPECT_EQ(ReadFile(dir / "told"), std::to_string(fd) + " 1\nopen\n");
  EXPECT_EQ(pc.video.Char(0, 0), 'Z');
  unsetenv(pc::kSharedScreenVariable);
  unsetenv(pc::kVideoFdVariable);
}

TEST(ComSpec, TheEnvironmentsComSpecElseShellElseBinSh) {
  using Source = pc::ComSpecSource;
  struct Case {
    std::map<std::string, std::string> environment;
    std::string comspec;
    Source source;
  };
  const Case cases[] = {
      {{{"COMSPEC", "/bin/dash"}, {"SHELL", "/bin/bash"}}, "/bin/dash", Source::ComSpec},
      {{{"COMSPEC", ""}, {"SHELL", "/bin/bash"}}, "", Source::ComSpec},
      {{{"SHELL", "/bin/bash"}}, "/bin/bash", Source::Shell},
      {{}, "/bin/sh", Source::Default},
  };
  for (const Case& c : cases) {
    pc::Headless machine({.environment = c.environment});
    const pc::ComSpecProgram comspec = pc::ComSpec(machine.Machine().dos);
    EXPECT_EQ(comspec.program, c.comspec);
    EXPECT_EQ(comspec.source, c.source) << c.comspec;
  }
}

// A bare name the current directory lacks is looked for beside the real
// executable, then, for one in <prefix>/bin, in <prefix>/lib/quidquotient;
// a name with a drive or a directory, and a DOS that does not tell the
// program its own path, keep to the current directory.
TEST(ProgramSearch, ABareNameIsFoundHereThenBesideTheProgramThenInTheInstalledDirectory) {
  pc::Headless scratch;  // for a directory of the test's own
  const fs::path root = scratch.Directory();
  for (const char* dir : {"work", "here", "dist", "usr/bin", "usr/lib/quidquotient", "lone/bin"}) {
    fs::create_directories(root / dir);
  }
  WriteProgram(root / "here" / "tallypad", "#!/bin/sh\n");
  WriteProgram(root / "dist" / "tallypad", "#!/bin/sh\n");
  WriteProgram(root / "usr" / "lib" / "quidquotient" / "tallypad", "#!/bin/sh\n");
  struct Case {
    std::string current;  // below root
    std::string program;  // the executable's real path, below root
    std::string name;
    std::uint8_t dosMajor;
    std::string found;  // below root; empty: not found
  };
  const Case cases[] = {
      {"here", "dist/quidqt", "TALLYPAD.EXE", 5, "here/tallypad"},  // the current directory first
      {"work", "dist/quidqt", "TALLYPAD.EXE", 5, "dist/tallypad"},
      {"work", "dist/quidqt", "tallypad", 5, "dist/tallypad"},
      {"work", "usr/bin/quidqt", "TALLYPAD.EXE", 5, "usr/lib/quidquotient/tallypad"},
      {"work", "usr/lib/quidquotient/quidqt", "TALLYPAD.EXE", 5, "usr/lib/quidquotient/tallypad"},
      {"work", "lone/bin/quidqt", "TALLYPAD.EXE", 5, ""},
      {"work", "dist/quidqt", "CALC.EXE", 5, ""},
      {"work", "dist/quidqt", ".\\TALLYPAD.EXE", 5, ""},
      {"work", "dist/quidqt", "C:TALLYPAD.EXE", 5, ""},
      {"work", "dist/quidqt", "TALLYPAD.EXE", 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current + " " + c.program + " " + c.name);
    pc::PcConfig config;
    config.version = {c.dosMajor, 0};
    config.programHostPath = (root / c.program).string();
    config.drives = {{'C', root.string()}};
    config.currentHostDir = (root / c.current).string();
    const pc::Dos::HostPath found = pc::FindProgramToRun(pc::Dos(config), c.name);
    if (c.found.empty()) {
      EXPECT_EQ(found.error, pc::dos_error::kFileNotFound) << found.path;
    } else {
      EXPECT_EQ(found.error, 0);
      EXPECT_EQ(found.path, (root / c.found).string());
    }
  }
}

}  // namespace
