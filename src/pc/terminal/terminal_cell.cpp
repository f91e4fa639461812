/*
 * Turns a text-mode attribute byte into terminal colours and flags, then picks the character to
 * draw. GlyphOf relies on the hidden flag, so StyleOf has to run first for the same cell.
 */
#include "pc/terminal/terminal_cell.h"

#include "pc/machine/video.h"
#include "pc/terminal/terminal_keys.h"

namespace pc {

CellStyle StyleOf(std::uint8_t attr, std::uint8_t videoMode, ColourDepth depth) {
  const int fg = attr & 0x0F, bg = (attr >> 4) & 0x07;
  CellStyle style;
  style.blink = (attr & 0x80) != 0;
  if (videoMode == kMonoTextMode || depth == ColourDepth::Mono) {
    if (videoMode == kMonoTextMode) {
      // The mask drops blink and intensity, so 0x88 still hides its character and 0xF8 still
      // reverses.
      const int colours = attr & 0x77;
      style.hidden = colours == 0x00;
      style.reverse = colours == 0x70;
      style.underline = (attr & 0x07) == 0x01;
    } else {
      // Text keeps its intensity bit here, so 0x19 (text 9 on 1) stays visible.
      style.hidden = fg == bg;
      style.reverse = bg != 0;
    }
    style.bold = (fg & 0x08) != 0;
    return style;
  }
  switch (depth) {
    case ColourDepth::Xterm256:
      style.fg = static_cast<std::int16_t>(NearestXterm256(fg));
      style.bg = static_cast<std::int16_t>(NearestXterm256(bg));
      break;
    case ColourDepth::Ansi16:
      style.fg = static_cast<std::int16_t>(AnsiColour(fg));
      style.bg = static_cast<std::int16_t>(AnsiColour(bg));
      break;
    case ColourDepth::Ansi8:
    case ColourDepth::Mono:
      // Bright text 12 becomes ANSI red 1, with bold standing for the lost bit.
      style.fg = static_cast<std::int16_t>(AnsiColour(fg & 0x07));
      style.bg = static_cast<std::int16_t>(AnsiColour(bg));
      style.bold = (fg & 0x08) != 0;
      break;
  }
  return style;
}

char32_t GlyphOf(std::uint8_t ch, const CellStyle& style) {
  return style.hidden ? U' ' : Cp437Glyph(ch);
}

}  // namespace pc
