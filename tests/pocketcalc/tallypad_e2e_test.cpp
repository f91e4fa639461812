// The real tallypad run by itself in a tmux pane: it starts over a blank
// screen, calculates, and gives the terminal back at Esc.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../pc/tmux_session.h"

namespace {

using tmux_session::Quote;
using tmux_session::RecordedRun;

std::vector<std::string> Lines(const std::string& screen) {
  std::vector<std::string> lines;
  std::istringstream in(screen);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class TallypadAlone : public tmux_session::Session {};

TEST_F(TallypadAlone, StartsOverABlankScreenAndGivesTheTerminalBack) {
  // A variable that names no shared screen is ignored.
  Start(RecordedRun("QUIDQT_VIDEO_FD=junk \"$2\""), Quote(TALLYPAD_BINARY));
  ASSERT_TRUE(ScreenShows("<ESC> to exit.")) << Screen();
  const std::vector<std::string> lines = Lines(Screen());
  ASSERT_GE(lines.size(), 24u) << Screen();
  for (int row : {1, 5, 20})
    EXPECT_EQ(lines[row - 1].find_first_not_of(' '), std::string::npos) << row;
  const std::string left(52, ' ');
  EXPECT_EQ(lines[5], left + "┌───────────────────┐");
  EXPECT_EQ(lines[10], left + "│  7    8    9   *  │");
  EXPECT_EQ(lines[16], left + "│  0    E    C   /  │");
  EXPECT_EQ(lines[23], left + "    <ESC> to exit.");

  Tmux("send-keys 1 / 0 =");
  EXPECT_TRUE(ScreenShows(left + "│   ERROR           │")) << Screen();
  Tmux("send-keys 3 + 4 =");
  EXPECT_TRUE(ScreenShows(left + "│   7               │")) << Screen();
  Tmux("send-keys Escape");
  ASSERT_NO_FATAL_FAILURE(ExpectTheTerminalBack());
  EXPECT_TRUE(ScreenLoses("<ESC> to exit.")) << "still in the alternate screen";
}

}  // namespace
