#include "pc/frame_writer.h"

#include <algorithm>
#include <cstring>

#include "pc/terminal_keys.h"

namespace pc {
namespace {

// ---------------------------------------------------------------------------
// Tables built once: the UTF-8 of every glyph, the style of every attribute.

struct Utf8 {
  char bytes[4];
  std::uint8_t length;
};

std::array<Utf8, 256> MakeGlyphs() {
  std::array<Utf8, 256> glyphs{};
  for (int ch = 0; ch < 256; ++ch) {
    const char32_t c = Cp437Glyph(static_cast<std::uint8_t>(ch));
    Utf8& u = glyphs[static_cast<std::size_t>(ch)];
    if (c < 0x80) {
      u = {{static_cast<char>(c)}, 1};
    } else if (c < 0x800) {
      u = {{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))}, 2};
    } else {
      u = {{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))},
           3};
    }
  }
  return glyphs;
}

const Utf8& GlyphBytes(std::uint8_t ch) {
  static const std::array<Utf8, 256> kGlyphs = MakeGlyphs();
  return kGlyphs[ch];
}

bool BlankGlyph(std::uint8_t ch) { return ch == 0x00 || ch == 0x20 || ch == 0xFF; }

// The styles of the 256 attributes in one video mode on one kind of terminal.
using StyleTable = std::array<CellStyle, 256>;

constexpr int kDepths = 4;

std::array<StyleTable, 2 * kDepths> MakeStyleTables() {
  std::array<StyleTable, 2 * kDepths> tables{};
  for (int mono = 0; mono < 2; ++mono) {
    for (int depth = 0; depth < kDepths; ++depth) {
      for (int attr = 0; attr < 256; ++attr) {
        tables[static_cast<std::size_t>(mono * kDepths + depth)][static_cast<std::size_t>(attr)] =
            StyleOf(static_cast<std::uint8_t>(attr), mono ? kMonoTextMode : kColourTextMode,
                    static_cast<ColourDepth>(depth));
      }
    }
  }
  return tables;
}

const StyleTable& Styles(std::uint8_t mode, ColourDepth depth) {
  static const std::array<StyleTable, 2 * kDepths> kTables = MakeStyleTables();
  return kTables[static_cast<std::size_t>((mode == kMonoTextMode ? kDepths : 0) + static_cast<int>(depth))];
}

// How a cell looks. A blank without underline or reverse video is loose:
// its text colour, bold and blink do not show, so any pen with its
// background draws it.
struct Look {
  std::uint8_t glyph;  // the character shown, 0x20 for every blank
  bool loose;
  CellStyle style;
};

Look LookOf(const Cell& cell, const StyleTable& styles) {
  CellStyle style = styles[cell.attr];
  const bool blank = style.hidden || BlankGlyph(cell.ch);
  style.hidden = false;
  return {blank ? std::uint8_t{0x20} : cell.ch, blank && !style.underline && !style.reverse, style};
}

bool SameLook(const Look& a, const Look& b) {
  if (a.glyph != b.glyph || a.loose != b.loose) return false;
  return a.loose ? a.style.bg == b.style.bg : a.style == b.style;
}

// ---------------------------------------------------------------------------
// Sequences

// The parameters of one SGR sequence, kept off the heap.
struct Params {
  char text[48];
  std::size_t size = 0;
  void operator+=(char c) { text[size++] = c; }
  void operator+=(const char* s) {
    while (*s != '\0') text[size++] = *s++;
  }
};

template <typename Out>
void AppendNumber(Out& out, int n) {
  char digits[12];
  int length = 0;
  do {
    digits[length++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  while (length > 0) out += digits[--length];
}

int Digits(int n) { return n >= 100 ? 3 : n >= 10 ? 2 : 1; }

// ESC [ n c, with n left out when it is 1.
void AppendCsi(std::string& out, int n, char final) {
  out += "\x1b[";
  if (n != 1) AppendNumber(out, n);
  out += final;
}
int CsiLength(int n) { return 3 + (n == 1 ? 0 : Digits(n)); }

// The SGR parameters of a colour.
void AppendColour(Params& out, int colour, bool background, ColourDepth depth) {
  if (colour == CellStyle::kDefault) {
    out += background ? "49" : "39";
  } else if (depth == ColourDepth::Xterm256) {
    out += background ? "48;5;" : "38;5;";
    AppendNumber(out, colour);
  } else if (colour < 8) {
    AppendNumber(out, (background ? 40 : 30) + colour);
  } else {
    AppendNumber(out, (background ? 100 : 90) + colour - 8);
  }
}

// ---------------------------------------------------------------------------

class Writer {
 public:
  Writer(const Frame& next, const WriterCaps& caps, TerminalState& state, std::string& out)
      : next_(next), caps_(caps), state_(state), out_(out), next_styles_(Styles(next.mode, caps.depth)) {}

  void Frame();
  void EraseOutside();

 private:
  bool Changed(int x, int y) const;
  Look NextLook(int x, int y) const { return LookOf(next_.At(x, y), next_styles_); }
  void Row(int y);
  void PutCell(int x, int y);
  Look PenFor(const Look& blank, int x, int y) const;
  void MoveTo(int x, int y);
  int GapCost(int from, int to, int y, int limit) const;
  bool PenDraws(const Look& look) const;
  void SetPen(const Look& look);
  void SetPlainPen();
  void SetCursorShown(bool shown);

  // What a stretch of output changed, to be undone when a shorter way is found.
  struct Mark {
    std::size_t length;
    CellStyle pen;
    int x, y;
    bool pen_known, position_known;
  };
  Mark Save() const {
    return {out_.size(), state_.pen, state_.x, state_.y, state_.pen_known, state_.position_known};
  }
  void Restore(const Mark& mark) {
    out_.resize(mark.length);
    state_.pen = mark.pen;
    state_.x = mark.x;
    state_.y = mark.y;
    state_.pen_known = mark.pen_known;
    state_.position_known = mark.position_known;
  }

  const pc::Frame& next_;
  const WriterCaps& caps_;
  TerminalState& state_;
  std::string& out_;
  const StyleTable& next_styles_;
};

bool Writer::Changed(int x, int y) const {
  if (!state_.frame_known) return true;
  const Cell& shown = state_.frame.At(x, y);
  const Cell& wanted = next_.At(x, y);
  if (shown == wanted && state_.frame.mode == next_.mode) return false;
  return !SameLook(LookOf(shown, Styles(state_.frame.mode, caps_.depth)), LookOf(wanted, next_styles_));
}

void Writer::Frame() {
  for (int y = 0; y < kRows; ++y) Row(y);
  state_.frame = next_;
  state_.frame_known = true;
  const bool shown = next_.CursorShown();
  if (shown) MoveTo(next_.cursor_x, next_.cursor_y);
  SetCursorShown(shown);
}

// The changed cells of a row, left to right; a changed run of blanks that
// reaches the end of the line may be erased instead, whichever is shorter.
void Writer::Row(int y) {
  int first = -1, last = -1;
  for (int x = 0; x < kColumns; ++x) {
    if (Changed(x, y)) {
      if (first < 0) first = x;
      last = x;
    }
  }
  if (first < 0) return;

  // The blanks at the end of the line, when an erase draws them.
  int tail = kColumns;
  const Look end = NextLook(kColumns - 1, y);
  if (caps_.erase_line && caps_.columns == kColumns && end.loose &&
      (caps_.bce || end.style.bg == CellStyle::kDefault)) {
    tail = kColumns - 1;
    while (tail > 0 && SameLook(NextLook(tail - 1, y), end)) --tail;
  }

  for (int x = first; x <= last; ++x) {
    if (!Changed(x, y)) continue;
    if (x < tail) {
      PutCell(x, y);
      continue;
    }
    const Mark start = Save();
    for (int rest = x; rest <= last; ++rest) {
      if (Changed(rest, y)) PutCell(rest, y);
    }
    const std::string written = out_.substr(start.length);
    const Mark after_written = Save();
    Restore(start);
    MoveTo(x, y);
    SetPen(end);
    out_ += "\x1b[K";
    if (out_.size() - start.length > written.size()) {
      Restore(start);
      out_ += written;
      Restore(after_written);
    }
    break;
  }
}

void Writer::PutCell(int x, int y) {
  // Without the late wrap the terminal's last cell would scroll the screen.
  if (!caps_.late_wrap && x == caps_.columns - 1 && y == caps_.rows - 1) return;
  Look look = NextLook(x, y);
  MoveTo(x, y);
  if (look.loose && !PenDraws(look)) look = PenFor(look, x, y);
  SetPen(look);
  const Utf8& glyph = GlyphBytes(look.glyph);
  out_.append(glyph.bytes, glyph.length);
  state_.x = x + 1;
  if (state_.x == caps_.columns && !caps_.late_wrap) {
    state_.x = 0;
    ++state_.y;
  }
}

// A blank that needs a new pen takes the whole style of the first changed
// character after it on the row, when the blanks up to it share its
// background: one SGR sequence then serves both.
Look Writer::PenFor(const Look& blank, int x, int y) const {
  for (int next = x + 1; next < kColumns; ++next) {
    const Look look = NextLook(next, y);
    if (look.style.bg != blank.style.bg) break;
    if (look.loose || !Changed(next, y)) continue;
    if (look.style.underline || look.style.reverse) break;
    return {blank.glyph, false, look.style};
  }
  return blank;
}

// What writing the cells from..to-1 of row y again costs, when the pen
// draws them all; above `limit` when not.
int Writer::GapCost(int from, int to, int y, int limit) const {
  int cost = 0;
  for (int x = from; x < to && cost <= limit; ++x) {
    const Look look = NextLook(x, y);
    if (!PenDraws(look)) return limit + 1;
    cost += GlyphBytes(look.glyph).length;
  }
  return cost;
}

// The shortest of: an absolute move; up or down, then left or right; a
// carriage return, down and right; the column by number; or writing the
// cells in between again.
void Writer::MoveTo(int x, int y) {
  if (state_.position_known && state_.x == x && state_.y == y) return;
  enum class Way { Absolute, Relative, Return, Column, Rewrite } way = Way::Absolute;
  int best = y == 0 && x == 0 ? 3 : x == 0 ? 3 + Digits(y + 1) : 4 + Digits(y + 1) + Digits(x + 1);
  int up = 0, down = 0;
  if (state_.position_known) {
    const int dy = y - state_.y;
    const int vertical = dy == 0 ? 0 : dy < 0 ? CsiLength(-dy) : std::min(dy, CsiLength(dy));
    if (dy < 0) up = -dy;
    if (dy > 0) down = dy;
    auto consider = [&](int cost, Way w) {
      if (cost < best) {
        best = cost;
        way = w;
      }
    };
    const bool pending = state_.x >= caps_.columns;  // after the last column
    const int forward_from_left = x == 0 ? 0 : CsiLength(x);
    consider(1 + vertical + forward_from_left, Way::Return);
    if (dy == 0 && x > 0) consider(1 + GapCost(0, x, y, best - 2), Way::Return);  // CR, then rewrite
    if (caps_.column_address) consider(vertical + CsiLength(x + 1), Way::Column);
    if (!pending) {
      const int dx = x - state_.x;
      const int horizontal = dx == 0 ? 0 : dx > 0 ? CsiLength(dx) : std::min(-dx, CsiLength(-dx));
      consider(vertical + horizontal, Way::Relative);
      if (dy == 0 && dx > 0) consider(GapCost(state_.x, x, y, best - 1), Way::Rewrite);
    }
  }
  auto vertical_move = [&] {
    if (up > 0) AppendCsi(out_, up, 'A');
    if (down > 0) {
      if (down <= CsiLength(down)) {
        out_.append(static_cast<std::size_t>(down), '\n');
      } else {
        AppendCsi(out_, down, 'B');
      }
    }
  };
  auto rewrite = [&](int from) {
    for (int cx = from; cx < x; ++cx) {
      const Utf8& glyph = GlyphBytes(NextLook(cx, y).glyph);
      out_.append(glyph.bytes, glyph.length);
    }
  };
  switch (way) {
    case Way::Absolute:
      out_ += "\x1b[";
      if (y != 0 || x != 0) AppendNumber(out_, y + 1);
      if (x != 0) {
        out_ += ';';
        AppendNumber(out_, x + 1);
      }
      out_ += 'H';
      break;
    case Way::Relative: {
      vertical_move();
      const int dx = x - state_.x;
      if (dx > 0) AppendCsi(out_, dx, 'C');
      if (dx < 0) {
        if (-dx <= CsiLength(-dx)) {
          out_.append(static_cast<std::size_t>(-dx), '\b');
        } else {
          AppendCsi(out_, -dx, 'D');
        }
      }
      break;
    }
    case Way::Return:
      out_ += '\r';
      vertical_move();
      if (x > 0) {
        const int by_sequence = CsiLength(x);
        if (down == 0 && up == 0 && GapCost(0, x, y, by_sequence - 1) < by_sequence) {
          rewrite(0);
        } else {
          AppendCsi(out_, x, 'C');
        }
      }
      break;
    case Way::Column:
      AppendCsi(out_, x + 1, 'G');
      vertical_move();
      break;
    case Way::Rewrite:
      rewrite(state_.x);
      break;
  }
  state_.x = x;
  state_.y = y;
  state_.position_known = true;
}

bool Writer::PenDraws(const Look& look) const {
  if (!state_.pen_known) return false;
  const CellStyle& pen = state_.pen;
  if (look.loose) return pen.bg == look.style.bg && !pen.underline && !pen.reverse;
  return pen == look.style;
}

// One SGR sequence: either the changes from the pen, or a reset and the
// whole style, whichever is shorter.
void Writer::SetPen(const Look& look) {
  if (PenDraws(look)) return;
  const CellStyle& pen = state_.pen;
  const ColourDepth depth = caps_.depth;

  // A loose blank keeps what it can of the pen; after a reset it needs
  // nothing but its background.
  CellStyle changed = look.style;
  CellStyle reset = look.style;
  if (look.loose) {
    changed = pen;
    changed.bg = look.style.bg;
    changed.underline = changed.reverse = false;
    reset = CellStyle{};
    reset.bg = look.style.bg;
  }

  auto flags = [](Params& s, const CellStyle& from, const CellStyle& to) {
    auto one = [&s](bool was, bool is, const char* on, const char* off) {
      if (was == is) return;
      s += is ? on : off;
      s += ';';
    };
    one(from.bold, to.bold, "1", "22");
    one(from.underline, to.underline, "4", "24");
    one(from.blink, to.blink, "5", "25");
    one(from.reverse, to.reverse, "7", "27");
  };
  auto colours = [depth](Params& s, const CellStyle& from, const CellStyle& to) {
    if (from.fg != to.fg) {
      AppendColour(s, to.fg, false, depth);
      s += ';';
    }
    if (from.bg != to.bg) {
      AppendColour(s, to.bg, true, depth);
      s += ';';
    }
  };

  Params a, b;
  b += "0;";
  flags(b, CellStyle{}, reset);
  colours(b, CellStyle{}, reset);
  if (state_.pen_known) {
    flags(a, pen, changed);
    colours(a, pen, changed);
  }
  const Params& shorter = state_.pen_known && a.size <= b.size ? a : b;
  out_ += "\x1b[";
  out_.append(shorter.text, shorter.size - 1);  // without the last ';'
  out_ += 'm';
  state_.pen = &shorter == &a ? changed : reset;
  state_.pen_known = true;
}

void Writer::SetPlainPen() {
  if (state_.pen_known && state_.pen == CellStyle{}) return;
  out_ += "\x1b[0m";
  state_.pen = CellStyle{};
  state_.pen_known = true;
}

void Writer::SetCursorShown(bool shown) {
  if (state_.visibility_known && state_.cursor_shown == shown) return;
  out_ += shown ? caps_.cursor_visible : caps_.cursor_invisible;
  state_.cursor_shown = shown;
  state_.visibility_known = true;
}

void Writer::EraseOutside() {
  if (caps_.columns > kColumns) {
    for (int y = 0; y < kRows; ++y) {
      out_ += "\x1b[";
      AppendNumber(out_, y + 1);
      out_ += ';';
      AppendNumber(out_, kColumns + 1);
      out_ += 'H';
      SetPlainPen();
      if (caps_.erase_line) {
        out_ += "\x1b[K";
      } else {
        out_.append(static_cast<std::size_t>(caps_.columns - kColumns - (caps_.late_wrap ? 0 : 1)), ' ');
      }
    }
    state_.position_known = false;
  }
  if (caps_.rows > kRows) {
    out_ += "\x1b[";
    AppendNumber(out_, kRows + 1);
    out_ += 'H';
    SetPlainPen();
    if (caps_.erase_line) {
      out_ += "\x1b[J";
    } else {
      for (int y = kRows; y < caps_.rows; ++y) {
        out_.append(static_cast<std::size_t>(caps_.columns - (y == caps_.rows - 1 && !caps_.late_wrap ? 1 : 0)),
                    ' ');
      }
    }
    state_.position_known = false;
  }
}

}  // namespace

Frame Frame::Of(const VideoMemory& video) {
  Frame frame;
  std::memcpy(frame.cells.data(), video.Bytes(), kScreenBytes);
  frame.mode = video.Mode();
  frame.cursor_x = video.CursorX();
  frame.cursor_y = video.CursorY();
  return frame;
}

void WriteFrame(const Frame& next, const WriterCaps& caps, TerminalState& state, std::string& out) {
  Writer(next, caps, state, out).Frame();
}

void EraseOutsideFrame(const WriterCaps& caps, TerminalState& state, std::string& out) {
  Frame unused;
  Writer(unused, caps, state, out).EraseOutside();
}

std::string_view Utf8Glyph(std::uint8_t ch) {
  const Utf8& glyph = GlyphBytes(ch);
  return {glyph.bytes, glyph.length};
}

}  // namespace pc
