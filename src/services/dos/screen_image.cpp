/*
 * Keeps a copy of the text screen with its window and cursor, so that a caller can let something
 * else draw over it and then write on where it was.
 */
#include "services/dos/screen_image.h"

#include "pc/machine/pc.h"
#include "services/settings/color_scheme.h"

namespace dos {

void SaveScreen(const pc::Pc& pc, ScreenImage& image) { image = pc.video.Image(); }

void RestoreScreen(pc::Pc& pc, const ScreenImage& image) {
  pc.crt.ClrScr();
  pc.video.PutImage(image);
}

SavedScreen::SavedScreen(pc::Pc& pc)
    : pc_(pc), window_(pc.crt.CurrentWindow()), x_(pc.crt.WhereX()), y_(pc.crt.WhereY()) {
  SaveScreen(pc, image_);
}

void SavedScreen::PutBack() const {
  RestoreScreen(pc_, image_);
  // The window goes first, since GotoXY counts from the window's corner and not the screen's.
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
