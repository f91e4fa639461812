/*
 * Checks the text shown when the terminal is too small for the 80 x 25 screen: when it is needed,
 * how it is worded and broken into lines for the given size, and which keys leave it. The
 * functions are called with plain numbers and keys, so no terminal is opened.
 */
#include "pc/terminal/terminal_notice.h"

#include <gtest/gtest.h>

#include <string>

namespace pc {
namespace {

TEST(SizeNotice, TheScreenNeedsEightyByTwentyFive) {
  struct Case {
    int columns, rows;
    bool fits;
  };
  // Each limit is missed by one on its own, and 24 x 80 fails if columns and rows are swapped.
  const Case cases[] = {{80, 25, true}, {79, 25, false}, {80, 24, false}, {200, 60, true},
                        {81, 25, true}, {80, 26, true},  {0, 0, false},   {24, 80, false}};
  for (const Case& c : cases)
    EXPECT_EQ(ScreenFits(c.columns, c.rows), c.fits) << c.columns << " x " << c.rows;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  // No space goes before the first line, so text broken at single spaces comes back exactly.
  for (const std::string& line : lines) text += (text.empty() ? "" : " ") + line;
  return text;
}

TEST(SizeNotice, SaysTheSizeAndHowToGoOnOrLeave) {
  struct Case {
    NoticeLeave leave;
    const char* secondLine;
  };
  const Case cases[] = {
      {NoticeLeave::Once, "Make it larger to go on, or press Esc, Ctrl-C, q or Alt-Q to leave."},
      {NoticeLeave::Twice,
       "Make it larger to go on, or press Esc, Ctrl-C, q or Alt-Q twice to leave; what is not "
       "saved is lost."},
      {NoticeLeave::Again,
       "Press Esc, Ctrl-C, q or Alt-Q once more to leave; what is not saved is lost."},
  };
  for (const Case& c : cases) {
    // At 200 columns neither sentence has to be broken, so each is one line; the 24 rows are what
    // makes this terminal too small.
    const auto lines = SizeNotice(200, 24, c.leave);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "QUIDQUOTIENT needs a terminal of at least 80 x 25; this one is 200 x 24.");
    EXPECT_EQ(lines[1], c.secondLine);
  }
  EXPECT_EQ(SizeSentence(80, 24),
            "QUIDQUOTIENT needs a terminal of at least 80 x 25; this one is 80 x 24.");
}

TEST(SizeNotice, BreaksBetweenWordsToFitTheWidth) {
  const std::string size = "QUIDQUOTIENT needs a terminal of at least 80 x 25; this one is ";
  const std::string leave = "Make it larger to go on, or press Esc, Ctrl-C, q or Alt-Q to leave.";
  // 12 is the length of the longest word, QUIDQUOTIENT. In a narrower terminal it is split, and
  // joining with spaces would no longer give the text back.
  for (int columns = 12; columns <= 79; ++columns) {
    const auto lines = SizeNotice(columns, 24, NoticeLeave::Once);
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), static_cast<std::size_t>(columns)) << columns;
      EXPECT_NE(line.front(), ' ');
      EXPECT_NE(line.back(), ' ');
    }
    // Every break is at a space: joining the lines with spaces gives the text back.
    EXPECT_EQ(Joined(lines), size + std::to_string(columns) + " x 24. " + leave) << columns;
  }
  // The keys begin a line of their own.
  EXPECT_EQ(SizeNotice(20, 10, NoticeLeave::Once),
            (std::vector<std::string>{"QUIDQUOTIENT needs a", "terminal of at least",
                                      "80 x 25; this one is", "20 x 10.", "Make it larger to go",
                                      "on, or press Esc,", "Ctrl-C, q or Alt-Q", "to leave."}));
}

TEST(SizeNotice, ANarrowOrShortTerminalGetsWhatFits) {
  // The first word fills 8 columns and its last four letters take the next line, as "IENT needs"
  // would need 10. The third row is the last, so the rest of the text is cut off.
  EXPECT_EQ(SizeNotice(8, 3, NoticeLeave::Once),
            (std::vector<std::string>{"QUIDQUOT", "IENT", "needs a"}));
  EXPECT_EQ(SizeNotice(79, 1, NoticeLeave::Twice),
            (std::vector<std::string>{
                "QUIDQUOTIENT needs a terminal of at least 80 x 25; this one is 79 x 1."}));
  // With no columns or no rows there is nothing to draw on, and the result is an empty list.
  EXPECT_TRUE(SizeNotice(0, 10, NoticeLeave::Once).empty());
  EXPECT_TRUE(SizeNotice(10, 0, NoticeLeave::Once).empty());
}

TEST(SizeNotice, TheKeysThatLeave) {
  struct Case {
    BiosKey key;
    bool leaves;
  };
  // Neither field decides alone: scan code 46 leaves with character 3 but not with 0, and
  // character 0 leaves with scan code 16 but not with 46 or 59.
  const Case cases[] = {
      {{27, 1}, true},                                          // Esc
      {{3, 46}, true},                                          // Ctrl-C
      {{'q', 16}, true},  {{'Q', 16}, true}, {{0, 16}, true},   // Alt-Q
      {{0, 46}, false},                                         // Alt-C
      {{'x', 45}, false}, {{13, 28}, false}, {{4, 32}, false},  // Ctrl-D
      {{0, 59}, false},                                         // F1
      {{'w', 17}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LeavesNotice(c.key), c.leaves) << int{c.key.ch} << " " << int{c.key.scan};
  }
}

}  // namespace
}  // namespace pc
