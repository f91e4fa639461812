#include "pc/machine/keyboard.h"

#include "pc/machine/host.h"

namespace pc {
namespace {

int NextSlot(int offset) {
  offset += 2;
  return offset > kKeyRingEnd ? kKeyRingStart : offset;
}

}  // namespace

Keyboard::Keyboard(Host& host, const VideoMemory& video) : host_(host), video_(video) {
  SetPointers(kKeyRingStart, kKeyRingStart);
}

void Keyboard::SetWord(int offset, int value) {
  bios_data_[offset] = static_cast<std::uint8_t>(value & 0xFF);
  bios_data_[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

void Keyboard::SetPointers(int head, int tail) {
  SetWord(kKeyHeadOffset, head);
  SetWord(kKeyTailOffset, tail);
}

bool Keyboard::RingFull() const { return NextSlot(Tail()) == Head(); }

bool Keyboard::Store(BiosKey key) {
  if (RingFull()) return false;
  int tail = Tail();
  bios_data_[tail] = key.ch;
  bios_data_[tail + 1] = key.scan;
  SetWord(kKeyTailOffset, NextSlot(tail));
  return true;
}

BiosKey Keyboard::Take() {
  const int head = Head();
  BiosKey key{bios_data_[head], bios_data_[head + 1]};
  SetWord(kKeyHeadOffset, NextSlot(head));
  return key;
}

void Keyboard::TakeTypedKey() {
  if (!RingEmpty()) return;
  if (const auto key = host_.NextKey(false)) Store(*key);
}

bool Keyboard::Type(BiosKey key) { return Store(key); }

bool Keyboard::KeyPressed() {
  if (scan_pending_) return true;
  TakeTypedKey();
  return !RingEmpty();
}

std::uint8_t Keyboard::ReadKey() {
  if (scan_pending_) {
    scan_pending_ = false;
    return pending_scan_;
  }
  TakeTypedKey();
  while (RingEmpty()) {
    host_.Present(video_);
    if (const auto key = host_.NextKey(true)) Store(*key);
  }
  const BiosKey key = Take();
  if (key.ch == 0) {
    scan_pending_ = true;
    pending_scan_ = key.scan;
  }
  return key.ch;
}

BiosKey Keyboard::ReadWholeKey() {
  const std::uint8_t ch = ReadKey();
  if (ch != 0) return {ch, 0};
  return {0, ReadKey()};
}

bool Keyboard::InjectKey(std::uint8_t ch, std::uint8_t scan) {
  return Store({ch, scan});
}

}  // namespace pc
