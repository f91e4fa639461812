#include "dos/screen_image.h"

#include "pc/pc.h"

namespace dos {

void SaveScreen(const pc::Pc& pc, ScreenImage& image) {
  // The segment follows the mode (B000h in mode 7); the block is the same memory.
  for (std::size_t offset = 0; offset < image.size(); ++offset) {
    image[offset] = pc.video.Byte(static_cast<int>(offset));
  }
}

void RestoreScreen(pc::Pc& pc, const ScreenImage& image) {
  pc.crt.ClrScr();
  for (std::size_t offset = 0; offset < image.size(); ++offset) {
    pc.video.SetByte(static_cast<int>(offset), image[offset]);
  }
}

void InjectKey(pc::Pc& pc, std::uint8_t ch, std::uint8_t scan) { pc.keyboard.InjectKey(ch, scan); }

}  // namespace dos
