#pragma once
#include <cstdint>

#include "pc/machine/crt.h"
#include "pc/machine/pc_fwd.h"
#include "pc/machine/video.h"
#include "services/settings/settings_fwd.h"

namespace dos {

// A copy of the whole text screen in video-memory layout: character, then
// attribute, cell by cell from the top left.
using ScreenImage = pc::ScreenImage;

void SaveScreen(const pc::Pc& pc, ScreenImage& image);
// Clears the current window (homing the cursor in it), then puts every byte of
// the image back; the caller sets its window and cursor itself.
void RestoreScreen(pc::Pc& pc, const ScreenImage& image);

// What a caller keeps while a service draws over its screen: the whole screen,
// taken before the service, with the text window and the cursor in it.
class SavedScreen {
 public:
  explicit SavedScreen(pc::Pc& pc);
  // The screen as it was taken, then the window and the cursor.
  void PutBack() const;
  // The same, writing on in PromptText on WorkBack.
  void PutBack(const settings::ColorScheme& colors) const;

 private:
  pc::Pc& pc_;
  pc::WindowRect window_;
  int x_, y_;
  ScreenImage image_{};
};

// The scan code of the keystrokes the program puts in the ring itself (an
// Enter or an Esc of its own), which no key of the keyboard has.
inline constexpr std::uint8_t kInjectedScan = 92;

// Appends a keystroke to the BIOS keyboard ring, read after every key already
// waiting. When the ring is full the new key is dropped; the waiting keys stay.
void InjectKey(pc::Pc& pc, std::uint8_t ch, std::uint8_t scan);

}  // namespace dos
