#pragma once
#include <cstdint>
#include <string_view>

#include "services/settings/screen.h"

namespace entry {

// The notice for a hot key pressed while a number is typed, or empty when the
// key's service may run: Alt-C (pocket calculator) and F10 (help) at cursor
// index 0. Alt-P, Alt-N, Alt-M and F5 are always refused.
std::string_view HotKeyNotice(std::uint8_t scan, int cursorIndex);

// Answers a hot key of the field editor. The screen, window and cursor are
// saved, the service runs or the refusal is shown in a NoticeBox until a key
// is pressed, and all is put back, with the colours PromptText on WorkBack.
void HotKeyGuard(settings::Screen screen, std::uint8_t scan, int cursorIndex);

}  // namespace entry
