/*
 * Follows one size request through the stages of WindowGrowth. Ask leaves NotAsked for Asked or
 * LeftAlone, and Seen moves on to Grown once the requested size arrives. Another size then leads
 * to LeftAlone, which no call leaves again.
 */
#include "pc/terminal/terminal_window_size.h"

#include <algorithm>

#include "pc/machine/video.h"
#include "pc/terminal/terminal_notice.h"

namespace pc {

bool TakesWindowSizeRequest(std::string_view term) {
  // xterm-256color gives xterm; a name without a dash is compared whole.
  const std::string_view family = term.substr(0, term.find('-'));
  return family == "xterm" || family == "rxvt";
}

std::string WindowSizeRequest(TerminalSize size) {
  return "\x1b[8;" + std::to_string(size.rows) + ";" + std::to_string(size.columns) + "t";
}

std::optional<std::string> WindowGrowth::Ask(TerminalSize found) {
  if (stage_ != Stage::NotAsked) return std::nullopt;
  // Set before the fit check, so that a second call cannot ask even when the first found enough
  // room.
  stage_ = Stage::LeftAlone;
  if (ScreenFits(found.columns, found.rows)) return std::nullopt;
  stage_ = Stage::Asked;
  found_ = found;
  // Each side grows on its own: 100 x 20 asks for 100 x 25.
  requested_ = {std::max(found.columns, kColumns), std::max(found.rows, kRows)};
  return WindowSizeRequest(requested_);
}

bool WindowGrowth::Seen(TerminalSize now) {
  switch (stage_) {
    case Stage::Asked:
      if (now == requested_) {
        stage_ = Stage::Grown;
        return true;
      }
      if (now != found_) stage_ = Stage::LeftAlone;  // resized some other way
      return false;
    case Stage::Grown:
      if (now == requested_) return false;
      stage_ = Stage::LeftAlone;
      return true;
    case Stage::NotAsked:
    case Stage::LeftAlone:
      return false;
  }
  return false;
}

std::string WindowGrowth::Restore() const {
  return stage_ == Stage::Grown ? WindowSizeRequest(found_) : std::string();
}

}  // namespace pc
