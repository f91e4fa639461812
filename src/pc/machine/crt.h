#pragma once
#include <cstdint>
#include <string_view>

#include "pc/machine/video.h"

namespace pc {

class Speaker;

// A text window: 1-based, inclusive screen columns and rows.
struct WindowRect {
  int x1 = 1, y1 = 1, x2 = kColumns, y2 = kRows;
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

// The text-window layer of the run-time library. Coordinates are 1-based and
// relative to the current window; writing wraps at the right edge and scrolls
// the window at its bottom.
class Crt {
 public:
  Crt(VideoMemory& video, Speaker& speaker);

  // Sets the video mode: whole-screen window, screen cleared, TextAttr back
  // to the attribute found at start.
  void TextMode(std::uint8_t mode);
  std::uint8_t LastMode() const { return video_.Mode(); }

  void Window(int x1, int y1, int x2, int y2);
  WindowRect CurrentWindow() const { return window_; }
  void SetWindow(const WindowRect& rect) { Window(rect.x1, rect.y1, rect.x2, rect.y2); }

  void GotoXY(int x, int y);
  int WhereX() const { return video_.CursorX() + 1 - (window_.x1 - 1); }
  int WhereY() const { return video_.CursorY() + 1 - (window_.y1 - 1); }

  void ClrScr();
  void ClrEol();
  void InsLine();
  void DelLine();

  void Write(std::string_view text);
  void Write(char ch) { Write(std::string_view(&ch, 1)); }
  void WriteLn(std::string_view text = {});

  std::uint8_t TextAttr() const { return textAttr_; }
  void SetTextAttr(std::uint8_t attr) { textAttr_ = attr; }
  // The low nibble; a colour above 15 (16 + c, 128 + c) is c blinking.
  void TextColor(std::uint8_t colour) {
    if (colour > 15) colour = static_cast<std::uint8_t>((colour & 0x0F) | 0x80);
    textAttr_ = static_cast<std::uint8_t>((textAttr_ & 0x70) | colour);
  }
  // Background, bits 4-6.
  void TextBackground(std::uint8_t colour) {
    textAttr_ = static_cast<std::uint8_t>((textAttr_ & 0x8F) | ((colour & 0x07) << 4));
  }
  // Background x 17: cleared cells are plain background.
  void SetBackgroundWhole(std::uint8_t colour) {
    textAttr_ = static_cast<std::uint8_t>(colour * 17);
  }

  // BIOS video service 09h: the character with the attribute, count times
  // from the cursor on; the cursor does not move.
  void BiosWriteCharAttr(std::uint8_t ch, std::uint8_t attr, int count = 1);
  // BIOS video service 06h: scroll the screen rectangle up by lines (0 clears
  // it), new lines in attr. Screen coordinates, 1-based.
  void BiosScrollUp(int lines, std::uint8_t attr, const WindowRect& rect);
  // BIOS video service 07h: the same, scrolling down.
  void BiosScrollDown(int lines, std::uint8_t attr, const WindowRect& rect);

  VideoMemory& Video() { return video_; }

 private:
  void Newline();
  void ScrollWindowUp();

  VideoMemory& video_;
  Speaker& speaker_;
  WindowRect window_;
  std::uint8_t textAttr_;
  std::uint8_t normAttr_;
};

}  // namespace pc
