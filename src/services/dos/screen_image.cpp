#include "services/dos/screen_image.h"

#include "pc/machine/pc.h"
#include "services/settings/color_scheme.h"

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

SavedScreen::SavedScreen(pc::Pc& pc)
    : pc_(pc), window_(pc.crt.CurrentWindow()), x_(pc.crt.WhereX()), y_(pc.crt.WhereY()) {
  SaveScreen(pc, image_);
}

void SavedScreen::PutBack() const {
  RestoreScreen(pc_, image_);
  pc_.crt.SetWindow(window_);
  pc_.crt.GotoXY(x_, y_);
}

void SavedScreen::PutBack(const settings::ColorScheme& colors) const {
  PutBack();
  pc_.crt.SetBackgroundWhole(colors.WorkBack);
  pc_.crt.TextColor(colors.PromptText);
}

void InjectKey(pc::Pc& pc, std::uint8_t ch, std::uint8_t scan) { pc.keyboard.InjectKey(ch, scan); }

}  // namespace dos
