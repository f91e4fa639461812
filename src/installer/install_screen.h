#pragma once
#include <algorithm>
#include <array>
#include <cstdint>

#include "pc/machine/crt.h"
#include "pc/machine/video.h"

namespace install {

// The whole text screen, character and attribute of every cell, as the
// video segment holds it.
using ScreenCopy = std::array<std::uint8_t, pc::kScreenBytes>;

inline ScreenCopy TakeScreen(const pc::VideoMemory& video) {
  ScreenCopy copy{};
  std::copy_n(video.Bytes(), copy.size(), copy.begin());
  return copy;
}

inline void PutScreenBack(pc::VideoMemory& video, const ScreenCopy& copy) {
  for (std::size_t offset = 0; offset < copy.size(); ++offset) {
    video.SetByte(static_cast<int>(offset), copy[offset]);
  }
}

// A window of the screen, cleared in the attribute; it stays the current
// window, its cursor at the top left.
inline void ClearWindow(pc::Crt& crt, int x1, int y1, int x2, int y2, std::uint8_t attr) {
  crt.Window(x1, y1, x2, y2);
  crt.SetTextAttr(attr);
  crt.ClrScr();
}

}  // namespace install
