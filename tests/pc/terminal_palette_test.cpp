#include "pc/terminal/terminal_palette.h"

#include <gtest/gtest.h>

#include <set>

namespace pc {
namespace {

int Distance(Rgb a, Rgb b) {
  return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

// ANSI numbers its colours by their channels: red 1, green 2, blue 4, bright
// 8. Each PC colour must land on the ANSI colour with the same channels lit
// (brown, red with half green, is yellow).
TEST(Palette, AnsiColoursHaveThePcColoursChannels) {
  for (int pc = 0; pc < 16; ++pc) {
    const Rgb c = VgaColour(pc);
    const bool bright = pc >= 8;
    const int floor = bright ? 0x55 : 0x00;  // the bright colours add 0x55 to every channel
    const int channels = (c.r > floor ? 1 : 0) | (c.g > floor ? 2 : 0) | (c.b > floor ? 4 : 0);
    const int expected = (pc == 8 ? 0 : channels) + (bright ? 8 : 0);  // dark grey is bright black
    EXPECT_EQ(AnsiColour(pc), expected) << "PC colour " << pc;
  }
}

TEST(Palette, AnsiColoursAreAllDifferent) {
  std::set<int> seen;
  for (int pc = 0; pc < 16; ++pc) seen.insert(AnsiColour(pc));
  EXPECT_EQ(seen.size(), 16u);
}

TEST(Palette, Xterm256ColoursAreTheNearestOfTheCubeAndRamp) {
  const int expected[16] = {16,  19, 34, 37, 124, 127, 130, 248,
                            240, 63, 83, 87, 203, 207, 227, 231};
  for (int pc = 0; pc < 16; ++pc) {
    EXPECT_EQ(NearestXterm256(pc), expected[pc]) << "PC colour " << pc;
    const int chosen = Distance(Xterm256Colour(NearestXterm256(pc)), VgaColour(pc));
    for (int index = 16; index < 256; ++index) {
      EXPECT_LE(chosen, Distance(Xterm256Colour(index), VgaColour(pc))) << pc << " vs " << index;
    }
  }
}

TEST(Palette, VgaColoursAndTheXtermCube) {
  EXPECT_EQ(VgaColour(6), (Rgb{0xAA, 0x55, 0x00}));  // brown, not dark yellow
  EXPECT_EQ(VgaColour(9), (Rgb{0x55, 0x55, 0xFF}));
  EXPECT_EQ(Xterm256Colour(16), (Rgb{0, 0, 0}));
  EXPECT_EQ(Xterm256Colour(196), (Rgb{255, 0, 0}));
  EXPECT_EQ(Xterm256Colour(130), (Rgb{175, 95, 0}));
  EXPECT_EQ(Xterm256Colour(232), (Rgb{8, 8, 8}));
  EXPECT_EQ(Xterm256Colour(255), (Rgb{238, 238, 238}));
}

}  // namespace
}  // namespace pc
