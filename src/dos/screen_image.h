#pragma once
#include <array>
#include <cstdint>

namespace pc {
class Pc;
}

namespace dos {

// A copy of the whole text screen in video-memory layout: character, then
// attribute, cell by cell from the top left.
using ScreenImage = std::array<std::uint8_t, 4000>;

void SaveScreen(const pc::Pc& pc, ScreenImage& image);
// Clears the current window (homing the cursor in it), then puts every byte of
// the image back; the caller sets its window and cursor itself.
void RestoreScreen(pc::Pc& pc, const ScreenImage& image);

// The scan code of the keystrokes the program puts in the ring itself (an
// Enter or an Esc of its own), which no key of the keyboard has.
inline constexpr std::uint8_t kInjectedScan = 92;

// Appends a keystroke to the BIOS keyboard ring, read after every key already
// waiting. When the ring is full the new key is dropped; the waiting keys stay.
void InjectKey(pc::Pc& pc, std::uint8_t ch, std::uint8_t scan);

}  // namespace dos
