// make install and make uninstall (cmake --install, scripts/uninstall) under
// a prefix below DESTDIR: where each file goes, and that uninstall removes
// exactly those, leaving anyone else's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "../cli/shell_run.h"

namespace {

namespace fs = std::filesystem;

using cli_test::Quote;

class InstallUninstall : public cli_test::InTempDirectory {
 protected:
  // Runs the command with DESTDIR set to the test's directory.
  int WithDestdir(const std::string& command) const {
    return cli_test::RunShell("DESTDIR=" + Quote(dir_.string()) + " " + command +
                              " >/dev/null 2>&1")
        .exitCode;
  }
  int Install(const std::string& prefix) const {
    return WithDestdir(Quote(QUIDQT_CMAKE) + " --install " + Quote(QUIDQT_BUILD_DIR) +
                       " --prefix " + prefix);
  }
  int Uninstall(const std::string& prefix) const {
    return WithDestdir(Quote(std::string(QUIDQT_SOURCE_DIR) + "/scripts/uninstall") + " " +
                       Quote(QUIDQT_BUILD_DIR) + " " + prefix);
  }
  // The files and links below the test's directory, by their paths there.
  std::set<std::string> Files() const {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
      if (!entry.is_directory() || entry.is_symlink()) {
        files.insert(entry.path().lexically_relative(dir_).string());
      }
    }
    return files;
  }
};

TEST_F(InstallUninstall, EveryFileWhereItsUsersLookForIt) {
  ASSERT_EQ(Install("/usr/local"), 0);
  const std::set<std::string> files = Files();
  const char* expected[] = {
      "usr/local/bin/quidqt-cli",
      "usr/local/lib/quidquotient/quidqt",
      "usr/local/lib/quidquotient/readme.txt",
      "usr/local/share/man/man1/quidqt.1.gz",
      "usr/local/share/man/man1/quidqt-cli.1.gz",
      "usr/local/share/bash-completion/completions/quidqt-cli",
      "usr/local/share/zsh/site-functions/_quidqt-cli",
      "usr/local/share/fish/vendor_completions.d/quidqt-cli.fish",
      "usr/local/share/doc/quidquotient/copyright",
      "usr/local/share/doc/quidquotient/changelog.gz",
  };
  for (const char* file : expected) EXPECT_TRUE(files.contains(file)) << file;
  for (const char* program : {"quidqt", "tallypad", "quiddocs", "quidqt-install"}) {
    const fs::path link = dir_ / "usr/local/bin" / program;
    ASSERT_TRUE(fs::is_symlink(link)) << program;
    EXPECT_EQ(fs::read_symlink(link), fs::path("../lib/quidquotient") / program);
  }
  // Under /usr, Debian's directory for packages' zsh completions.
  ASSERT_EQ(Install("/usr"), 0);
  EXPECT_TRUE(fs::exists(dir_ / "usr/share/zsh/vendor-completions/_quidqt-cli"));
}

TEST_F(InstallUninstall, UninstallRemovesWhatInstallPutThereAndNothingElse) {
  ASSERT_EQ(Install("/opt/q"), 0);
  // Someone else's files beside ours, and one of the user's own in our
  // directory: they stay, and so does the directory that holds it.
  std::ofstream(dir_ / "opt/q/bin/other") << "another program";
  std::ofstream(dir_ / "opt/q/share/man/man1/other.1") << ".TH OTHER 1";
  std::ofstream(dir_ / "opt/q/lib/quidquotient/QUIDQT.CFG") << "7\x18";
  ASSERT_EQ(Uninstall("/opt/q"), 0);
  EXPECT_EQ(Files(), (std::set<std::string>{"opt/q/bin/other", "opt/q/share/man/man1/other.1",
                                            "opt/q/lib/quidquotient/QUIDQT.CFG"}));
  fs::remove(dir_ / "opt/q/lib/quidquotient/QUIDQT.CFG");
  ASSERT_EQ(Install("/opt/q"), 0);
  ASSERT_EQ(Uninstall("/opt/q"), 0);
  EXPECT_FALSE(fs::exists(dir_ / "opt/q/lib/quidquotient"));
  EXPECT_FALSE(fs::exists(dir_ / "opt/q/share/doc/quidquotient"));
  // Nothing there: nothing to do, and no failure.
  EXPECT_EQ(Uninstall("/opt/q"), 0);
  EXPECT_NE(Uninstall("relative/prefix"), 0);
}

}  // namespace
