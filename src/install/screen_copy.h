#pragma once
#include <algorithm>
#include <array>
#include <cstdint>

#include "pc/video.h"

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

}  // namespace install
