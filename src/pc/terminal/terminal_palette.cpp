/*
 * Maps the sixteen PC colours to RGB, to xterm's 256 colours and to ANSI numbers. The search for
 * the nearest xterm colours runs at compile time, so NearestXterm256 only reads a table.
 */
#include "pc/terminal/terminal_palette.h"

#include <array>

namespace pc {
namespace {

constexpr Rgb kVga[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// Index 130 gives i = 114, level positions 3, 1, 0 and so 175, 95, 0; an index below 16 would fall
// outside kLevel.
constexpr Rgb Cube(int index) {
  constexpr int kLevel[6] = {0, 95, 135, 175, 215, 255};
  if (index < 232) {
    const int i = index - 16;
    return {kLevel[i / 36], kLevel[i / 6 % 6], kLevel[i % 6]};
  }
  const int grey = 8 + 10 * (index - 232);
  return {grey, grey, grey};
}

constexpr int Nearest(Rgb c) {
  int best = 16;
  // Above the largest possible distance, 3 * 255 * 255 = 195075, so the first candidate is taken.
  int bestDistance = 1 << 30;
  for (int i = 16; i < 256; ++i) {
    const Rgb x = Cube(i);
    const int d = (x.r - c.r) * (x.r - c.r) + (x.g - c.g) * (x.g - c.g) + (x.b - c.b) * (x.b - c.b);
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

constexpr std::array<int, 16> MakeNearest() {
  std::array<int, 16> nearest{};
  for (int i = 0; i < 16; ++i) nearest[i] = Nearest(kVga[i]);
  return nearest;
}
constexpr std::array<int, 16> kNearest = MakeNearest();

// Bits 0 and 2 trade places: 3 becomes 6, and 9 becomes 12.
constexpr int kAnsi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

}  // namespace

Rgb VgaColour(int pcColour) { return kVga[pcColour & 15]; }
Rgb Xterm256Colour(int index) { return Cube(index); }
int NearestXterm256(int pcColour) { return kNearest[pcColour & 15]; }
int AnsiColour(int pcColour) { return kAnsi[pcColour & 15]; }

}  // namespace pc
