#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/keys/bios_key.h"

// What the terminal front-end needs that involves no terminal: the PC
// character set in Unicode, and the decoder of the bytes a terminal sends for
// keys. Both are pure, so tests feed them strings.
namespace pc {

// The glyph a PC shows for a character code (code page 437). Codes 0-31 and
// 127 are glyphs too (0x12 is the up-down arrow, 0x7F the house); 0 and 255
// show as blanks.
char32_t Cp437Glyph(std::uint8_t code);

// The PC character a typed Unicode character stands for: printable ASCII and
// the glyphs of 128-255. Controls and characters outside the PC set have none.
std::optional<std::uint8_t> Cp437FromUnicode(char32_t c);

// Turns the bytes a terminal sends into the keys a PC BIOS would report.
//
// Read forms: xterm (CSI 1;m P..S, CSI n;m ~, SS3 P..S, CSI/SS3 A..D H F),
// the linux console (CSI [ A..E, CSI 1~ .. 6~), rxvt (CSI n~ with Shift-F1 as
// 23~ .. Shift-F10 as 34~, n$ for Shift, n^ for Ctrl, n@ for both), an Esc
// before a key or a sequence as Alt, and UTF-8. Keys the PC keyboard BIOS
// does not report (Alt with a cursor key, Ctrl-Up, F11) are dropped, and so is
// every sequence not understood: none of its bytes become keys.
//
// An Esc with nothing after it within kEscTimeoutMs is the Esc key; one that
// has a byte that makes no Alt combination after it is the Esc key too, so
// that no keystroke is lost. A sequence not complete within kEscTimeoutMs, or
// longer than any key's, ends there and what follows is decoded afresh.
//
// The keys depend only on the bytes and the gaps of time between them, never
// on how the bytes were split across reads.
class KeyDecoder {
 public:
  static constexpr std::uint32_t kEscTimeoutMs = 50;

  // Bytes that arrived gapMs after the previous ones; the keys they complete.
  std::vector<BiosKey> Feed(std::string_view bytes, std::uint32_t gapMs);

  // Nothing more came within kEscTimeoutMs: the held bytes stand alone.
  std::vector<BiosKey> Expire();

  // Holds the start of a sequence that further bytes may complete.
  bool Waiting() const { return !held_.empty(); }

 private:
  void Decode(bool complete, std::vector<BiosKey>& out);

  std::string held_;  // never longer than a control sequence can grow
};

}  // namespace pc
