// The real quidqt in tmux: F10 opens the help from the menu bar and from a
// prompt, and Esc goes back to where it was.
#include <gtest/gtest.h>

#include <string>

#include "../pc/tmux_session.h"

namespace {

using tmux_session::Quote;

class HelpRun : public tmux_session::Session {
 protected:
  void StartQuidqt() {
    Start("\"$2\"", Quote(QUIDQT_BINARY));
    ASSERT_TRUE(ScreenShows("DISCLAIMER")) << Screen();
    Tmux("send-keys x");
    ASSERT_TRUE(ScreenShows("Amortization")) << Screen();
  }
};

TEST_F(HelpRun, F10FromTheMenuBarAndFromAPrompt) {
  StartQuidqt();
  Tmux("send-keys F10");
  ASSERT_TRUE(ScreenShows("CONTENTS OF HELP:")) << Screen();
  Tmux("send-keys Escape");
  ASSERT_TRUE(ScreenLoses("CONTENTS OF HELP:")) << Screen();
  ASSERT_TRUE(ScreenShows("Amortization")) << Screen();

  Tmux("send-keys F1");
  ASSERT_TRUE(ScreenShows("What is the principle:")) << Screen();
  const std::string prompt = Screen();
  Tmux("send-keys Home F10");
  ASSERT_TRUE(ScreenShows("CONTENTS OF HELP:")) << Screen();
  Tmux("send-keys Escape");
  EXPECT_TRUE(ScreenIs(prompt)) << Screen();
  Tmux("send-keys Escape M-q");
}

}  // namespace
