#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "pc/machine/video.h"
#include "pc/terminal/terminal_cell.h"

// The bytes that bring a terminal from the frame it shows to a new one: a
// pure function of the two frames, the pen and cursor the terminal has, and
// what the terminal can do. Cursor moves and attributes are ECMA-48 (the form
// of every terminfo entry the front-end accepts); the glyphs are UTF-8.
namespace pc {

// What the writer may use of the terminal.
struct WriterCaps {
  ColourDepth depth = ColourDepth::Xterm256;
  int columns = kColumns, rows = kRows;  // the terminal's size, at least the frame's
  bool bce = false;                      // an erase fills with the pen's background (terminfo bce)
  bool eraseLine = false;                // ESC [ K (el)
  bool columnAddress = false;            // ESC [ n G (hpa)
  bool lateWrap = true;  // writing the last column wraps only at the next character (xenl)
  // Moving rows: a scroll region (csr, ESC [ t ; b r) with index and reverse
  // index (ind: LF or ESC D, ri: ESC M), and ESC [ n S / ESC [ n T (indn,
  // rin) within it; or inserting and deleting lines (ESC [ n L, ESC [ n M:
  // il, dl).
  bool scrollRegion = false;
  std::string index = "\n";
  bool scrollByCount = false;
  bool insertDeleteLine = false;
  std::string cursorInvisible, cursorVisible;  // civis, cnorm; empty when missing
};

// One cell of the PC's screen: character and attribute.
struct Cell {
  std::uint8_t ch = ' ', attr = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// What the PC's screen shows: the cells, the video mode they are read in,
// and the BIOS cursor (hidden when it stands outside the screen).
struct Frame {
  std::array<Cell, kColumns * kRows> cells{};
  std::uint8_t mode = kColourTextMode;
  int cursorX = 0, cursorY = 0;

  Cell& At(int x, int y) { return cells[static_cast<std::size_t>(y * kColumns + x)]; }
  const Cell& At(int x, int y) const { return cells[static_cast<std::size_t>(y * kColumns + x)]; }
  bool CursorShown() const {
    return cursorX >= 0 && cursorX < kColumns && cursorY >= 0 && cursorY < kRows;
  }
  static Frame Of(const VideoMemory& video);
  void Assign(const VideoMemory& video);
};

// What the terminal shows and where its pen and cursor are, as far as known.
// After the last column the cursor stands at x == caps.columns until the
// next character wraps it.
struct TerminalState {
  Frame frame;
  // How each cell of it looks, as the writer packs it.
  std::array<std::uint64_t, kColumns * kRows> looks{};
  // Where the writer can move rows: a hash of each row's cells, for the rows
  // whose bit is set (the others are hashed when next needed).
  std::array<std::uint64_t, kRows> rowHashes{};
  std::uint32_t hashedRows = 0;  // bit y for row y
  CellStyle pen;
  int x = 0, y = 0;
  bool cursorShown = true;
  bool frameKnown = false, penKnown = false, positionKnown = false, visibilityKnown = false;

  // Trusts nothing the terminal shows: the next frame is painted whole.
  void Forget() { frameKnown = penKnown = positionKnown = visibilityKnown = false; }
};

// Appends to out the bytes that make the terminal show `next`, and brings the
// state up to date with them.
void WriteFrame(const Frame& next, const WriterCaps& caps, TerminalState& state, std::string& out);

// Appends the bytes that blank what lies right of and below the frame on a
// larger terminal, in the terminal's own colours.
void EraseOutsideFrame(const WriterCaps& caps, TerminalState& state, std::string& out);

// The UTF-8 form of a PC character's glyph.
std::string_view Utf8Glyph(std::uint8_t ch);

}  // namespace pc
