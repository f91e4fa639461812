#pragma once
#include <optional>
#include <string>
#include <string_view>

// Asking a terminal window to grow to the PC's screen, and giving its size
// back at the end: the xterm window-size request (ESC [ 8 ; rows ; columns t).
// Pure, so tests walk it through the sizes a terminal reports.
namespace pc {

struct TerminalSize {
  int columns = 0, rows = 0;
  friend constexpr bool operator==(TerminalSize, TerminalSize) = default;
};

// The terminal type is an emulator in a window of its own that takes the
// request (obeying it where the user allows): xterm and the many emulators
// that call themselves xterm, and rxvt. Not multiplexers (screen, tmux: their
// size is their client's), consoles (linux: the size of the display mode),
// or anything else.
bool TakesWindowSizeRequest(std::string_view term);

// The request for a text area of that size.
std::string WindowSizeRequest(TerminalSize size);

// The one request of a run and what came of it.
class WindowGrowth {
 public:
  // At start, with the size found: the request to send when the terminal is
  // smaller than the screen (it grows to at least 80 x 25, never shrinks).
  // Only the first call of a run may ask.
  [[nodiscard]] std::optional<std::string> Ask(TerminalSize found);

  // The terminal has this size now. True when what Restore() answers has
  // changed: the terminal took the request, or has since been resized by
  // someone else (then its size is left alone).
  [[nodiscard]] bool Seen(TerminalSize now);

  // What gives the terminal the size it was found with, at the end of the
  // run; empty unless the request changed it and it has stayed so.
  std::string Restore() const;

 private:
  enum class Stage { NotAsked, Asked, Grown, LeftAlone };
  Stage stage_ = Stage::NotAsked;
  TerminalSize found_, requested_;
};

}  // namespace pc
