/*
 * Tests how a PC screen cell becomes terminal output. StyleOf turns an attribute byte, a video
 * mode and the terminal's colour depth into a CellStyle; GlyphOf then turns a character code and
 * that style into a Unicode character. The style comes first because a hidden one blanks the
 * glyph.
 */
#include "pc/terminal/terminal_cell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/machine/video.h"

namespace pc {
namespace {

// Styles are compared as this text, so a failure reads plainly. A field left out here would go
// unchecked.
std::string Show(const CellStyle& s) {
  return "fg " + std::to_string(s.fg) + " bg " + std::to_string(s.bg) + (s.bold ? " bold" : "") +
         (s.underline ? " underline" : "") + (s.reverse ? " reverse" : "") +
         (s.blink ? " blink" : "") + (s.hidden ? " hidden" : "");
}

struct Case {
  std::uint8_t attr;
  std::uint8_t mode;
  ColourDepth depth;
  CellStyle style;
};

constexpr std::int16_t kD = CellStyle::kDefault;
constexpr auto k256 = ColourDepth::Xterm256;
constexpr auto k16 = ColourDepth::Ansi16;
constexpr auto k8 = ColourDepth::Ansi8;
constexpr auto kMono = ColourDepth::Mono;
constexpr std::uint8_t kColour = kColourTextMode;
// This is a video mode of the PC, while kMono is a terminal without colours; the table combines
// them freely.
constexpr std::uint8_t kMono7 = kMonoTextMode;

TEST(CellStyle, AttributesOnEachKindOfTerminal) {
  // The low four bits of an attribute are the foreground, the next three the background. ANSI
  // swaps the red and blue bits: 0x1E has foreground 14, which becomes 11, and background 1, which
  // becomes 4. With 8 colours the bright bit turns into bold, leaving 3. In the 256-colour rows,
  // 227 is 16 + 36 * 5 + 6 * 5 + 1. Without colours, 0x1F shows its background as reverse, and
  // 0x77 is hidden because both its colours are the same.
  const std::vector<Case> cases = {
      // 256 colours: the nearest of the cube
      {0x1E, kColour, k256, {.fg = 227, .bg = 19}},
      {0x07, kColour, k256, {.fg = 248, .bg = 16}},
      {0x9E, kColour, k256, {.fg = 227, .bg = 19, .blink = true}},
      {0x70, kColour, k256, {.fg = 16, .bg = 248}},
      // 16 colours: PC order to ANSI order, bright text stays a colour
      {0x1E, kColour, k16, {.fg = 11, .bg = 4}},
      {0x4B, kColour, k16, {.fg = 14, .bg = 1}},
      {0x36, kColour, k16, {.fg = 3, .bg = 6}},
      {0xC9, kColour, k16, {.fg = 12, .bg = 1, .blink = true}},
      // 8 colours: bright text is bold
      {0x1E, kColour, k8, {.fg = 3, .bg = 4, .bold = true}},
      {0x17, kColour, k8, {.fg = 7, .bg = 4}},
      {0x8F, kColour, k8, {.fg = 7, .bg = 0, .bold = true, .blink = true}},
      // a colour screen on a terminal without colours
      {0x07, kColour, kMono, {.fg = kD, .bg = kD}},
      {0x1F, kColour, kMono, {.fg = kD, .bg = kD, .bold = true, .reverse = true}},
      {0x77, kColour, kMono, {.fg = kD, .bg = kD, .reverse = true, .hidden = true}},
      // mode 7: intensity, underline, reverse, hidden; colours never used
      {0x07, kMono7, k256, {.fg = kD, .bg = kD}},
      {0x0F, kMono7, k256, {.fg = kD, .bg = kD, .bold = true}},
      {0x01, kMono7, k256, {.fg = kD, .bg = kD, .underline = true}},
      {0x09, kMono7, k16, {.fg = kD, .bg = kD, .bold = true, .underline = true}},
      {0x70, kMono7, k256, {.fg = kD, .bg = kD, .reverse = true}},
      {0xF0, kMono7, k8, {.fg = kD, .bg = kD, .reverse = true, .blink = true}},
      {0x00, kMono7, k256, {.fg = kD, .bg = kD, .hidden = true}},
      {0x08, kMono7, kMono, {.fg = kD, .bg = kD, .bold = true, .hidden = true}},
      {0x87, kMono7, kMono, {.fg = kD, .bg = kD, .blink = true}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Show(StyleOf(c.attr, c.mode, c.depth)), Show(c.style))
        << "attribute " << int{c.attr} << " mode " << int{c.mode} << " depth "
        << static_cast<int>(c.depth);
  }
}

// Blink is bit 7 and only bit 7, in every mode and on every terminal.
TEST(CellStyle, BlinkIsBitSeven) {
  for (const auto depth : {k256, k16, k8, kMono}) {
    for (const auto mode : {kColour, kMono7}) {
      // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never end the
      // loop.
      for (int attr = 0; attr < 256; ++attr) {
        EXPECT_EQ(StyleOf(static_cast<std::uint8_t>(attr), mode, depth).blink, (attr & 0x80) != 0)
            << attr;
      }
    }
  }
}

TEST(CellStyle, GlyphsAndHiddenCells) {
  EXPECT_EQ(GlyphOf(0xC9, StyleOf(0x1E, kColour, k256)), U'╔');
  // Codes below 0x20 have pictures in the PC character set, so 0x12 is an arrow and not a control
  // character.
  EXPECT_EQ(GlyphOf(0x12, StyleOf(0x07, kColour, k16)), U'↕');
  EXPECT_EQ(GlyphOf('A', StyleOf(0x00, kMono7, k256)), U' ');
  EXPECT_EQ(GlyphOf('A', StyleOf(0x00, kColour, k256)),
            U'A');  // black on black is still a character
}

}  // namespace
}  // namespace pc
