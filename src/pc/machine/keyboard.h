#pragma once
#include <array>
#include <cstdint>

#include "pc/keys/bios_key.h"

namespace pc {

class Host;
class VideoMemory;

// Offsets in the BIOS data area (segment 0040h).
inline constexpr int kKeyHeadOffset = 0x1A;
inline constexpr int kKeyTailOffset = 0x1C;
inline constexpr int kKeyRingStart = 0x1E;
inline constexpr int kKeyRingEnd = 0x3D;  // last byte of the last slot

// The BIOS keyboard: the ring of 16 two-byte slots in the BIOS data area
// (15 usable) and the run-time library's KeyPressed and ReadKey on top of it.
// The host's typed keys enter the ring one at a time, when it is empty and the
// program asks for a key, so keys the program injects are read before keys the
// user has not yet been seen to type.
class Keyboard {
 public:
  Keyboard(Host& host, const VideoMemory& video);

  bool KeyPressed();
  // An extended key reads as 0, then its scan code on the next call.
  std::uint8_t ReadKey();
  // One key read whole: a plain key as its character (scan code 0), an
  // extended one as character 0 and its scan code.
  BiosKey ReadWholeKey();

  // Puts a keystroke at the tail of the ring, as the menus do. A full ring
  // keeps the keys waiting in it and drops the new one; false then.
  bool InjectKey(std::uint8_t ch, std::uint8_t scan);
  // The keyboard interrupt's path: a key typed now. False when the ring is full.
  bool Type(BiosKey key);

  int Head() const { return Word(kKeyHeadOffset); }
  int Tail() const { return Word(kKeyTailOffset); }
  void SetPointers(int head, int tail);
  std::uint8_t DataByte(int offset) const { return biosData_[offset]; }
  bool RingEmpty() const { return Head() == Tail(); }
  bool RingFull() const;

 private:
  int Word(int offset) const { return biosData_[offset] | (biosData_[offset + 1] << 8); }
  void SetWord(int offset, int value);
  // Moves the next key the user typed into an empty ring.
  void TakeTypedKey();
  bool Store(BiosKey key);
  BiosKey Take();

  Host& host_;
  const VideoMemory& video_;
  std::array<std::uint8_t, 256> biosData_{};
  bool scanPending_ = false;
  std::uint8_t pendingScan_ = 0;
};

}  // namespace pc
