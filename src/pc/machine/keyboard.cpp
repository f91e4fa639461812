/*
 * Keeps keystrokes in a ring inside the BIOS data bytes, where the head and tail offsets live too.
 * Typed and injected keys all enter through Store and leave through Take. ReadKey splits an
 * extended key over two calls, holding the second half outside the ring.
 */
#include "pc/machine/keyboard.h"

#include "pc/machine/host.h"

namespace pc {
namespace {

// From the last slot, 0x3C, the next offset 0x3E is past the end and wraps to 0x1E.
int NextSlot(int offset) {
  offset += 2;
  return offset > kKeyRingEnd ? kKeyRingStart : offset;
}

}  // namespace

// Pointers left at zero would store keys from offset 0 upwards, over the pointers themselves.
Keyboard::Keyboard(Host& host, const VideoMemory& video) : host_(host), video_(video) {
  SetPointers(kKeyRingStart, kKeyRingStart);
}

void Keyboard::SetWord(int offset, int value) {
  biosData_[offset] = static_cast<std::uint8_t>(value & 0xFF);
  biosData_[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

void Keyboard::SetPointers(int head, int tail) {
  SetWord(kKeyHeadOffset, head);
  SetWord(kKeyTailOffset, tail);
}

// One slot stays unused, since equal pointers already mean empty.
bool Keyboard::RingFull() const { return NextSlot(Tail()) == Head(); }

bool Keyboard::Store(BiosKey key) {
  if (RingFull()) return false;
  int tail = Tail();
  biosData_[tail] = key.ch;
  biosData_[tail + 1] = key.scan;
  SetWord(kKeyTailOffset, NextSlot(tail));
  return true;
}

// The ring must not be empty; this is not checked here.
BiosKey Keyboard::Take() {
  const int head = Head();
  BiosKey key{biosData_[head], biosData_[head + 1]};
  SetWord(kKeyHeadOffset, NextSlot(head));
  return key;
}

void Keyboard::TakeTypedKey() {
  if (!RingEmpty()) return;
  if (const auto key = host_.NextKey(false)) Store(*key);
}

bool Keyboard::Type(BiosKey key) { return Store(key); }

bool Keyboard::KeyPressed() {
  if (scanPending_) return true;
  TakeTypedKey();
  return !RingEmpty();
}

std::uint8_t Keyboard::ReadKey() {
  if (scanPending_) {
    scanPending_ = false;
    return pendingScan_;
  }
  TakeTypedKey();
  // NextKey may come back without a key, so the ring is tested again.
  while (RingEmpty()) {
    host_.Present(video_);
    if (const auto key = host_.NextKey(true)) Store(*key);
  }
  const BiosKey key = Take();
  if (key.ch == 0) {
    scanPending_ = true;
    pendingScan_ = key.scan;
  }
  return key.ch;
}

BiosKey Keyboard::ReadWholeKey() {
  const std::uint8_t ch = ReadKey();
  if (ch != 0) return {ch, 0};
  return {0, ReadKey()};
}

bool Keyboard::InjectKey(std::uint8_t ch, std::uint8_t scan) { return Store({ch, scan}); }

}  // namespace pc
