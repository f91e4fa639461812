#include "pc/terminal/frame_writer.h"

#include <gtest/gtest.h>
#include <vterm.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "pc/headless/headless.h"
#include "shell/quidqt.h"

namespace pc {
namespace {

// ---------------------------------------------------------------------------
// A real terminal emulator (libvterm) that the writer's bytes are fed to.

class Emulator {
 public:
  Emulator(int columns, int rows)
      : vt_(vterm_new(rows, columns), vterm_free), columns_(columns), rows_(rows) {
    vterm_set_utf8(vt_.get(), 1);
    screen_ = vterm_obtain_screen(vt_.get());
    static const VTermScreenCallbacks kCallbacks = {
        .settermprop = [](VTermProp prop, VTermValue* value, void* user) {
          if (prop == VTERM_PROP_CURSORVISIBLE)
            static_cast<Emulator*>(user)->cursorVisible_ = value->boolean;
          return 1;
        }};
    vterm_screen_set_callbacks(screen_, &kCallbacks, this);
    vterm_screen_reset(screen_, 1);
  }

  void Feed(std::string_view bytes) { vterm_input_write(vt_.get(), bytes.data(), bytes.size()); }

  VTermScreenCell At(int x, int y) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{y, x}, &cell);
    return cell;
  }
  VTermPos Cursor() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_.get()), &pos);
    return pos;
  }
  bool CursorVisible() const { return cursorVisible_; }
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }

 private:
  std::unique_ptr<VTerm, void (*)(VTerm*)> vt_;
  VTermScreen* screen_;
  int columns_, rows_;
  bool cursorVisible_ = true;
};

std::string ColourName(const VTermColor& c, bool background) {
  if (background ? VTERM_COLOR_IS_DEFAULT_BG(&c) : VTERM_COLOR_IS_DEFAULT_FG(&c)) return "default";
  if (VTERM_COLOR_IS_INDEXED(&c)) return std::to_string(c.indexed.idx);
  return "rgb";
}
std::string ColourName(int colour) {
  return colour == CellStyle::kDefault ? "default" : std::to_string(colour);
}

// What the emulator's screen differs in from the frame, as text; empty when
// every cell and the cursor are as the frame says. A blank without underline
// or reverse video is compared by its background only.
std::string Differences(const Emulator& emulator, const Frame& frame, ColourDepth depth,
                        bool lastCellToo = true) {
  std::string out;
  int reported = 0;
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kColumns; ++x) {
      if (!lastCellToo && x == kColumns - 1 && y == kRows - 1) continue;
      const Cell cell = frame.At(x, y);
      const CellStyle want = StyleOf(cell.attr, frame.mode, depth);
      const char32_t glyph = GlyphOf(cell.ch, want);
      const VTermScreenCell got = emulator.At(x, y);
      const char32_t shown = got.chars[0] == 0 ? U' ' : got.chars[0];
      std::string wrong;
      if (shown != glyph)
        wrong += " glyph " + std::to_string(shown) + " not " + std::to_string(glyph);
      if (ColourName(got.bg, true) != ColourName(want.bg)) {
        wrong += " bg " + ColourName(got.bg, true) + " not " + ColourName(want.bg);
      }
      if (bool(got.attrs.reverse) != want.reverse) wrong += " reverse";
      if (bool(got.attrs.underline) != want.underline) wrong += " underline";
      const bool loose = glyph == U' ' && !want.underline && !want.reverse;
      if (!loose) {
        if (ColourName(got.fg, false) != ColourName(want.fg)) {
          wrong += " fg " + ColourName(got.fg, false) + " not " + ColourName(want.fg);
        }
        if (bool(got.attrs.bold) != want.bold) wrong += " bold";
        if (bool(got.attrs.blink) != want.blink) wrong += " blink";
      }
      if (!wrong.empty() && reported++ < 5) {
        out += "cell " + std::to_string(x) + "," + std::to_string(y) + " (attr " +
               std::to_string(cell.attr) + "):" + wrong + "\n";
      }
    }
  }
  if (frame.CursorShown()) {
    const VTermPos pos = emulator.Cursor();
    if (pos.col != frame.cursorX || pos.row != frame.cursorY) {
      out += "cursor at " + std::to_string(pos.col) + "," + std::to_string(pos.row) + " not " +
             std::to_string(frame.cursorX) + "," + std::to_string(frame.cursorY) + "\n";
    }
    if (!emulator.CursorVisible()) out += "cursor hidden\n";
  } else if (emulator.CursorVisible()) {
    out += "cursor shown\n";
  }
  // Outside the frame the terminal keeps its own colours, blank.
  for (int y = 0; y < emulator.Rows(); ++y) {
    for (int x = y < kRows ? kColumns : 0; x < emulator.Columns(); ++x) {
      const VTermScreenCell got = emulator.At(x, y);
      if ((got.chars[0] != 0 && got.chars[0] != ' ') || ColourName(got.bg, true) != "default") {
        out += "outside the frame, cell " + std::to_string(x) + "," + std::to_string(y) +
               " is drawn\n";
        return out;
      }
    }
  }
  return out;
}

WriterCaps Caps(ColourDepth depth, bool bce = true, int columns = kColumns, int rows = kRows) {
  WriterCaps caps;
  caps.depth = depth;
  caps.columns = columns;
  caps.rows = rows;
  caps.bce = bce;
  caps.eraseLine = true;
  caps.columnAddress = true;
  caps.cursorInvisible = "\x1b[?25l";
  caps.cursorVisible = "\x1b[?25h";
  return caps;
}

// The ways a terminal may have of moving rows.
enum class RowMoves { None, RegionByLineFeed, RegionByIndexAndCount, InsertDelete, All };

WriterCaps WithRowMoves(WriterCaps caps, RowMoves moves) {
  caps.scrollRegion = moves == RowMoves::RegionByLineFeed ||
                      moves == RowMoves::RegionByIndexAndCount || moves == RowMoves::All;
  caps.index = moves == RowMoves::RegionByIndexAndCount ? "\x1b\x44" : "\n";  // ESC D or LF
  caps.scrollByCount = moves == RowMoves::RegionByIndexAndCount || moves == RowMoves::All;
  caps.insertDeleteLine = moves == RowMoves::InsertDelete || moves == RowMoves::All;
  return caps;
}

// ---------------------------------------------------------------------------
// Random frames: whole screens, and the small changes programs make.

class FrameMaker {
 public:
  explicit FrameMaker(unsigned seed) : random_(seed) {}

  int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  std::uint8_t Char() {
    // clang-format off
    switch (Below(6)) {
      case 0: return ' ';
      case 1: return static_cast<std::uint8_t>(Below(3) == 0 ? 0 : 0xFF);
      case 2: return static_cast<std::uint8_t>(0xB0 + Below(0x30));  // lines and blocks
      default: return static_cast<std::uint8_t>(Below(256));
    }
    // clang-format on
  }
  std::uint8_t Attr() {
    static constexpr std::uint8_t kCommon[] = {0x07, 0x1F, 0x1E, 0x70, 0x17, 0x4F,
                                               0x2E, 0x0F, 0x01, 0x00, 0x87};
    return Below(3) == 0 ? static_cast<std::uint8_t>(Below(256)) : kCommon[Below(sizeof kCommon)];
  }

  Frame Random() {
    Frame frame;
    const std::uint8_t attr = Attr();
    for (Cell& cell : frame.cells)
      cell = {Below(4) == 0 ? Char() : std::uint8_t{' '}, Below(8) == 0 ? Attr() : attr};
    frame.mode = Below(10) == 0 ? kMonoTextMode : kColourTextMode;
    MoveCursor(frame);
    return frame;
  }

  // One change of the kinds a screen update has.
  Frame Change(Frame frame) {
    switch (Below(8)) {
      case 0:
        return Random();
      case 1:  // a few cells
        for (int n = 1 + Below(4); n > 0; --n)
          frame.cells[static_cast<std::size_t>(Below(kColumns * kRows))] = {Char(), Attr()};
        break;
      case 2: {  // a run of text on one row
        const int y = Below(kRows), x = Below(kColumns), length = 1 + Below(kColumns - x);
        const std::uint8_t attr = Attr();
        for (int i = 0; i < length; ++i) frame.At(x + i, y) = {Char(), attr};
        break;
      }
      case 3: {  // a row cleared from some column to its end
        const int y = Below(kRows), x = Below(kColumns);
        const std::uint8_t attr = Attr();
        for (int i = x; i < kColumns; ++i) frame.At(i, y) = {' ', attr};
        break;
      }
      case 4: {  // a box recoloured (a highlight moves)
        const int y = Below(kRows), x = Below(kColumns - 10), height = 1 + Below(3);
        const std::uint8_t attr = Attr();
        for (int row = y; row < std::min(kRows, y + height); ++row) {
          for (int i = x; i < x + 10; ++i) frame.At(i, row).attr = attr;
        }
        break;
      }
      case 5:
        frame.mode = frame.mode == kMonoTextMode ? kColourTextMode : kMonoTextMode;
        break;
      default:
        break;
    }
    MoveCursor(frame);
    return frame;
  }

  // Rows moved up or down as a block, as a list scrolls, the rows it leaves
  // filled anew; sometimes with a small change elsewhere.
  Frame Shift(Frame frame) {
    const int top = Below(kRows - 2), bottom = top + 2 + Below(kRows - top - 2);
    const int lines = 1 + Below(std::min(5, bottom - top));
    const Frame before = frame;
    const bool up = Below(2) == 0;
    for (int y = top; y <= bottom; ++y) {
      const int from = up ? y + lines : y - lines;
      if (from >= top && from <= bottom) {
        for (int x = 0; x < kColumns; ++x) frame.At(x, y) = before.At(x, from);
      } else {
        const std::uint8_t attr = Attr();
        const bool blank = Below(4) == 0;
        for (int x = 0; x < kColumns; ++x)
          frame.At(x, y) = {blank || Below(3) != 0 ? std::uint8_t{' '} : Char(), attr};
      }
    }
    if (Below(3) == 0)
      frame.cells[static_cast<std::size_t>(Below(kColumns * kRows))] = {Char(), Attr()};
    MoveCursor(frame);
    return frame;
  }

 private:
  void MoveCursor(Frame& frame) {
    if (Below(6) == 0) {
      frame.cursorX = kColumns;  // hidden
      frame.cursorY = Below(kRows + 1);
    } else if (Below(2) == 0) {
      frame.cursorX = Below(kColumns);
      frame.cursorY = Below(kRows);
    }
  }

  std::mt19937 random_;
};

// Frames fed to a writer and an emulator in turn; every step is checked.
struct WriterRun {
  WriterCaps caps;
  Emulator emulator;
  TerminalState state;

  explicit WriterRun(WriterCaps c) : caps(std::move(c)), emulator(caps.columns, caps.rows) {}

  std::string Show(const Frame& frame) {
    std::string bytes;
    WriteFrame(frame, caps, state, bytes);
    emulator.Feed(bytes);
    return bytes;
  }
};

// The kinds of terminal the writer meets.
struct TerminalKind {
  const char* name;
  WriterCaps caps;
};

std::vector<TerminalKind> TerminalKinds() {
  return {
      {"xterm-256color", Caps(ColourDepth::Xterm256)},
      {"16 colours", Caps(ColourDepth::Ansi16)},
      {"8 colours", Caps(ColourDepth::Ansi8)},
      {"8 colours without bce", Caps(ColourDepth::Ansi8, false)},
      {"monochrome", Caps(ColourDepth::Mono, false)},
  };
}

TEST(FrameWriter, RandomFramesReachAnEmulatorCellForCell) {
  int frames = 0;
  for (const TerminalKind& kind : TerminalKinds()) {
    SCOPED_TRACE(kind.name);
    FrameMaker maker(static_cast<unsigned>(frames + 7));
    WriterRun run(kind.caps);
    Frame frame = maker.Random();
    for (int step = 0; step < 1200; ++step, ++frames) {
      if (maker.Below(50) == 0) run.state.Forget();  // a full repaint over whatever is there
      const std::string bytes = run.Show(frame);
      const std::string wrong = Differences(run.emulator, frame, kind.caps.depth);
      ASSERT_EQ(wrong, "") << "step " << step << ", bytes " << testing::PrintToString(bytes);
      frame = maker.Change(frame);
    }
  }
  EXPECT_GE(frames, 5000);
}

// Blocks of rows moved up and down, on every kind of terminal with every way
// of moving rows: the emulator shows each frame, and rows were moved.
TEST(FrameWriter, ShiftedBlocksReachAnEmulatorOnEveryTerminal) {
  WriterCaps noLateWrap = Caps(ColourDepth::Xterm256);
  noLateWrap.lateWrap = false;
  std::vector<TerminalKind> kinds = TerminalKinds();
  kinds.push_back({"without the late wrap", noLateWrap});
  kinds.push_back({"larger terminal", Caps(ColourDepth::Xterm256, true, 100, 30)});
  const RowMoves moves[] = {RowMoves::RegionByLineFeed, RowMoves::RegionByIndexAndCount,
                            RowMoves::InsertDelete, RowMoves::All};
  unsigned seed = 40;
  for (const TerminalKind& kind : kinds) {
    for (const RowMoves move : moves) {
      SCOPED_TRACE(std::string(kind.name) + ", row moves " +
                   std::to_string(static_cast<int>(move)));
      FrameMaker maker(++seed);
      WriterRun run(WithRowMoves(kind.caps, move));
      TerminalState plain;  // the same frames where rows cannot move
      run.emulator.Feed("\x1b[48;5;100m" +
                        std::string(static_cast<std::size_t>(kind.caps.columns * 3), 'x'));
      Frame frame = maker.Random();
      int shorter = 0;
      for (int step = 0; step < 250; ++step) {
        if (maker.Below(60) == 0) run.state.Forget(), plain.Forget();
        std::string bytes, plainBytes;
        if (step == 0) EraseOutsideFrame(run.caps, run.state, bytes);
        WriteFrame(frame, run.caps, run.state, bytes);
        WriteFrame(frame, kind.caps, plain, plainBytes);
        run.emulator.Feed(bytes);
        ASSERT_EQ(Differences(run.emulator, frame, kind.caps.depth, kind.caps.lateWrap), "")
            << "step " << step << ", bytes " << testing::PrintToString(bytes);
        shorter += bytes.size() < plainBytes.size();
        frame = maker.Below(3) == 0 ? maker.Change(frame) : maker.Shift(frame);
      }
      EXPECT_GE(shorter, 100) << "updates shortened by moving rows";
    }
  }
}

// An update that moves no rows sends what it sends on a terminal that cannot
// move them: frames whose rows all differ, changed in every other way.
TEST(FrameWriter, UpdatesThatMoveNoRowsAreUnchanged) {
  for (const ColourDepth depth : {ColourDepth::Xterm256, ColourDepth::Ansi8, ColourDepth::Mono}) {
    FrameMaker maker(static_cast<unsigned>(depth) + 90);
    WriterRun plain(Caps(depth)), moving(WithRowMoves(Caps(depth), RowMoves::All));
    Frame frame = maker.Random();
    for (int step = 0; step < 400; ++step) {
      for (int y = 0; y < kRows; ++y) frame.At(0, y) = {static_cast<std::uint8_t>('A' + y), 0x1F};
      ASSERT_EQ(testing::PrintToString(moving.Show(frame)),
                testing::PrintToString(plain.Show(frame)))
          << step;
      frame = maker.Change(frame);
    }
  }
}

// A terminal that wraps as soon as its last column is written (auto margins
// without xenl) never gets its bottom-right cell, which would scroll it.
TEST(FrameWriter, WithoutTheLateWrapTheLastCellIsLeftAlone) {
  WriterCaps caps = Caps(ColourDepth::Xterm256);
  caps.lateWrap = false;
  FrameMaker maker(11);
  WriterRun run(caps);
  Frame frame = maker.Random();
  for (int step = 0; step < 300; ++step) {
    const std::string bytes = run.Show(frame);
    ASSERT_EQ(Differences(run.emulator, frame, ColourDepth::Xterm256, false), "") << step;
    const Cell last = frame.At(kColumns - 1, kRows - 1);
    frame = maker.Change(frame);
    frame.At(kColumns - 1, kRows - 1) = last == Cell{'Z', 0x1F} ? Cell{'Y', 0x2E} : Cell{'Z', 0x1F};
  }
  EXPECT_EQ(run.emulator.At(kColumns - 1, kRows - 1).chars[0], 0u) << "the last cell was written";
}

// Unchanged frames send nothing; a repaint from nothing known sends every cell.
TEST(FrameWriter, NothingChangedSendsNothing) {
  FrameMaker maker(3);
  WriterRun run(Caps(ColourDepth::Xterm256));
  const Frame frame = maker.Random();
  EXPECT_FALSE(run.Show(frame).empty());
  EXPECT_EQ(run.Show(frame), "");
  run.state.Forget();
  EXPECT_GE(run.Show(frame).size(), static_cast<std::size_t>(kColumns * kRows));
  EXPECT_EQ(Differences(run.emulator, frame, ColourDepth::Xterm256), "");
}

// On a terminal larger than the frame, what lies outside is blanked in the
// terminal's own colours when the whole frame is painted.
TEST(FrameWriter, ALargerTerminalIsBlankOutsideTheFrame) {
  FrameMaker maker(5);
  WriterRun run(Caps(ColourDepth::Xterm256, true, 100, 30));
  std::string noise = "\x1b[48;5;100m";
  for (int i = 0; i < 100 * 29; ++i) noise += 'x';
  run.emulator.Feed(noise);
  Frame frame = maker.Random();
  for (int step = 0; step < 200; ++step) {
    std::string bytes;
    if (step == 0) EraseOutsideFrame(run.caps, run.state, bytes);
    WriteFrame(frame, run.caps, run.state, bytes);
    run.emulator.Feed(bytes);
    ASSERT_EQ(Differences(run.emulator, frame, ColourDepth::Xterm256), "") << step;
    frame = maker.Change(frame);
  }
}

// The screens QUIDQT really shows, key after key, on each kind of terminal.
TEST(FrameWriter, TheProgramsScreensReachAnEmulator) {
  const char* const keys[] = {
      "x",       "{F1}",   "{Bksp}",  "{Bksp}",  "{Bksp}",  "{Bksp}", "8",      ",",
      "0",       "0",      "0",       "{Enter}", "{Bksp}",  "{Bksp}", "1",      "0",
      "{Enter}", "{Bksp}", "6",       "0",       "{Enter}", "y",      "{Down}", "{Enter}",
      "{Esc}",   "{Esc}",  "{Alt-A}", "{Down}",  "{Right}", "{Left}", "{Esc}",  "{Alt-I}",
      "{Esc}",   "{F7}",   "{Esc}",   "{Alt-M}", "{Esc}",   "{Alt-Q}"};
  for (const ColourDepth depth : {ColourDepth::Xterm256, ColourDepth::Ansi16, ColourDepth::Ansi8}) {
    Headless machine;
    machine.Start([](Pc& pc) { return shell::RunQuidqt(pc); });
    WriterRun run(Caps(depth)), moving(WithRowMoves(Caps(depth), RowMoves::All));
    for (const char* key : keys) {
      SCOPED_TRACE(key);
      const Frame frame = Frame::Of(machine.Machine().video);
      run.Show(frame);
      ASSERT_EQ(Differences(run.emulator, frame, depth), "");
      moving.Show(frame);
      ASSERT_EQ(Differences(moving.emulator, frame, depth), "") << "moving rows";
      if (machine.Finished()) break;
      machine.Keys(key);
    }
  }
}

// ---------------------------------------------------------------------------
// Small updates and their exact bytes (xterm-256color).

Frame Blank(std::uint8_t attr) {
  Frame frame;
  for (Cell& cell : frame.cells) cell = {' ', attr};
  return frame;
}

void Write(Frame& frame, int x, int y, std::string_view text, std::uint8_t attr) {
  for (const char c : text) frame.At(x++, y) = {static_cast<std::uint8_t>(c), attr};
}

// The state after the frame was painted, then the pen and cursor as a
// previous update left them.
TerminalState Shown(const Frame& frame, std::uint8_t penAttr, int x, int y) {
  TerminalState state;
  std::string ignored;
  WriteFrame(frame, Caps(ColourDepth::Xterm256), state, ignored);
  state.pen = StyleOf(penAttr, kColourTextMode, ColourDepth::Xterm256);
  state.x = x;
  state.y = y;
  return state;
}

TEST(FrameWriter, SmallUpdatesSendTheirShortestBytes) {
  constexpr std::uint8_t kField = 0x1F, kDesk = 0x17, kBar = 0x70;
  Frame prompt = Blank(kDesk);
  Write(prompt, 2, 5, "What is the principle:  $", kDesk);
  Write(prompt, 27, 5, "12", kField);
  prompt.cursorX = 29;
  prompt.cursorY = 5;

  struct Case {
    const char* name;
    TerminalState state;
    Frame after;
    std::string bytes;
  };
  std::vector<Case> cases;
  {  // a digit typed where the cursor stands, the pen already the field's
    Frame after = prompt;
    Write(after, 29, 5, "3", kField);
    after.cursorX = 30;
    cases.push_back({"digit", Shown(prompt, kField, 29, 5), after, "3"});
  }
  {  // the same digit after an update in another colour
    Frame after = prompt;
    Write(after, 29, 5, "3", kField);
    after.cursorX = 30;
    cases.push_back(
        {"digit in a new colour", Shown(prompt, kDesk, 29, 5), after, "\x1b[38;5;231m3"});
  }
  {  // Backspace: the last digit becomes a blank of the field, the cursor back on it
    Frame after = prompt;
    Write(after, 28, 5, " ", kField);
    after.cursorX = 28;
    cases.push_back({"Backspace", Shown(prompt, kField, 29, 5), after, "\b \b"});
  }
  {  // a highlight moves one line down in a panel, the cursor hidden
    Frame before = Blank(kDesk);
    before.cursorX = kColumns;
    Write(before, 10, 2, "  Item A  ", kBar);
    Write(before, 10, 3, "  Item B  ", kField);
    Frame after = before;
    Write(after, 10, 2, "  Item A  ", kField);
    Write(after, 10, 3, "  Item B  ", kBar);
    cases.push_back({"highlight move", Shown(before, kField, 20, 3), after,
                     "\x1b[3;11H  Item A  \x1b[11G\n\x1b[38;5;16;48;5;248m  Item B  "});
  }
  {  // a row cleared to its end: an erase in the field's colour
    Frame before = prompt;
    Write(before, 30, 7, "a result of forty characters or so......", kDesk);
    Frame after = before;
    Write(after, 30, 7, std::string(50, ' '), kField);
    cases.push_back({"erase to the end of the line", Shown(before, kField, 29, 5), after,
                     "\n\n\x1b[C\x1b[K\x1b[2A\b"});
  }
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes;
    WriteFrame(c.after, Caps(ColourDepth::Xterm256), c.state, bytes);
    EXPECT_EQ(testing::PrintToString(bytes), testing::PrintToString(c.bytes));
  }
}

// A list of six lines on rows 10-15 that moves by some lines, as the ledger
// screen's view does: the rows are moved the shortest way the terminal has,
// and only the lines that come into view are written.
TEST(FrameWriter, AListMovedByALineMovesItsRows) {
  auto listFrom = [](int first) {
    Frame frame = Blank(0x17);
    for (int k = 0; k < 6; ++k) {
      const int line = first + k;
      const std::string text =
          "   " + std::to_string(line) + "     " + std::to_string(line % 12 + 1) + "-1-" +
          std::to_string(90 + line / 12) + "     $    " + std::to_string(line * 7919 % 1000) +
          ".21     $  " + std::to_string(line * 104729 % 100000) + ".45     $  " +
          std::to_string(line * 3571 % 100000) + ".87";
      Write(frame, 0, 9 + k, text, line % 2 == 1 ? 0x1E : 0x1F);
    }
    frame.cursorX = 22;
    frame.cursorY = 15;
    return frame;
  };
  struct Case {
    RowMoves moves;
    int by;  // the first line shown goes from 10 to 10 + by
    std::string starts;
  };
  const Case cases[] = {
      {RowMoves::RegionByLineFeed, 1, "\x1b[10;15r\x1b[15H\n\x1b[r"},
      {RowMoves::RegionByLineFeed, -1, "\x1b[10;15r\x1b[10H\x1bM\x1b[r"},
      {RowMoves::RegionByIndexAndCount, 1, "\x1b[10;15r\x1b[15H\x1b\x44\x1b[r"},
      {RowMoves::RegionByIndexAndCount, 3, "\x1b[10;15r\x1b[3S\x1b[r"},
      {RowMoves::RegionByIndexAndCount, -2, "\x1b[10;15r\x1b[2T\x1b[r"},
      {RowMoves::InsertDelete, 1, "\x1b[10H\x1b[M\x1b[15H\x1b[L"},
      {RowMoves::InsertDelete, -1, "\x1b[15H\x1b[M\x1b[10H\x1b[L"},
      {RowMoves::InsertDelete, 2, "\x1b[10H\x1b[2M\x1b[14H\x1b[2L"},
      {RowMoves::All, 1, "\x1b[10H\x1b[M\x1b[15H\x1b[L"},  // shorter than the region's 18 bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.moves)) + " by " + std::to_string(c.by));
    const Frame before = listFrom(10), after = listFrom(10 + c.by);
    WriterRun moving(WithRowMoves(Caps(ColourDepth::Xterm256), c.moves)),
        plain(Caps(ColourDepth::Xterm256));
    moving.Show(before);
    plain.Show(before);
    const std::string bytes = moving.Show(after);
    EXPECT_EQ(Differences(moving.emulator, after, ColourDepth::Xterm256), "");
    EXPECT_EQ(testing::PrintToString(bytes.substr(0, c.starts.size())),
              testing::PrintToString(c.starts));
    EXPECT_LT(bytes.size() * 5, plain.Show(after).size() * std::abs(c.by) * 2)
        << testing::PrintToString(bytes);
  }
}

TEST(FrameWriter, GlyphsAreUtf8) {
  EXPECT_EQ(Utf8Glyph('A'), "A");
  EXPECT_EQ(Utf8Glyph(0x82), "é");
  EXPECT_EQ(Utf8Glyph(0xC9), "╔");
  EXPECT_EQ(Utf8Glyph(0x00), " ");
  EXPECT_EQ(Utf8Glyph(0x12), "↕");
}

}  // namespace
}  // namespace pc
