/*
 * Checks when a terminal is asked to grow to at least 80 x 25 and when its old size is given back.
 * One function picks the terminal types by name and another writes the request, while a
 * WindowGrowth follows a single run: Ask with the size found, Seen for the sizes reported later,
 * Restore at the end. That order matters, as the answer of Restore depends on the sizes seen in
 * between.
 */
#include "pc/terminal/terminal_window_size.h"

#include <gtest/gtest.h>

#include <vector>

namespace pc {
namespace {

TEST(WindowSize, TheTerminalTypesThatAreAskedToGrow) {
  struct Case {
    const char* term;
    bool asked;
  };
  // The base name must end the string or be followed by a hyphen: xterm-kitty is taken, xtermx is
  // not.
  const Case cases[] = {
      {"xterm", true},
      {"xterm-256color", true},
      {"xterm-direct", true},
      {"xterm-kitty", true},
      {"rxvt", true},
      {"rxvt-unicode-256color", true},
      {"screen", false},
      {"screen-256color", false},
      {"tmux-256color", false},
      {"linux", false},
      {"vt100", false},
      {"ansi", false},
      {"xtermx", false},
      {"dumb", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(TakesWindowSizeRequest(c.term), c.asked) << c.term;
}

TEST(WindowSize, TheRequestNamesRowsThenColumns) {
  EXPECT_EQ(WindowSizeRequest({80, 25}), "\x1b[8;25;80t");
  EXPECT_EQ(WindowSizeRequest({132, 43}), "\x1b[8;43;132t");
}

// A run's one request, by the sizes the terminal reports after it: what is
// asked, and what gives the size back at the end.
TEST(WindowSize, TheSizeIsGivenBackOnlyWhenTheRequestChangedIt) {
  struct Case {
    const char* what;
    TerminalSize found;
    const char* request;  // nullptr: none
    std::vector<TerminalSize> seen;
    const char* restore;
  };
  // Each dimension is raised on its own: 120 x 20 asks for 120 x 25, and 60 x 40 for 80 x 40. A
  // restore is due only if the first new size is the one asked for and no other follows.
  const Case cases[] = {
      {"obeyed", {80, 24}, "\x1b[8;25;80t", {{80, 25}}, "\x1b[8;24;80t"},
      {"ignored", {80, 24}, "\x1b[8;25;80t", {{80, 24}}, ""},
      {"obeyed late, after a resize note of the same size",
       {80, 24},
       "\x1b[8;25;80t",
       {{80, 24}, {80, 25}},
       "\x1b[8;24;80t"},
      {"resized by the user after it grew", {80, 24}, "\x1b[8;25;80t", {{80, 25}, {100, 40}}, ""},
      {"resized by the user and back to the size asked",
       {80, 24},
       "\x1b[8;25;80t",
       {{80, 25}, {100, 40}, {80, 25}},
       ""},
      {"resized by the user instead", {80, 24}, "\x1b[8;25;80t", {{90, 30}, {80, 25}}, ""},
      {"wide but short: grows only in rows",
       {120, 20},
       "\x1b[8;25;120t",
       {{120, 25}},
       "\x1b[8;20;120t"},
      {"narrow but tall: grows only in columns",
       {60, 40},
       "\x1b[8;40;80t",
       {{80, 40}},
       "\x1b[8;40;60t"},
      {"already large enough", {80, 25}, nullptr, {{80, 25}, {100, 30}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowGrowth growth;
    const auto request = growth.Ask(c.found);
    // This must stop the test on a mismatch, since c.request may be null and the comparison below
    // reads it as a string.
    ASSERT_EQ(request.has_value(), c.request != nullptr);
    if (request) {
      EXPECT_EQ(*request, c.request);
    }
    for (const TerminalSize size : c.seen) static_cast<void>(growth.Seen(size));
    EXPECT_EQ(growth.Restore(), c.restore);
  }
}

TEST(WindowSize, SeenSaysWhenTheRestoreChanges) {
  WindowGrowth growth;
  // The request is for 80 x 25. Seeing that size makes a restore due, 80 x 30 cancels it, and a
  // return to 80 x 25 does not bring it back.
  ASSERT_TRUE(growth.Ask({80, 24}));
  EXPECT_FALSE(growth.Seen({80, 24}));
  EXPECT_TRUE(growth.Seen({80, 25}));
  EXPECT_FALSE(growth.Seen({80, 25}));
  EXPECT_TRUE(growth.Seen({80, 30}));
  EXPECT_FALSE(growth.Seen({80, 25}));
}

TEST(WindowSize, OnlyTheFirstAskOfARunAsks) {
  WindowGrowth large;
  EXPECT_FALSE(large.Ask({80, 25}));
  EXPECT_FALSE(large.Ask({80, 24})) << "shrunk later: the user's choice";
  WindowGrowth small;
  EXPECT_TRUE(small.Ask({80, 24}));
  EXPECT_FALSE(small.Ask({80, 24}));
}

}  // namespace
}  // namespace pc
