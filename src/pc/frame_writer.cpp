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

const std::array<Utf8, 256>& Glyphs() {
  static const std::array<Utf8, 256> kGlyphs = MakeGlyphs();
  return kGlyphs;
}

bool BlankGlyph(std::uint8_t ch) { return ch == 0x00 || ch == 0x20 || ch == 0xFF; }

// A style packed into a number, so that looks compare in one step: colours
// and attributes, with bit 22 set. A loose key (see Look) holds only the
// background, with bit 23 set.
std::uint32_t KeyOf(const CellStyle& s) {
  return static_cast<std::uint32_t>(s.fg + 1) | static_cast<std::uint32_t>(s.bg + 1) << 9 |
         std::uint32_t{s.bold} << 18 | std::uint32_t{s.underline} << 19 | std::uint32_t{s.blink} << 20 |
         std::uint32_t{s.reverse} << 21 | 1u << 22;
}
std::uint32_t LooseKeyOf(const CellStyle& s) { return static_cast<std::uint32_t>(s.bg + 1) << 9 | 1u << 23; }

// What an attribute looks like in one video mode on one kind of terminal.
struct Ink {
  CellStyle style;  // hidden cleared
  std::uint32_t key, loose_key;
  bool hidden;       // shows no character
  bool may_loosen;   // a blank in it is loose: no underline, no reverse video
};
using InkTable = std::array<Ink, 256>;

constexpr int kDepths = 4;

std::array<InkTable, 2 * kDepths> MakeInkTables() {
  std::array<InkTable, 2 * kDepths> tables{};
  for (int mono = 0; mono < 2; ++mono) {
    for (int depth = 0; depth < kDepths; ++depth) {
      for (int attr = 0; attr < 256; ++attr) {
        CellStyle style = StyleOf(static_cast<std::uint8_t>(attr), mono ? kMonoTextMode : kColourTextMode,
                                  static_cast<ColourDepth>(depth));
        const bool hidden = style.hidden;
        style.hidden = false;
        tables[static_cast<std::size_t>(mono * kDepths + depth)][static_cast<std::size_t>(attr)] = {
            style, KeyOf(style), LooseKeyOf(style), hidden, !style.underline && !style.reverse};
      }
    }
  }
  return tables;
}

const InkTable& Inks(std::uint8_t mode, ColourDepth depth) {
  static const std::array<InkTable, 2 * kDepths> kTables = MakeInkTables();
  return kTables[static_cast<std::size_t>((mode == kMonoTextMode ? kDepths : 0) + static_cast<int>(depth))];
}

// How a cell looks. A blank without underline or reverse video is loose:
// its text colour, bold and blink do not show, so any pen with its
// background draws it.
struct Look {
  std::uint32_t key;  // KeyOf its style, or LooseKeyOf when loose
  std::uint8_t glyph;  // the character shown, 0x20 for every blank
  bool loose;
  const CellStyle* style;

  friend bool operator==(const Look& a, const Look& b) { return a.key == b.key && a.glyph == b.glyph; }
};

Look LookOf(const Cell& cell, const InkTable& inks) {
  const Ink& ink = inks[cell.attr];
  const bool blank = ink.hidden || BlankGlyph(cell.ch);
  const bool loose = blank && ink.may_loosen;
  return {loose ? ink.loose_key : ink.key, blank ? std::uint8_t{0x20} : cell.ch, loose, &ink.style};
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
      : next_(next),
        caps_(caps),
        state_(state),
        out_(out),
        next_inks_(Inks(next.mode, caps.depth)),
        shown_inks_(Inks(state.frame.mode, caps.depth)),
        glyphs_(Glyphs()) {
    PenChanged();
  }

  void Frame();
  void EraseOutside();

 private:
  void Row(int y);
  void LoadLooks(int y);
  void PutRun(int& x, int last, int y);
  void MoveTo(int x, int y);
  int GapCost(int from, int to, int limit) const;
  bool PenDraws(const Look& look) const {
    return state_.pen_known && (look.loose ? look.key == pen_loose_key_ : look.key == pen_key_);
  }
  Look PenFor(int x) const;
  void SetPen(const Look& look);
  void SetPlainPen();
  void PenChanged() {
    pen_key_ = KeyOf(state_.pen);
    pen_loose_key_ = !state_.pen.underline && !state_.pen.reverse ? LooseKeyOf(state_.pen) : 0;
  }
  void SetCursorShown(bool shown);
  void AppendGlyph(std::uint8_t ch) {
    const Utf8& glyph = glyphs_[ch];
    out_.append(glyph.bytes, glyph.length);
  }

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
    PenChanged();
  }

  const pc::Frame& next_;
  const WriterCaps& caps_;
  TerminalState& state_;
  std::string& out_;
  const InkTable& next_inks_;
  const InkTable& shown_inks_;
  const std::array<Utf8, 256>& glyphs_;
  std::uint32_t pen_key_ = 0, pen_loose_key_ = 0;
  // The row being written: how its cells look, and which have changed.
  int row_ = -1;
  std::array<Look, kColumns> looks_;
  std::array<bool, kColumns> changed_;
};

void Writer::Frame() {
  for (int y = 0; y < kRows; ++y) Row(y);
  state_.frame = next_;
  state_.frame_known = true;
  const bool shown = next_.CursorShown();
  if (shown) {
    if (row_ != next_.cursor_y) LoadLooks(next_.cursor_y);
    MoveTo(next_.cursor_x, next_.cursor_y);
  }
  SetCursorShown(shown);
}

// The changed cells of a row, left to right; a changed run of blanks that
// reaches the end of the line may be erased instead, whichever is shorter.
void Writer::Row(int y) {
  const Cell* wanted = &next_.At(0, y);
  const Cell* shown = &state_.frame.At(0, y);
  const bool known = state_.frame_known;
  if (known && state_.frame.mode == next_.mode && std::memcmp(wanted, shown, sizeof(Cell) * kColumns) == 0) {
    return;
  }
  LoadLooks(y);
  int first = -1, last = -1;
  for (int x = 0; x < kColumns; ++x) {
    const bool same_cell = wanted[x] == shown[x] && state_.frame.mode == next_.mode;
    const bool changed =
        !known || (!same_cell && !(LookOf(shown[x], shown_inks_) == looks_[static_cast<std::size_t>(x)]));
    changed_[static_cast<std::size_t>(x)] = changed;
    if (changed) {
      if (first < 0) first = x;
      last = x;
    }
  }
  if (first < 0) return;

  // The blanks at the end of the line, when an erase draws them.
  int tail = kColumns;
  const Look& end = looks_[kColumns - 1];
  if (caps_.erase_line && caps_.columns == kColumns && end.loose &&
      (caps_.bce || end.style->bg == CellStyle::kDefault)) {
    tail = kColumns - 1;
    while (tail > 0 && looks_[static_cast<std::size_t>(tail - 1)] == end) --tail;
  }

  for (int x = first; x <= last;) {
    if (!changed_[static_cast<std::size_t>(x)]) {
      ++x;
      continue;
    }
    if (x < tail) {
      PutRun(x, std::min(last, tail - 1), y);
      continue;
    }
    const Mark start = Save();
    for (int rest = x; rest <= last;) {
      if (changed_[static_cast<std::size_t>(rest)]) {
        PutRun(rest, last, y);
      } else {
        ++rest;
      }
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

void Writer::LoadLooks(int y) {
  const Cell* wanted = &next_.At(0, y);
  for (int x = 0; x < kColumns; ++x) looks_[static_cast<std::size_t>(x)] = LookOf(wanted[x], next_inks_);
  row_ = y;
}

// Writes the changed cell at x and what follows it that the same pen draws,
// up to `last`; unchanged cells between are written again when shorter than
// a move. Leaves x after what was written.
void Writer::PutRun(int& x, int last, int y) {
  // Without the late wrap the terminal's last cell would scroll the screen.
  if (!caps_.late_wrap && y == caps_.rows - 1 && last == caps_.columns - 1) --last;
  if (x > last) {
    x = last + 1;
    return;
  }
  MoveTo(x, y);
  Look look = looks_[static_cast<std::size_t>(x)];
  if (look.loose && !PenDraws(look)) look = PenFor(x);
  SetPen(look);
  AppendGlyph(look.glyph);
  ++x;
  while (x <= last) {
    const Look& next = looks_[static_cast<std::size_t>(x)];
    if (!PenDraws(next)) break;
    if (!changed_[static_cast<std::size_t>(x)]) {
      // An unchanged stretch: written again only while shorter than a move over it.
      int end = x;
      while (end <= last && !changed_[static_cast<std::size_t>(end)]) ++end;
      if (end > last || GapCost(x, end, CsiLength(end - x)) >= CsiLength(end - x)) break;
      for (; x < end; ++x) AppendGlyph(looks_[static_cast<std::size_t>(x)].glyph);
      continue;
    }
    AppendGlyph(next.glyph);
    ++x;
  }
  state_.x = x;
  if (state_.x == caps_.columns && !caps_.late_wrap) {
    state_.x = 0;
    ++state_.y;
  }
}

// A blank that needs a new pen takes the whole style of the first changed
// character after it on the row, when the blanks up to it share its
// background: one SGR sequence then serves both.
Look Writer::PenFor(int x) const {
  const Look& blank = looks_[static_cast<std::size_t>(x)];
  for (int next = x + 1; next < kColumns; ++next) {
    const Look& look = looks_[static_cast<std::size_t>(next)];
    if (look.style->bg != blank.style->bg) break;
    if (look.loose || !changed_[static_cast<std::size_t>(next)]) continue;
    if (look.style->underline || look.style->reverse) break;
    return {look.key, blank.glyph, false, look.style};
  }
  return blank;
}

// What writing the cells from..to-1 of the row again costs, when the pen
// draws them all; above `limit` when not.
int Writer::GapCost(int from, int to, int limit) const {
  int cost = 0;
  for (int x = from; x < to && cost <= limit; ++x) {
    const Look& look = looks_[static_cast<std::size_t>(x)];
    if (!PenDraws(look)) return limit + 1;
    cost += glyphs_[look.glyph].length;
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
    if (dy == 0 && x > 0 && row_ == y) consider(1 + GapCost(0, x, best - 2), Way::Return);  // CR, rewrite
    if (caps_.column_address) consider(vertical + CsiLength(x + 1), Way::Column);
    if (!pending) {
      const int dx = x - state_.x;
      const int horizontal = dx == 0 ? 0 : dx > 0 ? CsiLength(dx) : std::min(-dx, CsiLength(-dx));
      consider(vertical + horizontal, Way::Relative);
      if (dy == 0 && dx > 0 && row_ == y) consider(GapCost(state_.x, x, best - 1), Way::Rewrite);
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
    for (int cx = from; cx < x; ++cx) AppendGlyph(looks_[static_cast<std::size_t>(cx)].glyph);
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
        if (down == 0 && up == 0 && row_ == y && GapCost(0, x, by_sequence - 1) < by_sequence) {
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

// One SGR sequence: either the changes from the pen, or a reset and the
// whole style, whichever is shorter.
void Writer::SetPen(const Look& look) {
  if (PenDraws(look)) return;
  const CellStyle& pen = state_.pen;
  const ColourDepth depth = caps_.depth;

  // A loose blank keeps what it can of the pen; after a reset it needs
  // nothing but its background.
  CellStyle changed = *look.style;
  CellStyle reset = *look.style;
  if (look.loose) {
    changed = pen;
    changed.bg = look.style->bg;
    changed.underline = changed.reverse = false;
    reset = CellStyle{};
    reset.bg = look.style->bg;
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
  PenChanged();
}

void Writer::SetPlainPen() {
  if (state_.pen_known && state_.pen == CellStyle{}) return;
  out_ += "\x1b[0m";
  state_.pen = CellStyle{};
  state_.pen_known = true;
  PenChanged();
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
  const Utf8& glyph = Glyphs()[ch];
  return {glyph.bytes, glyph.length};
}

}  // namespace pc
