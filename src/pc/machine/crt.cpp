#include "pc/machine/crt.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "pc/machine/speaker.h"

namespace pc {
namespace {

// The attribute the run-time library starts with: the one under the cursor.
// A cursor put off the screen (a parent may hide it so) finds light grey.
std::uint8_t AttrAtCursor(const VideoMemory& video) {
  if (video.CursorX() >= kColumns || video.CursorY() >= kRows) return 0x07;
  return video.Attr(video.CursorX(), video.CursorY());
}

// The codes Write acts on instead of showing them: CR, LF, BS, BEL.
constexpr std::array<bool, 256> MakeControls() {
  std::array<bool, 256> controls{};
  controls['\r'] = controls['\n'] = controls[8] = controls[7] = true;
  return controls;
}
constexpr std::array<bool, 256> kControl = MakeControls();

// How many characters the text starts with that are not control codes: eight
// at a time while none is below 14 (every control code is).
int GlyphRun(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101'0101'0101'0101, kHighs = 0x8080'8080'8080'8080;
  std::size_t n = 0;
  for (std::uint64_t word; n + sizeof word <= text.size(); n += sizeof word) {
    std::memcpy(&word, text.data() + n, sizeof word);
    if (((word - kOnes * 14) & ~word & kHighs) != 0) break;
  }
  while (n < text.size() && !kControl[static_cast<std::uint8_t>(text[n])]) ++n;
  return static_cast<int>(n);
}

}  // namespace

Crt::Crt(VideoMemory& video, Speaker& speaker)
    : video_(video), speaker_(speaker), textAttr_(AttrAtCursor(video)), normAttr_(textAttr_) {}

void Crt::TextMode(std::uint8_t mode) {
  video_.SetMode(mode);
  textAttr_ = normAttr_;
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
  BiosScrollUp(0, textAttr_, window_);
  video_.SetCursor(window_.x1 - 1, window_.y1 - 1);
}

void Crt::ClrEol() {
  const int x = video_.CursorX();
  if (x < window_.x2) video_.Fill(x, video_.CursorY(), window_.x2 - x, ' ', textAttr_);
}

void Crt::InsLine() {
  BiosScrollDown(1, textAttr_, {window_.x1, video_.CursorY() + 1, window_.x2, window_.y2});
}

void Crt::DelLine() {
  BiosScrollUp(1, textAttr_, {window_.x1, video_.CursorY() + 1, window_.x2, window_.y2});
}

void Crt::ScrollWindowUp() { BiosScrollUp(1, textAttr_, window_); }

void Crt::Newline() {
  if (video_.CursorY() + 1 >= window_.y2) {
    ScrollWindowUp();
  } else {
    video_.SetCursor(video_.CursorX(), video_.CursorY() + 1);
  }
}

void Crt::Write(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto ch = static_cast<std::uint8_t>(text[i]);
    const int x = video_.CursorX(), y = video_.CursorY();
    switch (ch) {
      case '\r':
        video_.SetCursor(window_.x1 - 1, y);
        ++i;
        break;
      case '\n':
        Newline();
        ++i;
        break;
      case 8:
        if (x > window_.x1 - 1) video_.SetCursor(x - 1, y);
        ++i;
        break;
      case 7:
        speaker_.Beep();
        ++i;
        break;
      default: {
        // The characters up to a control code or the window's right edge, at
        // once; the last column wraps to the next line.
        int n = 1;
        if (x < window_.x2 && y < kRows) {
          const int room =
              static_cast<int>(std::min(text.size() - i, static_cast<std::size_t>(window_.x2 - x)));
          n = GlyphRun(text.substr(i, static_cast<std::size_t>(room)));
          video_.PutText(x, y, text.data() + i, n, textAttr_);
        } else {
          video_.Put(x, y, ch, textAttr_);
        }
        i += static_cast<std::size_t>(n);
        if (x + n >= window_.x2) {
          video_.SetCursor(window_.x1 - 1, y);
          Newline();
        } else {
          video_.SetCursor(x + n, y);
        }
        break;
      }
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
  const int x = rect.x1 - 1, width = rect.x2 - rect.x1 + 1;
  const int firstBlank = rect.y2 - lines;  // the rows from here down are blanked
  for (int y = rect.y1 - 1; y < rect.y2; ++y) {
    if (y < firstBlank) {
      video_.CopyCells(x, y + lines, x, y, width);
    } else if (y > firstBlank) {
      video_.CopyCells(x, y - 1, x, y, width);  // a blank row already
    } else {
      video_.Fill(x, y, width, ' ', attr);
    }
  }
}

void Crt::BiosScrollDown(int lines, std::uint8_t attr, const WindowRect& rect) {
  const int height = rect.y2 - rect.y1 + 1;
  if (lines <= 0 || lines >= height) lines = height;
  const int x = rect.x1 - 1, width = rect.x2 - rect.x1 + 1;
  for (int y = rect.y2 - 1; y >= rect.y1 - 1; --y) {
    const int from = y - lines;
    if (from >= rect.y1 - 1) {
      video_.CopyCells(x, from, x, y, width);
    } else {
      video_.Fill(x, y, width, ' ', attr);
    }
  }
}

}  // namespace pc
