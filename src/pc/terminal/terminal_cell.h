#pragma once
#include <cstdint>

#include "pc/terminal/terminal_palette.h"

// How a cell of the PC's text screen (character and attribute) looks on a
// host terminal. Pure, so tests take it cell by cell.
namespace pc {

// What the terminal is asked to show for an attribute.
struct CellStyle {
  static constexpr std::int16_t kDefault = -1;  // the terminal's own colour

  std::int16_t fg = kDefault, bg = kDefault;  // terminal colour numbers
  bool bold = false, underline = false, reverse = false, blink = false;
  bool hidden = false;  // the attribute shows no character (mode 7)

  friend constexpr bool operator==(const CellStyle&, const CellStyle&) = default;
};

// Colour modes: background bits 4-6, text colour bits 0-3, blink bit 7; with
// eight colours the bright half of the text colours is bold. Monochrome mode
// 7, and a terminal without colours: intensity is bold, 0x70 is reverse video,
// text colour 1 underlines, and no colour at all (0x00, 0x08, 0x80) hides the
// character; a colour screen on a monochrome terminal shows a coloured
// background as reverse video and text in its own background's colour hidden.
CellStyle StyleOf(std::uint8_t attr, std::uint8_t videoMode, ColourDepth depth);

// The character the cell shows: its CP437 glyph, or a blank when hidden.
char32_t GlyphOf(std::uint8_t ch, const CellStyle& style);

}  // namespace pc
