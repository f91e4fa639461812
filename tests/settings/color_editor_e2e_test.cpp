// The real quidqt in tmux: colours chosen with Alt-N show at once, are saved
// beside the program on request, and come back at the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../pc/tmux_session.h"

namespace {

namespace fs = std::filesystem;
// A copy of quidqt of the test's own, so that its QUIDQT.CFG is the test's.
class ColourRun : public tmux_session::Session {
 protected:
  void SetUp() override {
    Session::SetUp();
    if (IsSkipped()) return;
    fs::copy_file(QUIDQT_BINARY, dir_ / "quidqt");
  }

  // Starts the copy and goes past the disclaimer to the menu bar.
  void StartQuidqt() {
    Start("\"$1/quidqt\"", "");
    ASSERT_TRUE(ScreenShows("DISCLAIMER")) << Screen();
    Tmux("send-keys x");
    ASSERT_TRUE(ScreenShows("Amortization")) << Screen();
  }

  // The menu bar's row with its colours, as the terminal shows it.
  std::string MenuBarRow() { return Tmux("capture-pane -p -e -S 0 -E 0"); }

  void Quit() {
    Tmux("send-keys M-q");
    ASSERT_TRUE(ScreenLoses("Amortization")) << Screen();
  }
};

TEST_F(ColourRun, SavedColoursShowAtOnceAndAtTheNextStart) {
  StartQuidqt();
  const std::string before = MenuBarRow();
  // The last element (the highlighted title), into the grid, one square to
  // the right and one down, chosen; leave and save.
  Tmux("send-keys M-n");
  ASSERT_TRUE(ScreenShows("ESC to Exit Color Change")) << Screen();
  Tmux("send-keys End Enter Right Down Enter Escape");
  ASSERT_TRUE(ScreenShows("Save Changes to QUIDQT.CFG (Y/N):")) << Screen();
  Tmux("send-keys y");
  ASSERT_TRUE(ScreenShows("Amortization")) << Screen();
  ASSERT_TRUE(tmux_session::Eventually([&] { return MenuBarRow() != before; })) << MenuBarRow();
  const std::string chosen = MenuBarRow();
  ASSERT_TRUE(fs::exists(dir_ / "QUIDQT.CFG"));
  Quit();

  StopServer();
  StartQuidqt();
  EXPECT_TRUE(tmux_session::Eventually([&] { return MenuBarRow() == chosen; }))
      << MenuBarRow() << "\n"
      << chosen;
  Quit();
}

}  // namespace
