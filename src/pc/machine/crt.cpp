#include "pc/machine/crt.h"

#include "pc/machine/speaker.h"

namespace pc {
namespace {

// The attribute the run-time library starts with: the one under the cursor.
// A cursor put off the screen (a parent may hide it so) finds light grey.
std::uint8_t AttrAtCursor(const VideoMemory& video) {
  if (video.CursorX() >= kColumns || video.CursorY() >= kRows) return 0x07;
  return video.Attr(video.CursorX(), video.CursorY());
}

}  // namespace

Crt::Crt(VideoMemory& video, Speaker& speaker)
    : video_(video),
      speaker_(speaker),
      text_attr_(AttrAtCursor(video)),
      norm_attr_(text_attr_) {}

void Crt::TextMode(std::uint8_t mode) {
  video_.SetMode(mode);
  text_attr_ = norm_attr_;
  window_ = WindowRect{};
  BiosScrollUp(0, 0x07, window_);
  video_.SetCursor(0, 0);
}

void Crt::Window(int x1, int y1, int x2, int y2) {
  if (x1 < 1 || y1 < 1 || x2 > kColumns || y2 > kRows || x1 > x2 || y1 > y2) return;
  window_ = WindowRect{x1, y1, x2, y2};
  video_.SetCursor(x1 - 1, y1 - 1);
}

void Crt::GotoXY(int x, int y) {
  if (x < 1 || y < 1 || x > window_.x2 - window_.x1 + 1 || y > window_.y2 - window_.y1 + 1) return;
  video_.SetCursor(window_.x1 + x - 2, window_.y1 + y - 2);
}

void Crt::ClrScr() {
  BiosScrollUp(0, text_attr_, window_);
  video_.SetCursor(window_.x1 - 1, window_.y1 - 1);
}

void Crt::ClrEol() {
  const int y = video_.CursorY();
  for (int x = video_.CursorX(); x < window_.x2; ++x) video_.Put(x, y, ' ', text_attr_);
}

void Crt::InsLine() {
  BiosScrollDown(1, text_attr_, {window_.x1, video_.CursorY() + 1, window_.x2, window_.y2});
}

void Crt::DelLine() {
  BiosScrollUp(1, text_attr_, {window_.x1, video_.CursorY() + 1, window_.x2, window_.y2});
}

void Crt::ScrollWindowUp() { BiosScrollUp(1, text_attr_, window_); }

void Crt::Newline() {
  if (video_.CursorY() + 1 >= window_.y2) {
    ScrollWindowUp();
  } else {
    video_.SetCursor(video_.CursorX(), video_.CursorY() + 1);
  }
}

void Crt::Write(std::string_view text) {
  for (const char c : text) {
    const auto ch = static_cast<std::uint8_t>(c);
    switch (ch) {
      case '\r':
        video_.SetCursor(window_.x1 - 1, video_.CursorY());
        break;
      case '\n':
        Newline();
        break;
      case 8:
        if (video_.CursorX() > window_.x1 - 1) {
          video_.SetCursor(video_.CursorX() - 1, video_.CursorY());
        }
        break;
      case 7:
        speaker_.Beep();
        break;
      default:
        video_.Put(video_.CursorX(), video_.CursorY(), ch, text_attr_);
        if (video_.CursorX() + 1 >= window_.x2) {
          video_.SetCursor(window_.x1 - 1, video_.CursorY());
          Newline();
        } else {
          video_.SetCursor(video_.CursorX() + 1, video_.CursorY());
        }
        break;
    }
  }
}

void Crt::WriteLn(std::string_view text) {
  Write(text);
  Write("\r\n");
}

void Crt::BiosWriteCharAttr(std::uint8_t ch, std::uint8_t attr, int count) {
  int offset = video_.CursorY() * kColumns + video_.CursorX();
  for (int i = 0; i < count && offset < kColumns * kRows; ++i, ++offset) {
    video_.Put(offset % kColumns, offset / kColumns, ch, attr);
  }
}

void Crt::BiosScrollUp(int lines, std::uint8_t attr, const WindowRect& rect) {
  const int height = rect.y2 - rect.y1 + 1;
  if (lines <= 0 || lines >= height) lines = height;
  for (int y = rect.y1 - 1; y < rect.y2; ++y) {
    const int from = y + lines;
    for (int x = rect.x1 - 1; x < rect.x2; ++x) {
      if (from < rect.y2) {
        video_.Put(x, y, video_.Char(x, from), video_.Attr(x, from));
      } else {
        video_.Put(x, y, ' ', attr);
      }
    }
  }
}

void Crt::BiosScrollDown(int lines, std::uint8_t attr, const WindowRect& rect) {
  const int height = rect.y2 - rect.y1 + 1;
  if (lines <= 0 || lines >= height) lines = height;
  for (int y = rect.y2 - 1; y >= rect.y1 - 1; --y) {
    const int from = y - lines;
    for (int x = rect.x1 - 1; x < rect.x2; ++x) {
      if (from >= rect.y1 - 1) {
        video_.Put(x, y, video_.Char(x, from), video_.Attr(x, from));
      } else {
        video_.Put(x, y, ' ', attr);
      }
    }
  }
}

}  // namespace pc
