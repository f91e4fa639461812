#include "pc/terminal_notice.h"

#include <gtest/gtest.h>

#include <string>

namespace pc {
namespace {

TEST(SizeNotice, TheScreenNeedsEightyByTwentyFive) {
  struct Case {
    int columns, rows;
    bool fits;
  };
  const Case cases[] = {{80, 25, true}, {79, 25, false}, {80, 24, false}, {200, 60, true},
                        {81, 25, true}, {80, 26, true},  {0, 0, false},   {24, 80, false}};
  for (const Case& c : cases) EXPECT_EQ(ScreenFits(c.columns, c.rows), c.fits) << c.columns << " x " << c.rows;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : " ") + line;
  return text;
}

TEST(SizeNotice, SaysTheSizeOnOneLineWhenItFits) {
  const auto lines = SizeNotice(79, 25);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "QUIDQUOTIENT needs a terminal of at least 80 x 25; this one is 79 x 25.");
}

TEST(SizeNotice, BreaksBetweenWordsToFitTheWidth) {
  const std::string whole = "QUIDQUOTIENT needs a terminal of at least 80 x 25; this one is ";
  for (int columns = 12; columns <= 70; ++columns) {
    const auto lines = SizeNotice(columns, 24);
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), static_cast<std::size_t>(columns)) << columns;
      EXPECT_NE(line.front(), ' ');
      EXPECT_NE(line.back(), ' ');
    }
    // Every break is at a space: joining the lines with spaces gives the text back.
    EXPECT_EQ(Joined(lines), whole + std::to_string(columns) + " x 24.") << columns;
  }
  EXPECT_EQ(SizeNotice(20, 10), (std::vector<std::string>{"QUIDQUOTIENT needs a", "terminal of at least",
                                                          "80 x 25; this one is", "20 x 10."}));
}

TEST(SizeNotice, ANarrowOrShortTerminalGetsWhatFits) {
  EXPECT_EQ(SizeNotice(8, 3), (std::vector<std::string>{"QUIDQUOT", "IENT", "needs a"}));
  EXPECT_TRUE(SizeNotice(0, 10).empty());
  EXPECT_TRUE(SizeNotice(10, 0).empty());
}

}  // namespace
}  // namespace pc
