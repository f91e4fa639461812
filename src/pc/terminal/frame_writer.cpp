#include "pc/terminal/frame_writer.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "pc/terminal/terminal_keys.h"

namespace pc {
namespace {

// ---------------------------------------------------------------------------
// Tables built once: the UTF-8 of every glyph, the style of every attribute.

struct alignas(8) Utf8 {
  char bytes[4];
  std::uint32_t length;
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

constexpr std::array<bool, 256> MakeBlanks() {
  std::array<bool, 256> blanks{};
  blanks[0x00] = blanks[0x20] = blanks[0xFF] = true;
  return blanks;
}
constexpr std::array<bool, 256> kBlankGlyph = MakeBlanks();

// A style packed into a number, so that looks compare in one step: colours
// and attributes, with bit 22 set. A loose key (see Look) holds only the
// background, with bit 23 set.
std::uint32_t KeyOf(const CellStyle& s) {
  return static_cast<std::uint32_t>(s.fg + 1) | static_cast<std::uint32_t>(s.bg + 1) << 9 |
         std::uint32_t{s.bold} << 18 | std::uint32_t{s.underline} << 19 |
         std::uint32_t{s.blink} << 20 | std::uint32_t{s.reverse} << 21 | 1u << 22;
}
std::uint32_t LooseKeyOf(const CellStyle& s) {
  return static_cast<std::uint32_t>(s.bg + 1) << 9 | 1u << 23;
}

// What the attributes look like in one video mode on one kind of terminal,
// by attribute.
struct InkTable {
  std::array<CellStyle, 256> style;          // hidden cleared
  std::array<std::uint64_t, 256> character;  // the look of a character in it, less the character
  std::array<std::uint64_t, 256> blank;      // the look of a blank in it
  std::array<bool, 256> hidden;              // shows no character
};

InkTable MakeInkTable(std::uint8_t mode, ColourDepth depth) {
  InkTable table{};
  for (std::size_t attr = 0; attr < 256; ++attr) {
    CellStyle style = pc::StyleOf(static_cast<std::uint8_t>(attr), mode, depth);
    table.hidden[attr] = style.hidden;
    style.hidden = false;
    table.style[attr] = style;
    const std::uint64_t inAttr = std::uint64_t{attr} << 48;
    table.character[attr] = KeyOf(style) | inAttr;
    // A blank without underline or reverse video is loose.
    table.blank[attr] = (!style.underline && !style.reverse ? LooseKeyOf(style) : KeyOf(style)) |
                        std::uint64_t{0x20} << 32 | inAttr;
  }
  return table;
}

// Each table is made when first used: a run uses two of the eight.
template <std::uint8_t Mode, ColourDepth Depth>
const InkTable& InkTableOf() {
  static const InkTable kTable = MakeInkTable(Mode, Depth);
  return kTable;
}

template <std::uint8_t Mode>
const InkTable& InkTableOf(ColourDepth depth) {
  // clang-format off
  switch (depth) {
    case ColourDepth::Xterm256: return InkTableOf<Mode, ColourDepth::Xterm256>();
    case ColourDepth::Ansi16: return InkTableOf<Mode, ColourDepth::Ansi16>();
    case ColourDepth::Ansi8: return InkTableOf<Mode, ColourDepth::Ansi8>();
    case ColourDepth::Mono: break;
  }
  // clang-format on
  return InkTableOf<Mode, ColourDepth::Mono>();
}

const InkTable& Inks(std::uint8_t mode, ColourDepth depth) {
  return mode == kMonoTextMode ? InkTableOf<kMonoTextMode>(depth)
                               : InkTableOf<kColourTextMode>(depth);
}

// How a cell looks, packed: the key of its style (KeyOf, or LooseKeyOf for a
// loose blank: a blank without underline or reverse video, whose text colour,
// bold and blink do not show, so that any pen with its background draws it),
// the character shown (0x20 for every blank) and the attribute it came from.
struct Look {
  std::uint64_t bits;

  std::uint32_t Key() const { return static_cast<std::uint32_t>(bits); }
  std::uint8_t Glyph() const { return static_cast<std::uint8_t>(bits >> 32); }
  bool Loose() const { return (bits >> 23 & 1) != 0; }
  std::uint8_t Attr() const { return static_cast<std::uint8_t>(bits >> 48); }
  // Equal for cells that look the same, whatever attribute they came from.
  std::uint64_t Id() const { return bits & 0xFF'FFFF'FFFF; }
};

// What no cell looks like (Id keeps 40 bits).
constexpr std::uint64_t kNoLook = ~std::uint64_t{0};

Look LookOf(const Cell& cell, const InkTable& inks) {
  const std::uint8_t attr = cell.attr;
  if (inks.hidden[attr] || kBlankGlyph[cell.ch]) return {inks.blank[attr]};
  return {inks.character[attr] | std::uint64_t{cell.ch} << 32};
}

// ---------------------------------------------------------------------------
// Sequences

// A short sequence, or the parameters of one, built off the heap and
// appended at once.
struct Params {
  char text[48];
  std::size_t size = 0;
  void operator+=(char c) { text[size++] = c; }
  void operator+=(const char* s) {
    while (*s != '\0') text[size++] = *s++;
  }
  void AppendTo(std::string& out) const { out.append(text, size); }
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
  Params sequence;
  sequence += "\x1b[";
  if (n != 1) AppendNumber(sequence, n);
  sequence += final;
  sequence.AppendTo(out);
}

// ESC [ row ; column H, either left out when it is 1 (the last when both are).
void AppendCup(std::string& out, int row, int column) {
  Params sequence;
  sequence += "\x1b[";
  if (row != 1 || column != 1) AppendNumber(sequence, row);
  if (column != 1) {
    sequence += ';';
    AppendNumber(sequence, column);
  }
  sequence += 'H';
  sequence.AppendTo(out);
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
        nextInks_(Inks(next.mode, caps.depth)),
        glyphs_(Glyphs()) {
    PenChanged();
  }

  void Frame();
  void EraseOutside();

 private:
  using RowSet = std::uint32_t;  // bit y for row y
  static constexpr RowSet kAllRows = (RowSet{1} << kRows) - 1;
  static bool Holds(RowSet rows, int y) { return (rows >> y & 1) != 0; }
  void Row(int y, bool cellsKnown);
  bool CanMoveRows() const { return caps_.scrollRegion || caps_.insertDeleteLine; }
  void MoveRows(RowSet& differing, RowSet& uncovered);
  void ScrollRows(int top, int bottom, int lines);
  int RowCost(int y, bool whole) const;
  void LoadLooks(int y);
  void PutRun(int& x, int last, int y);
  void MoveTo(int x, int y);
  int GapCost(int from, int to, int limit) const;
  // A loose key never equals a full one, and an unknown pen has neither.
  bool PenDraws(const Look& look) const {
    return look.Key() == penKey_ || look.Key() == penLooseKey_;
  }
  const CellStyle& StyleOf(const Look& look) const { return nextInks_.style[look.Attr()]; }
  Look PenFor(int x) const;
  void SetPen(const Look& look);
  void SetPlainPen();
  void PenChanged() {
    const CellStyle& pen = state_.pen;
    penKey_ = state_.penKnown ? KeyOf(pen) : 0;
    penLooseKey_ = state_.penKnown && !pen.underline && !pen.reverse ? LooseKeyOf(pen) : 0;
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
    bool penKnown, positionKnown;
  };
  Mark Save() const {
    return {out_.size(), state_.pen, state_.x, state_.y, state_.penKnown, state_.positionKnown};
  }
  void Restore(const Mark& mark) {
    out_.resize(mark.length);
    state_.pen = mark.pen;
    state_.x = mark.x;
    state_.y = mark.y;
    state_.penKnown = mark.penKnown;
    state_.positionKnown = mark.positionKnown;
    PenChanged();
  }

  const pc::Frame& next_;
  const WriterCaps& caps_;
  TerminalState& state_;
  std::string& out_;
  const InkTable& nextInks_;
  const std::array<Utf8, 256>& glyphs_;
  std::uint32_t penKey_ = 0, penLooseKey_ = 0;
  // The row being written: how its cells look, and which have changed.
  int row_ = -1;
  std::array<Look, kColumns> looks_;
  std::array<bool, kColumns> changed_;
  // The hash of each row of the new frame, where rows may be moved.
  std::array<std::uint64_t, kRows> nextHashes_;
};

// A row's cells as one number: equal rows hash the same.
std::uint64_t RowHash(const Cell* row) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(row);
  std::uint64_t hash = 0;
#pragma GCC unroll 20
  for (std::size_t i = 0; i < sizeof(Cell) * kColumns; i += sizeof hash) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, sizeof word);
    hash = (hash + word) * 0x9E3779B97F4A7C15;
  }
  return hash;
}
static_assert(sizeof(Cell) * kColumns % sizeof(std::uint64_t) == 0);

// A row of nothing but blanks, in whatever colours: four cells at a time
// where they are spaces.
bool BlankRow(const Cell* row) {
  constexpr std::uint64_t kCharacters = 0x00FF'00FF'00FF'00FF, kSpaces = 0x0020'0020'0020'0020;
  for (int x = 0; x < kColumns; x += 4) {
    std::uint64_t cells;
    std::memcpy(&cells, row + x, sizeof cells);
    if ((cells & kCharacters) == kSpaces) continue;
    for (int i = x; i < x + 4; ++i) {
      if (!kBlankGlyph[row[i].ch]) return false;
    }
  }
  return true;
}
static_assert(sizeof(Cell) == 2 && kColumns % 4 == 0);

void Writer::Frame() {
  // The rows that differ from what the terminal shows; in another mode, all.
  const bool sameMode = state_.frameKnown && state_.frame.mode == next_.mode;
  RowSet differing = sameMode ? 0 : kAllRows, uncovered = 0;
  for (int y = 0; y < kRows && sameMode; ++y) {
    if (std::memcmp(&next_.At(0, y), &state_.frame.At(0, y), sizeof(Cell) * kColumns) != 0)
      differing |= RowSet{1} << y;
  }
  if (CanMoveRows()) {
    // Rows can have moved as a block only where two neighbouring rows changed.
    if (sameMode && (differing & differing >> 1) != 0) {
      for (int y = 0; y < kRows; ++y) {
        const auto row = static_cast<std::size_t>(y);
        if (!Holds(state_.hashedRows, y)) state_.rowHashes[row] = RowHash(&state_.frame.At(0, y));
        nextHashes_[row] = Holds(differing, y) ? RowHash(&next_.At(0, y)) : state_.rowHashes[row];
      }
      MoveRows(differing, uncovered);
      state_.rowHashes = nextHashes_;
      state_.hashedRows = kAllRows;
    } else {
      state_.hashedRows &= ~differing;
    }
  }
  for (RowSet rows = differing; rows != 0; rows &= rows - 1) {
    const int y = std::countr_zero(rows);
    Row(y, state_.frameKnown && !Holds(uncovered, y));
  }
  state_.frame = next_;
  state_.frameKnown = true;
  const bool shown = next_.CursorShown();
  if (shown) {
    if (row_ != next_.cursorY) LoadLooks(next_.cursorY);
    MoveTo(next_.cursorX, next_.cursorY);
  }
  SetCursorShown(shown);
}

// The changed cells of a row, left to right; a changed run of blanks that
// reaches the end of the line may be erased instead, whichever is shorter.
// Without its cells known, every cell is written.
void Writer::Row(int y, bool cellsKnown) {
  const Cell* wanted = &next_.At(0, y);
  const bool known = cellsKnown;
  int first = kColumns, last = -1;
  int sameFrom = 0;  // where the looks equal to the last one's begin
  std::uint64_t* const shownLooks = &state_.looks[static_cast<std::size_t>(y * kColumns)];
  Look* const looks = looks_.data();
  bool* const changedCells = changed_.data();
  const InkTable& inks = nextInks_;
  std::uint64_t previous = 0;
  int previousCell = -1;
  Look look{0};
  for (int x = 0; x < kColumns; ++x) {
    const int cell = wanted[x].ch | wanted[x].attr << 8;
    if (cell != previousCell) {  // a run of equal cells has one look
      look = LookOf(wanted[x], inks);
      previousCell = cell;
    }
    const std::uint64_t id = look.Id();
    const bool changed = !known || shownLooks[x] != id;
    shownLooks[x] = id;
    looks[x] = look;
    changedCells[x] = changed;
    if (changed) {
      first = std::min(first, x);
      last = x;
    }
    if (id != previous) sameFrom = x;
    previous = id;
  }
  row_ = y;
  if (last < 0) return;

  // The blanks at the end of the line, when an erase draws them.
  int tail = kColumns;
  const Look& end = looks_[kColumns - 1];
  if (caps_.eraseLine && caps_.columns == kColumns && end.Loose() &&
      (caps_.bce || StyleOf(end).bg == CellStyle::kDefault)) {
    tail = sameFrom;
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
    const Mark afterWritten = Save();
    Restore(start);
    MoveTo(x, y);
    SetPen(end);
    out_ += "\x1b[K";
    if (out_.size() - start.length > written.size()) {
      Restore(start);
      out_ += written;
      Restore(afterWritten);
    }
    break;
  }
}

// Rows that moved up or down together since the terminal showed them (a list
// scrolled by a line, say): where the terminal can move rows and that is
// shorter than writing them again, they are moved, and the rows the move
// uncovers are written whole. At most one block moves in an update.
void Writer::MoveRows(RowSet& differing, RowSet& uncovered) {
  const std::array<std::uint64_t, kRows>& shown = state_.rowHashes;
  const std::array<std::uint64_t, kRows>& wanted = nextHashes_;
  // Whether row y of the new frame is the terminal's row y + shift.
  auto cameFrom = [&](int y, int shift) {
    return y >= 0 && y < kRows && y + shift >= 0 && y + shift < kRows &&
           wanted[static_cast<std::size_t>(y)] == shown[static_cast<std::size_t>(y + shift)];
  };
  // The block of most changed rows (two at least), the shortest move first:
  // rows first..last, from a changed row that is not blank to a changed
  // row, were the terminal's rows first + by..last + by. (Blank rows are
  // drawn as cheaply where they stand.)
  int first = 0, last = -1, by = 0, most = 1;
  // The rows a block came from show something else now: the changed rows of
  // the terminal, by their hashes' top bits.
  constexpr int kSlots = 64;
  auto slotOf = [](std::uint64_t hash) { return static_cast<int>(hash >> 58); };
  std::array<std::int8_t, kSlots> rowsByHash;
  rowsByHash.fill(-1);
  for (int from = 0; from < kRows; ++from) {
    if (!Holds(differing, from)) continue;
    int slot = slotOf(shown[static_cast<std::size_t>(from)]);
    while (rowsByHash[static_cast<std::size_t>(slot)] >= 0) slot = (slot + 1) % kSlots;
    rowsByHash[static_cast<std::size_t>(slot)] = static_cast<std::int8_t>(from);
  }
  for (int start = 0; start < kRows; ++start) {
    if (!Holds(differing, start)) continue;
    const std::uint64_t hash = wanted[static_cast<std::size_t>(start)];
    bool content = false;
    for (int slot = slotOf(hash); rowsByHash[static_cast<std::size_t>(slot)] >= 0;
         slot = (slot + 1) % kSlots) {
      const int from = rowsByHash[static_cast<std::size_t>(slot)];
      const int shift = from - start;
      if (from == start || shown[static_cast<std::size_t>(from)] != hash) continue;
      if (!content && !(content = !BlankRow(&next_.At(0, start)))) break;
      if (start > 0 && Holds(differing, start - 1) && cameFrom(start - 1, shift)) continue;
      int end = start, changed = 1;
      for (int y = start + 1; cameFrom(y, shift); ++y) {
        if (Holds(differing, y)) end = y, ++changed;
      }
      if (changed > most || (changed == most && std::abs(shift) < std::abs(by))) {
        first = start;
        last = end;
        by = shift;
        most = changed;
      }
    }
  }
  if (last < 0) return;
  for (int y = first; y <= last; ++y) {
    if (std::memcmp(&next_.At(0, y), &state_.frame.At(0, y + by), sizeof(Cell) * kColumns) != 0)
      return;
  }
  // The region that moves, and the rows it uncovers.
  const int lines = std::abs(by);
  const int top = by > 0 ? first : first - lines;
  const int bottom = by > 0 ? last + lines : last;
  const int openFrom = by > 0 ? last + 1 : top, openTo = by > 0 ? bottom : first - 1;
  // Worth it when what it saves writing is more than its bytes and what
  // writing the uncovered rows whole adds.
  constexpr int kShortestMove = 13;  // none is shorter than ESC [ H  ESC [ M  ESC [ 2 H  ESC [ L
  int saved = 0;
  for (int y = first; y <= last; ++y) saved += Holds(differing, y) ? RowCost(y, false) : 0;
  if (saved <= kShortestMove) return;
  const Mark start = Save();
  // New rows take the pen's background right across a wider terminal.
  if (caps_.columns > kColumns) SetPlainPen();
  ScrollRows(top, bottom, by);
  int cost = static_cast<int>(out_.size() - start.length);
  for (int y = openFrom; y <= openTo && saved > cost; ++y)
    cost += RowCost(y, true) - RowCost(y, false);
  if (saved <= cost) {
    Restore(start);
    return;
  }
  // The terminal's rows as they stand now.
  auto moveRow = [&](int to, int from) {
    std::memcpy(&state_.frame.At(0, to), &state_.frame.At(0, from), sizeof(Cell) * kColumns);
    std::memcpy(&state_.looks[static_cast<std::size_t>(to * kColumns)],
                &state_.looks[static_cast<std::size_t>(from * kColumns)],
                sizeof(std::uint64_t) * kColumns);
  };
  if (by > 0) {
    for (int y = top; y + lines <= bottom; ++y) moveRow(y, y + lines);
  } else {
    for (int y = bottom; y - lines >= top; --y) moveRow(y, y - lines);
  }
  for (int y = first; y <= last; ++y) differing &= ~(RowSet{1} << y);
  // Without the late wrap the terminal's last cell is never written: moved
  // up, it is written where it went.
  if (!caps_.lateWrap && caps_.rows == kRows && caps_.columns == kColumns &&
      last + by == kRows - 1) {
    state_.looks[static_cast<std::size_t>(last * kColumns + kColumns - 1)] = kNoLook;
    differing |= RowSet{1} << last;
  }
  for (int y = openFrom; y <= openTo; ++y) {
    differing |= RowSet{1} << y;
    uncovered |= RowSet{1} << y;
  }
}

// Rows top..bottom moved up (lines > 0) or down by |lines|, rows outside them
// staying: in a scroll region, or by deleting and inserting lines, whichever
// is shorter. The cursor is then somewhere in the terminal's first column.
void Writer::ScrollRows(int top, int bottom, int lines) {
  const int n = std::abs(lines);
  auto rowStart = [](std::string& out, int y) { AppendCup(out, y + 1, 1); };
  std::string byRegion, byLines;
  if (caps_.scrollRegion) {
    byRegion += "\x1b[";
    AppendNumber(byRegion, top + 1);
    byRegion += ';';
    AppendNumber(byRegion, bottom + 1);
    byRegion += 'r';
    if (caps_.scrollByCount && n > 1) {
      AppendCsi(byRegion, n, lines > 0 ? 'S' : 'T');
    } else {
      rowStart(byRegion, lines > 0 ? bottom : top);
      for (int i = 0; i < n; ++i) byRegion += lines > 0 ? std::string_view(caps_.index) : "\x1bM";
    }
    byRegion += "\x1b[r";
  }
  if (caps_.insertDeleteLine) {
    rowStart(byLines, lines > 0 ? top : bottom - n + 1);
    AppendCsi(byLines, n, 'M');
    rowStart(byLines, lines > 0 ? bottom - n + 1 : top);
    AppendCsi(byLines, n, 'L');
  }
  out_ += byLines.empty() || (!byRegion.empty() && byRegion.size() < byLines.size()) ? byRegion
                                                                                     : byLines;
  state_.positionKnown = false;
}

// About the bytes that bring row y to the new frame, written whole (every
// cell up to the blanks that end it, which an erase draws) or from the cells
// that change: each, with a move over unchanged ones or those again, whichever
// is less; never more than the row written whole.
int Writer::RowCost(int y, bool whole) const {
  constexpr int kMove = 4;  // ESC [ n C, or an absolute move to a row's start
  const Cell* wanted = &next_.At(0, y);
  int tail = kColumns;
  if (caps_.eraseLine) {
    while (tail > 0 && kBlankGlyph[wanted[tail - 1].ch]) --tail;
  }
  const int wholeCost = kMove + tail + (tail < kColumns ? 3 : 0);
  if (whole) return wholeCost;
  const Cell* shown = &state_.frame.At(0, y);
  int cost = 0, gap = kMove;  // the first changed cell is reached by a move
  for (int x = 0; x < kColumns && cost < wholeCost; ++x) {
    if (wanted[x] == shown[x]) {
      ++gap;
    } else {
      cost += 1 + std::min(gap, kMove);
      gap = 0;
    }
  }
  return std::min(cost, wholeCost);
}

void Writer::LoadLooks(int y) {
  const Cell* wanted = &next_.At(0, y);
  for (int x = 0; x < kColumns; ++x)
    looks_[static_cast<std::size_t>(x)] = LookOf(wanted[x], nextInks_);
  row_ = y;
}

// Writes the changed cell at x and what follows it that the same pen draws,
// up to `last`; unchanged cells between are written again when shorter than
// a move. Leaves x after what was written.
void Writer::PutRun(int& x, int last, int y) {
  // Without the late wrap the terminal's last cell would scroll the screen:
  // it is left as it is.
  const int endOfRun = last;
  if (!caps_.lateWrap && y == caps_.rows - 1 && last == caps_.columns - 1) --last;
  if (x > last) {
    x = endOfRun + 1;
    return;
  }
  MoveTo(x, y);
  Look look = looks_[static_cast<std::size_t>(x)];
  if (look.Loose() && !PenDraws(look)) look = PenFor(x);
  SetPen(look);
  // The glyphs gather here and go out at once. Locals, so that the stores
  // into the buffer do not make the compiler read everything again.
  char run[kColumns * 3 + 4];
  std::size_t length = 0;
  const Utf8* const glyphs = glyphs_.data();
  const Look* const looks = looks_.data();
  const bool* const changed = changed_.data();
  const std::uint32_t penKey = penKey_, penLooseKey = penLooseKey_;
  auto put = [&](std::uint8_t ch) {
    const Utf8& glyph = glyphs[ch];
    std::memcpy(run + length, glyph.bytes, sizeof glyph.bytes);
    length += glyph.length;
  };
  int at = x;
  put(look.Glyph());
  ++at;
  while (at <= last) {
    const Look next = looks[at];
    if (next.Key() != penKey && next.Key() != penLooseKey) break;
    if (!changed[at]) {
      // An unchanged stretch: written again only while shorter than a move over it.
      int end = at;
      while (end <= last && !changed[end]) ++end;
      if (end > last || GapCost(at, end, CsiLength(end - at)) >= CsiLength(end - at)) break;
      for (; at < end; ++at) put(looks[at].Glyph());
      continue;
    }
    put(next.Glyph());
    ++at;
    // A stretch of the same look, as blanks and fills have: the same bytes.
    const Utf8& glyph = glyphs[next.Glyph()];
    while (at <= last && looks[at].bits == next.bits && changed[at]) {
      std::memcpy(run + length, glyph.bytes, sizeof glyph.bytes);
      length += glyph.length;
      ++at;
    }
  }
  x = at;
  out_.append(run, length);
  state_.x = x;
  // Where a terminal without the late wrap leaves the cursor after the last
  // column differs between terminals: the next move says where.
  if (state_.x == caps_.columns && !caps_.lateWrap) state_.positionKnown = false;
}

// A blank that needs a new pen takes the whole style of the first changed
// character after it on the row, when the blanks up to it share its
// background: one SGR sequence then serves both.
Look Writer::PenFor(int x) const {
  const Look& blank = looks_[static_cast<std::size_t>(x)];
  for (int next = x + 1; next < kColumns; ++next) {
    const Look& look = looks_[static_cast<std::size_t>(next)];
    if (StyleOf(look).bg != StyleOf(blank).bg) break;
    if (look.Loose() || !changed_[static_cast<std::size_t>(next)]) continue;
    if (StyleOf(look).underline || StyleOf(look).reverse) break;
    // Its style, a blank.
    return {(look.bits & ~(std::uint64_t{0xFF} << 32)) | std::uint64_t{0x20} << 32};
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
    cost += glyphs_[look.Glyph()].length;
  }
  return cost;
}

// The shortest of: an absolute move; up or down, then left or right; a
// carriage return, down and right; the column by number; or writing the
// cells in between again.
void Writer::MoveTo(int x, int y) {
  if (state_.positionKnown && state_.x == x && state_.y == y) return;
  if (state_.positionKnown && state_.y == y && state_.x < x && state_.x < caps_.columns) {
    // Right along the row, the commonest move: the column by number, right
    // by a count, or the cells between again; the others are never shorter.
    const int right = CsiLength(x - state_.x);
    const bool byColumn = caps_.columnAddress && CsiLength(x + 1) <= right;
    const int best = byColumn ? CsiLength(x + 1) : right;
    if (row_ == y && GapCost(state_.x, x, best - 1) < best) {
      for (int cx = state_.x; cx < x; ++cx)
        AppendGlyph(looks_[static_cast<std::size_t>(cx)].Glyph());
    } else if (byColumn) {
      AppendCsi(out_, x + 1, 'G');
    } else {
      AppendCsi(out_, x - state_.x, 'C');
    }
    state_.x = x;
    return;
  }
  enum class Way { Absolute, Relative, Return, Column, Rewrite } way = Way::Absolute;
  int best = y == 0 && x == 0 ? 3 : x == 0 ? 3 + Digits(y + 1) : 4 + Digits(y + 1) + Digits(x + 1);
  int up = 0, down = 0;
  if (state_.positionKnown) {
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
    const int forwardFromLeft = x == 0 ? 0 : CsiLength(x);
    consider(1 + vertical + forwardFromLeft, Way::Return);
    if (dy == 0 && x > 0 && row_ == y)
      consider(1 + GapCost(0, x, best - 2), Way::Return);  // CR, rewrite
    if (caps_.columnAddress) consider(vertical + CsiLength(x + 1), Way::Column);
    if (!pending) {
      const int dx = x - state_.x;
      const int horizontal = dx == 0 ? 0 : dx > 0 ? CsiLength(dx) : std::min(-dx, CsiLength(-dx));
      consider(vertical + horizontal, Way::Relative);
      if (dy == 0 && dx > 0 && row_ == y) consider(GapCost(state_.x, x, best - 1), Way::Rewrite);
    }
  }
  auto verticalMove = [&] {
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
    for (int cx = from; cx < x; ++cx) AppendGlyph(looks_[static_cast<std::size_t>(cx)].Glyph());
  };
  switch (way) {
    case Way::Absolute:
      AppendCup(out_, y + 1, x + 1);
      break;
    case Way::Relative: {
      verticalMove();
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
      verticalMove();
      if (x > 0) {
        const int bySequence = CsiLength(x);
        if (down == 0 && up == 0 && row_ == y && GapCost(0, x, bySequence - 1) < bySequence) {
          rewrite(0);
        } else {
          AppendCsi(out_, x, 'C');
        }
      }
      break;
    case Way::Column:
      AppendCsi(out_, x + 1, 'G');
      verticalMove();
      break;
    case Way::Rewrite:
      rewrite(state_.x);
      break;
  }
  state_.x = x;
  state_.y = y;
  state_.positionKnown = true;
}

// One SGR sequence: either the changes from the pen, or a reset and the
// whole style, whichever is shorter.
void Writer::SetPen(const Look& look) {
  if (PenDraws(look)) return;
  const CellStyle& pen = state_.pen;
  const ColourDepth depth = caps_.depth;

  // A loose blank keeps what it can of the pen; after a reset it needs
  // nothing but its background.
  const CellStyle& want = StyleOf(look);
  CellStyle changed = want;
  CellStyle reset = want;
  if (look.Loose()) {
    changed = pen;
    changed.bg = want.bg;
    changed.underline = changed.reverse = false;
    reset = CellStyle{};
    reset.bg = want.bg;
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
  if (state_.penKnown) {
    flags(a, pen, changed);
    colours(a, pen, changed);
  }
  const Params& shorter = state_.penKnown && a.size <= b.size ? a : b;
  Params sequence;
  sequence += "\x1b[";
  std::memcpy(sequence.text + sequence.size, shorter.text,
              shorter.size - 1);  // without the last ';'
  sequence.size += shorter.size - 1;
  sequence += 'm';
  sequence.AppendTo(out_);
  state_.pen = &shorter == &a ? changed : reset;
  state_.penKnown = true;
  PenChanged();
}

void Writer::SetPlainPen() {
  if (state_.penKnown && state_.pen == CellStyle{}) return;
  out_ += "\x1b[0m";
  state_.pen = CellStyle{};
  state_.penKnown = true;
  PenChanged();
}

void Writer::SetCursorShown(bool shown) {
  if (state_.visibilityKnown && state_.cursorShown == shown) return;
  out_ += shown ? caps_.cursorVisible : caps_.cursorInvisible;
  state_.cursorShown = shown;
  state_.visibilityKnown = true;
}

void Writer::EraseOutside() {
  if (caps_.columns > kColumns) {
    for (int y = 0; y < kRows; ++y) {
      AppendCup(out_, y + 1, kColumns + 1);
      SetPlainPen();
      if (caps_.eraseLine) {
        out_ += "\x1b[K";
      } else {
        out_.append(static_cast<std::size_t>(caps_.columns - kColumns - (caps_.lateWrap ? 0 : 1)),
                    ' ');
      }
    }
    state_.positionKnown = false;
  }
  if (caps_.rows > kRows) {
    AppendCup(out_, kRows + 1, 1);
    SetPlainPen();
    if (caps_.eraseLine) {
      out_ += "\x1b[J";
    } else {
      for (int y = kRows; y < caps_.rows; ++y) {
        out_.append(static_cast<std::size_t>(caps_.columns -
                                             (y == caps_.rows - 1 && !caps_.lateWrap ? 1 : 0)),
                    ' ');
      }
    }
    state_.positionKnown = false;
  }
}

}  // namespace

Frame Frame::Of(const VideoMemory& video) {
  Frame frame;
  frame.Assign(video);
  return frame;
}

void Frame::Assign(const VideoMemory& video) {
  std::memcpy(cells.data(), video.Bytes(), kScreenBytes);
  mode = video.Mode();
  cursorX = video.CursorX();
  cursorY = video.CursorY();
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
