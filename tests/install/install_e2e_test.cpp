// The real quidqt-install in tmux: from the built distribution into
// ~/QUIDQT on drive C: (the home directory), and then the installed QUIDQT,
// which finds its TALLYPAD and keeps its QUIDQT.CFG beside itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../pc/tmux_session.h"

namespace {

namespace fs = std::filesystem;
using tmux_session::Quote;
using tmux_session::RecordedRun;

class InstallInATerminal : public tmux_session::Session {};

TEST_F(InstallInATerminal, InstallsToHomeQuidqtAndTheInstalledSystemRuns) {
  // The drive map makes the scratch home C: and the root directory D:, so C:\QUIDQT is ~/QUIDQT
  // and the distribution, passed as $2, is reached through D:. The exit code goes to install.part
  // first and is then renamed, so install.rc is never there half written and can be read as soon
  // as it exists. QUIDQT then starts in the directory just installed.
  Start(
      "mkdir -p \"$1/home\" && cd \"$2\" || exit 9\n"
      "export HOME=\"$1/home\" QUIDQT_DRIVES=\"C=$1/home;D=/\"\n"
      "./quidqt-install\n"
      "echo $? > \"$1/install.part\" && mv \"$1/install.part\" \"$1/install.rc\"\n"
      "cd \"$HOME/QUIDQT\" || exit 9\n" +
          RecordedRun("./quidqt"),
      Quote(QUIDQT_DIST_DIR));
  ASSERT_TRUE(ScreenShows("WELCOME TO INSTALL")) << Screen();
  Tmux("send-keys x");
  ASSERT_TRUE(ScreenShows("Install provides an easy way")) << Screen();
  Tmux("send-keys x");
  ASSERT_TRUE(ScreenShows("Source drive is:  D:\\")) << Screen();
  Tmux("send-keys Enter");
  ASSERT_TRUE(ScreenShows("Drive options found:  [A] [B] [C] [D]")) << Screen();
  Tmux("send-keys c");
  ASSERT_TRUE(ScreenShows("free bytes on [C] appear to be enough:")) << Screen();
  Tmux("send-keys y");
  ASSERT_TRUE(ScreenShows("Have INSTALL create directory \"QUIDQT\"")) << Screen();
  Tmux("send-keys h");
  ASSERT_TRUE(ScreenShows("O.K. (Y/N)?")) << Screen();
  Tmux("send-keys y");
  ASSERT_TRUE(ScreenShows("              Press any key...")) << Screen();
  // Looked for while the copy messages are still up; the next key leaves them.
  EXPECT_EQ(Screen().find("not found"), std::string::npos) << Screen();
  Tmux("send-keys x");
  ASSERT_TRUE(ScreenShows("should now be installed on your")) << Screen();
  Tmux("send-keys x");
  ASSERT_TRUE(Exists("install.rc")) << Screen();
  EXPECT_EQ(File("install.rc"), "0\n");

  const fs::path installed = dir_ / "home" / "QUIDQT";
  for (const char* file : {"quidqt", "tallypad", "quiddocs", "readme.txt", "licence.txt"}) {
    EXPECT_TRUE(fs::exists(installed / file)) << file;
  }
  // Copying the bytes alone would not carry the owner's execute bit over.
  EXPECT_NE(fs::status(installed / "tallypad").permissions() & fs::perms::owner_exec,
            fs::perms::none);
  // INSTALL does not copy itself along with the programs.
  EXPECT_FALSE(fs::exists(installed / "quidqt-install"));

  // The installed QUIDQT, started in its directory.
  ASSERT_NO_FATAL_FAILURE(PassTheDisclaimer());
  Tmux("send-keys M-c");
  ASSERT_TRUE(ScreenShows("<ESC> to exit.")) << Screen();
  Tmux("send-keys Escape");
  // The text must be gone before M-n is sent, or the key could reach the window that is still
  // closing.
  ASSERT_TRUE(ScreenLoses("<ESC> to exit.")) << Screen();
  // A colour changed and saved lands beside the installed quidqt.
  Tmux("send-keys M-n");
  ASSERT_TRUE(ScreenShows("ESC to Exit Color Change")) << Screen();
  Tmux("send-keys Enter Right Enter Escape");
  ASSERT_TRUE(ScreenShows("Save Changes to QUIDQT.CFG (Y/N):")) << Screen();
  Tmux("send-keys y");
  // The same directory as C:\QUIDQT, seen from the host: the shell changed into it before it
  // started quidqt.
  EXPECT_TRUE(Exists("home/QUIDQT/QUIDQT.CFG")) << Screen();
  QuitAndExpectTheTerminalBack();
}

}  // namespace
