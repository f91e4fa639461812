// Where QUIDQT.CFG and LPT1.TXT live: beside the program where its directory
// can be written, else in the user's configuration directory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "pc/headless/headless.h"
#include "pc/machine/program_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(ChooseSettingsDir, TheProgramsOwnWhereItCanBeWrittenElseTheUsers) {
  using Text = std::optional<std::string>;
  struct Case {
    bool writable;
    Text xdg;
    Text home;
    std::string path;
    bool usersOwn;
  };
  const std::string lib = "/usr/lib/quidquotient";
  const Case cases[] = {
      {true, "/home/ann/.cfg", "/home/ann", lib, false},  // as on the PC, whatever is set
      {false, "/home/ann/.cfg", "/home/ann", "/home/ann/.cfg/quidquotient", true},
      {false, "/home/ann/.cfg/", "/home/ann", "/home/ann/.cfg/quidquotient", true},
      {false, std::nullopt, "/home/ann", "/home/ann/.config/quidquotient", true},
      {false, "", "/home/ann/", "/home/ann/.config/quidquotient", true},
      {false, "relative/cfg", "/home/ann", "/home/ann/.config/quidquotient", true},  // ignored
      {false, "/", "/home/ann", "/quidquotient", true},
      {false, std::nullopt, "/", "/.config/quidquotient", true},
      // No user's directory: the program's, whose writes then fail as they would.
      {false, std::nullopt, std::nullopt, lib, false},
      {false, "cfg", "", lib, false},
  };
  for (const Case& c : cases) {
    const pc::SettingsChoice choice = pc::ChooseSettingsDir(lib, c.writable, c.xdg, c.home);
    EXPECT_EQ(choice.hostPath, c.path)
        << c.xdg.value_or("(unset)") << " " << c.home.value_or("(unset)");
    EXPECT_EQ(choice.usersOwn, c.usersOwn) << c.path;
  }
}

TEST(FindSettingsDir, TheProgramsDirectoryWhereItCanBeWritten) {
  pc::Headless machine({.environment = {{"XDG_CONFIG_HOME", "/nonexistent"}}});
  const auto settings = pc::FindSettingsDir(machine.Machine().dos);
  ASSERT_TRUE(settings.has_value());
  EXPECT_FALSE(settings->usersOwn);
  EXPECT_EQ(settings->dir.hostPath, machine.Directory());
  EXPECT_EQ(pc::MakeSettingsDir(*settings), 0);  // nothing to make
}

// A program directory that cannot be written (here: one that is not there)
// gives the user's, made with its parents, for the user alone.
TEST(FindSettingsDir, TheUsersOwnWhereTheProgramsCannotBeWrittenMadeWhenNeeded) {
  pc::Headless probe;
  const std::string config = probe.Directory() + "/home/.config";
  pc::Headless machine(
      {.environment = {{"HOME", probe.Directory() + "/home"}}, .programDir = "read-only"});
  const auto settings = pc::FindSettingsDir(machine.Machine().dos);
  ASSERT_TRUE(settings.has_value());
  EXPECT_TRUE(settings->usersOwn);
  EXPECT_EQ(settings->dir.hostPath, config + "/quidquotient");
  EXPECT_FALSE(fs::exists(config));
  EXPECT_EQ(pc::MakeSettingsDir(*settings), 0);
  ASSERT_TRUE(fs::is_directory(config + "/quidquotient"));
  struct stat made {};
  ASSERT_EQ(::stat((config + "/quidquotient").c_str(), &made), 0);
  EXPECT_EQ(made.st_mode & 0777, 0700u);
  EXPECT_EQ(pc::MakeSettingsDir(*settings), 0);  // there already

  fs::remove_all(config);
  std::ofstream(config) << "a file where the directory would be";
  EXPECT_EQ(pc::MakeSettingsDir(*settings), ENOTDIR);
}

}  // namespace
