// The terminal front-end as a user meets it: quidqt on a pseudo-terminal of
// 80 x 25 (TERM=xterm-256color), and `dialog` beside it where installed.
//
// For each scripted update it reports the bytes sent, an estimate of the
// fewest bytes that make the same change (below), their ratio, the write()
// calls, and, where valgrind is installed, the instructions the whole process
// ran for the key (callgrind); then the peak RSS at the menu bar, start-up
// time, and what waiting for a key costs.
//
// The minimal-byte estimate replays the change on a terminal emulator
// (libvterm): the cells that look different afterwards, visited in reading
// order, each reached by the shortest ECMA-48 cursor move (absolute,
// relative, carriage return, or writing the cells in between), drawn with the
// shortest SGR sequence from the pen before it (a blank's text colour does not
// count) and its UTF-8 bytes; a changed run of blanks to the end of a row may
// be erased instead; then the cursor is moved and shown or hidden as the
// terminal shows it. Where rows show what other rows showed before (a list
// moved by a line), the rows may be moved first, the way xterm can: in a
// scroll region (csr, then index, reverse index or their counts) or by
// deleting and inserting lines; the rows a move uncovers are blank.
//
// QUIDQT_BENCH_BINARY runs another quidqt (an older build, to compare);
// QUIDQT_BENCH_IDLE_MS sets how long the idle measurement waits (default
// 2000); QUIDQT_BENCH_NO_VALGRIND=1 leaves out the instruction counts.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench_support.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int kCols = 80, kRowsN = 25;

std::string Binary() {
  const char* other = std::getenv("QUIDQT_BENCH_BINARY");
  return other && *other ? other : QUIDQT_BINARY;
}

using bench::Installed;
using bench::UseValgrind;

// ---------------------------------------------------------------------------
// A program on a pseudo-terminal of 80 x 25.

class PtyRun {
 public:
  // Under callgrind, the run counts instructions: Zero and Dump bracket a key.
  // The program runs in `directory` when one is given, else in the
  // callgrind run's own directory or the bench's.
  PtyRun(std::vector<std::string> argv, bool callgrind = false, const fs::path& directory = {})
      : callgrind_(callgrind) {
    if (callgrind_) {
      dir_ = fs::temp_directory_path() / ("quidqt-bench-" + std::to_string(getpid()));
      fs::create_directories(dir_);
      argv.insert(argv.begin(), {"valgrind", "--tool=callgrind", "--dump-instr=no",
                                 "--callgrind-out-file=" + (dir_ / "cg.out").string()});
    }
    winsize size{};
    size.ws_row = kRowsN;
    size.ws_col = kCols;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      const fs::path& cwd = !directory.empty() ? directory : dir_;
      if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
      std::vector<char*> args;
      for (std::string& a : argv) args.push_back(a.data());
      args.push_back(nullptr);
      execvp(args[0], args.data());
      _exit(127);
    }
  }
  ~PtyRun() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      ReadUntilQuiet(100ms);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  PtyRun(const PtyRun&) = delete;
  PtyRun& operator=(const PtyRun&) = delete;

  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }

  bool ReadUntil(std::string_view text, Clock::duration limit = 10s) {
    const auto until = Clock::now() + limit;
    while (output_.find(text) == std::string::npos) {
      if (Clock::now() > until || !ReadFor(until - Clock::now())) return false;
    }
    return true;
  }
  void ReadUntilQuiet(Clock::duration quiet) {
    while (ReadFor(quiet)) {
    }
  }
  void Send(std::string_view keys) {
    [[maybe_unused]] const ssize_t n = write(master_, keys.data(), keys.size());
  }

  const std::string& Output() const { return output_; }
  void Forget() { output_.clear(); }
  Clock::time_point LastOutput() const { return lastOutput_; }

  // The process's write() calls so far.
  long Writes() const { return ProcField("/proc/" + std::to_string(pid_) + "/io", "syscw:"); }
  long PeakRssKb() const {
    return ProcField("/proc/" + std::to_string(pid_) + "/status", "VmHWM:");
  }
  long Wakeups() const {
    return ProcField("/proc/" + std::to_string(pid_) + "/status", "voluntary_ctxt_switches:") +
           ProcField("/proc/" + std::to_string(pid_) + "/status", "nonvoluntary_ctxt_switches:");
  }
  double CpuSeconds() const {
    clockid_t clock;
    timespec ts{};
    if (clock_getcpuclockid(pid_, &clock) != 0 || clock_gettime(clock, &ts) != 0) return 0;
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
  }

  // Callgrind: counts from zero now; the instructions since then.
  void ZeroCount() { Control("-z"); }
  long DumpCount() {
    const auto before = Dumps();
    Control("-d");
    for (int tries = 0; tries < 100 && Dumps() == before; ++tries)
      std::this_thread::sleep_for(20ms);
    std::this_thread::sleep_for(50ms);
    return LastDumpTotal();
  }

 private:
  static long ProcField(const std::string& file, std::string_view field) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
      if (line.starts_with(field)) return std::stol(line.substr(field.size()));
    }
    return -1;
  }
  void Control(const char* option) {
    const std::string command = "callgrind_control " + std::string(option) + " " +
                                std::to_string(pid_) + " >/dev/null 2>&1";
    [[maybe_unused]] const int ignored = std::system(command.c_str());
  }
  std::size_t Dumps() const {
    std::size_t n = 0;
    for (const auto& entry : fs::directory_iterator(dir_))
      n += entry.path().filename().string().starts_with("cg.out.");
    return n;
  }
  long LastDumpTotal() const {
    fs::path last;
    int best = -1;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (!name.starts_with("cg.out.")) continue;
      const int n = std::atoi(name.substr(name.rfind('.') + 1).c_str());
      if (n > best) {
        best = n;
        last = entry.path();
      }
    }
    return last.empty() ? -1 : bench::CallgrindTotal(last);
  }
  bool ReadFor(Clock::duration time) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time).count();
    pollfd fd{master_, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(ms < 0 ? 0 : ms)) <= 0) return false;
    char buffer[65536];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(n));
    lastOutput_ = Clock::now();
    return true;
  }

  bool callgrind_;
  fs::path dir_;
  int master_ = -1;
  pid_t pid_ = -1;
  std::string output_;
  Clock::time_point lastOutput_{};
};

// ---------------------------------------------------------------------------
// What the terminal shows, from libvterm.

struct Style {
  int fg = -1, bg = -1;  // palette index, -1 the default
  bool bold = false, underline = false, blink = false, reverse = false;
  bool operator==(const Style&) const = default;
};

struct Shown {
  std::uint32_t glyph = ' ';
  Style style;
  bool Loose() const { return glyph == ' ' && !style.underline && !style.reverse; }
  bool SameLook(const Shown& o) const {
    if (glyph != o.glyph || Loose() != o.Loose()) return false;
    return Loose() ? style.bg == o.style.bg : style == o.style;
  }
};

struct ScreenState {
  std::vector<Shown> cells = std::vector<Shown>(kCols * kRowsN);
  int cursorX = 0, cursorY = 0;
  bool cursorVisible = true;
  Style pen;
  const Shown& At(int x, int y) const { return cells[static_cast<std::size_t>(y * kCols + x)]; }
};

int Colour(const VTermColor& c, bool background) {
  if (background ? VTERM_COLOR_IS_DEFAULT_BG(&c) : VTERM_COLOR_IS_DEFAULT_FG(&c)) return -1;
  return VTERM_COLOR_IS_INDEXED(&c) ? c.indexed.idx : 1000;  // rgb: never chosen here
}

class Emulator {
 public:
  Emulator() : vt_(vterm_new(kRowsN, kCols), vterm_free) {
    vterm_set_utf8(vt_.get(), 1);
    screen_ = vterm_obtain_screen(vt_.get());
    static const VTermScreenCallbacks kCallbacks = {
        .settermprop = [](VTermProp prop, VTermValue* value, void* user) {
          if (prop == VTERM_PROP_CURSORVISIBLE)
            static_cast<Emulator*>(user)->visible_ = value->boolean;
          return 1;
        }};
    vterm_screen_set_callbacks(screen_, &kCallbacks, this);
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);
  }
  void Feed(std::string_view bytes) { vterm_input_write(vt_.get(), bytes.data(), bytes.size()); }

  ScreenState State() const {
    ScreenState s;
    for (int y = 0; y < kRowsN; ++y) {
      for (int x = 0; x < kCols; ++x) {
        VTermScreenCell cell{};
        vterm_screen_get_cell(screen_, VTermPos{y, x}, &cell);
        Shown& out = s.cells[static_cast<std::size_t>(y * kCols + x)];
        out.glyph = cell.chars[0] == 0 ? U' ' : cell.chars[0];
        out.style = {Colour(cell.fg, false),     Colour(cell.bg, true),  bool(cell.attrs.bold),
                     bool(cell.attrs.underline), bool(cell.attrs.blink), bool(cell.attrs.reverse)};
      }
    }
    VTermState* state = vterm_obtain_state(vt_.get());
    VTermPos pos{};
    vterm_state_get_cursorpos(state, &pos);
    s.cursorX = pos.col;
    s.cursorY = pos.row;
    s.cursorVisible = visible_;
    VTermValue v{};
    vterm_state_get_penattr(state, VTERM_ATTR_BOLD, &v);
    s.pen.bold = v.boolean;
    vterm_state_get_penattr(state, VTERM_ATTR_UNDERLINE, &v);
    s.pen.underline = v.number != 0;
    vterm_state_get_penattr(state, VTERM_ATTR_BLINK, &v);
    s.pen.blink = v.boolean;
    vterm_state_get_penattr(state, VTERM_ATTR_REVERSE, &v);
    s.pen.reverse = v.boolean;
    vterm_state_get_penattr(state, VTERM_ATTR_FOREGROUND, &v);
    s.pen.fg = Colour(v.color, false);
    vterm_state_get_penattr(state, VTERM_ATTR_BACKGROUND, &v);
    s.pen.bg = Colour(v.color, true);
    return s;
  }

 private:
  std::unique_ptr<VTerm, void (*)(VTerm*)> vt_;
  VTermScreen* screen_;
  bool visible_ = true;
};

// ---------------------------------------------------------------------------
// The fewest bytes for a change (see the top of the file).

int Digits(int n) { return n >= 100 ? 3 : n >= 10 ? 2 : 1; }
int Csi(int n) { return 3 + (n == 1 ? 0 : Digits(n)); }
int Utf8Length(std::uint32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

int ColourCost(int colour, bool background) {
  if (colour < 0) return 2;
  if (colour < 8) return 2;
  if (colour < 16) return background ? 3 : 2;
  return 5 + Digits(colour);
}

// The shortest SGR from the pen to what the cell needs; the pen it leaves.
int SgrCost(Style& pen, const Shown& cell) {
  Style want = cell.style;
  if (cell.Loose()) {
    if (pen.bg == want.bg && !pen.underline && !pen.reverse) return 0;
    want.fg = pen.fg;
    want.bold = pen.bold;
    want.blink = pen.blink;
  } else if (pen == want) {
    return 0;
  }
  int changes = 0, params = 0;
  auto flag = [&](bool was, bool is) {
    if (was == is) return;
    params += is ? 1 : 2;
    ++changes;
  };
  flag(pen.bold, want.bold);
  flag(pen.underline, want.underline);
  flag(pen.blink, want.blink);
  flag(pen.reverse, want.reverse);
  if (pen.fg != want.fg) params += ColourCost(want.fg, false), ++changes;
  if (pen.bg != want.bg) params += ColourCost(want.bg, true), ++changes;
  int changed = 3 + params + changes - 1;
  // Or a reset and the whole style.
  Style plain;
  if (cell.Loose()) want = Style{.bg = want.bg};
  int resetParams = 1, resetChanges = 1;
  for (bool on : {want.bold, want.underline, want.blink, want.reverse}) {
    if (on) ++resetParams, ++resetChanges;
  }
  if (want.fg != plain.fg) resetParams += ColourCost(want.fg, false), ++resetChanges;
  if (want.bg != plain.bg) resetParams += ColourCost(want.bg, true), ++resetChanges;
  const int reset = 3 + resetParams + resetChanges - 1;
  if (reset < changed) {
    pen = want;
    return reset;
  }
  pen = cell.Loose() ? Style{pen.fg, cell.style.bg, pen.bold, false, pen.blink, false} : cell.style;
  return changed;
}

struct Cursor {
  int x, y;
};

// The shortest move; `gap` is what writing the cells in between would cost.
int MoveCost(const Cursor& from, const Cursor& to, int gap) {
  if (from.x == to.x && from.y == to.y) return 0;
  const int absolute = to.x == 0 ? 3 + Digits(to.y + 1) : 4 + Digits(to.y + 1) + Digits(to.x + 1);
  const int dy = to.y - from.y, dx = to.x - from.x;
  const int vertical = dy == 0 ? 0 : dy > 0 ? std::min(dy, Csi(dy)) : Csi(-dy);
  int horizontal = dx == 0 ? 0 : dx > 0 ? Csi(dx) : std::min(-dx, Csi(-dx));
  if (dy == 0 && dx > 0) horizontal = std::min(horizontal, gap);
  const int byReturn = 1 + vertical + (to.x == 0 ? 0 : Csi(to.x));
  const int byColumn = vertical + Csi(to.x + 1);
  return std::min(
      {absolute, from.x >= kCols ? absolute : vertical + horizontal, byReturn, byColumn});
}

int GapCost(const ScreenState& after, const Style& pen, int from, int to, int y) {
  int cost = 0;
  for (int x = from; x < to; ++x) {
    Style p = pen;
    if (SgrCost(p, after.At(x, y)) != 0) return 1 << 20;
    cost += Utf8Length(after.At(x, y).glyph);
  }
  return cost;
}

struct Change {
  int cells = 0;
  int minimal = 0;
};

Change MinimalBytes(const ScreenState& before, const ScreenState& after) {
  Change change;
  Style pen = before.pen;
  Cursor at{before.cursorX, before.cursorY};
  for (int y = 0; y < kRowsN; ++y) {
    std::vector<int> changed;
    for (int x = 0; x < kCols; ++x) {
      if (!before.At(x, y).SameLook(after.At(x, y))) changed.push_back(x);
    }
    if (changed.empty()) continue;
    change.cells += static_cast<int>(changed.size());
    // The row written cell by cell, from the first changed cell at `from` on.
    auto written = [&](std::size_t from, Style& p, Cursor& c) {
      int cost = 0;
      for (std::size_t i = from; i < changed.size(); ++i) {
        const int x = changed[i];
        const int gap = c.y == y && c.x < x ? GapCost(after, p, c.x, x, y) : 1 << 20;
        cost += MoveCost(c, {x, y}, gap) + SgrCost(p, after.At(x, y)) +
                Utf8Length(after.At(x, y).glyph);
        c = {x + 1, y};
      }
      return cost;
    };
    // Where the blanks that end the row begin.
    int tail = kCols;
    while (tail > 0 && after.At(tail - 1, y).Loose() &&
           after.At(tail - 1, y).style.bg == after.At(kCols - 1, y).style.bg)
      --tail;
    std::size_t firstInTail = changed.size();
    for (std::size_t i = 0; i < changed.size(); ++i) {
      if (changed[i] >= tail) {
        firstInTail = i;
        break;
      }
    }
    // Up to the tail, cell by cell; the tail either way.
    std::vector<int> head(changed.begin(),
                          changed.begin() + static_cast<std::ptrdiff_t>(firstInTail));
    std::swap(changed, head);
    change.minimal += written(0, pen, at);
    std::swap(changed, head);
    if (firstInTail < changed.size()) {
      Style p1 = pen, p2 = pen;
      Cursor c1 = at, c2 = at;
      const int byCells = written(firstInTail, p1, c1);
      const int x = changed[firstInTail];
      const int byErase = MoveCost(c2, {x, y}, 1 << 20) + SgrCost(p2, after.At(x, y)) + 3;
      if (byErase < byCells) {
        change.minimal += byErase;
        pen = p2;
        at = {x, y};
      } else {
        change.minimal += byCells;
        pen = p1;
        at = c1;
      }
    }
  }
  if (after.cursorVisible) change.minimal += MoveCost(at, {after.cursorX, after.cursorY}, 1 << 20);
  if (after.cursorVisible != before.cursorVisible) change.minimal += after.cursorVisible ? 12 : 6;
  return change;
}

bool RowsLookSame(const ScreenState& a, int ya, const ScreenState& b, int yb) {
  for (int x = 0; x < kCols; ++x) {
    if (!a.At(x, ya).SameLook(b.At(x, yb))) return false;
  }
  return true;
}

int CupCost(int y) { return y == 0 ? 3 : 3 + Digits(y + 1); }

// The fewest bytes with or without a block of rows moved first: rows
// first..last showing the rows first + by..last + by showed.
Change MinimalBytesMovingRows(const ScreenState& before, const ScreenState& after) {
  Change best = MinimalBytes(before, after);
  for (int by = -(kRowsN - 1); by < kRowsN; ++by) {
    if (by == 0) continue;
    for (int first = std::max(0, -by); first < kRowsN && first + by < kRowsN;) {
      int last = first - 1;
      bool changed = false;
      while (last + 1 < kRowsN && last + 1 + by < kRowsN &&
             RowsLookSame(after, last + 1, before, last + 1 + by)) {
        ++last;
        changed = changed || !RowsLookSame(after, last, before, last);
      }
      if (last < first) {
        ++first;
        continue;
      }
      if (changed) {
        const int n = std::abs(by);
        const int top = by > 0 ? first : first - n, bottom = by > 0 ? last + n : last;
        ScreenState moved = before;
        for (int y = top; y <= bottom; ++y) {
          const int from = by > 0 ? y + n : y - n;
          for (int x = 0; x < kCols; ++x) {
            Shown& cell = moved.cells[static_cast<std::size_t>(y * kCols + x)];
            cell = from >= top && from <= bottom ? before.At(x, from)
                                                 : Shown{U' ', Style{.bg = before.pen.bg}};
          }
        }
        // In a scroll region; the cursor then stands at home.
        const int region = 4 + Digits(top + 1) + Digits(bottom + 1) +
                           std::min(n * (by > 0 ? 1 : 2) + CupCost(by > 0 ? bottom : top), Csi(n)) +
                           3;
        moved.cursorX = moved.cursorY = 0;
        best.minimal = std::min(best.minimal, region + MinimalBytes(moved, after).minimal);
        // Deleting and inserting lines; the cursor then stands on the row inserted at.
        const int inserted = by > 0 ? bottom - n + 1 : top;
        const int lines =
            CupCost(by > 0 ? top : bottom - n + 1) + Csi(n) + CupCost(inserted) + Csi(n);
        moved.cursorY = inserted;
        best.minimal = std::min(best.minimal, lines + MinimalBytes(moved, after).minimal);
      }
      first = last + 1;
    }
  }
  return best;
}

// ---------------------------------------------------------------------------
// Scripted updates.

struct Step {
  const char* name;  // the update it measures; empty: a step on the way
  const char* keys;
  const char* waitFor = nullptr;  // text the output shows when the step is done
};

struct Figures {
  int count = 0;
  double bytes = 0, minimal = 0, writes = 0, instructions = 0;
};

struct Measured {
  std::string name;
  Figures figures;
};

void Add(std::vector<Measured>& all, const std::string& name, const Figures& one) {
  for (Measured& m : all) {
    if (m.name == name) {
      m.figures.count += one.count;
      m.figures.bytes += one.bytes;
      m.figures.minimal += one.minimal;
      m.figures.writes += one.writes;
      m.figures.instructions += one.instructions;
      return;
    }
  }
  all.push_back({name, one});
}

// Runs the steps; with callgrind, counts instructions instead of bytes.
std::vector<Measured> RunScript(const std::vector<std::string>& argv, const char* ready,
                                const std::vector<Step>& steps, bool callgrind, long* rssKb,
                                const fs::path& directory = {}) {
  std::vector<Measured> all;
  PtyRun run(argv, callgrind, directory);
  const auto quiet = callgrind ? 600ms : 80ms;
  if (!run.Started() || !run.ReadUntil(ready, callgrind ? 60s : 10s)) return all;
  run.ReadUntilQuiet(callgrind ? 2s : quiet);  // under valgrind start-up takes its time
  Emulator emulator;
  emulator.Feed(run.Output());
  run.Forget();
  for (const Step& step : steps) {
    const ScreenState before = emulator.State();
    const long writes = run.Writes();
    if (callgrind && *step.name) run.ZeroCount();
    run.Send(step.keys);
    if (step.waitFor) run.ReadUntil(step.waitFor, callgrind ? 30s : 5s);
    run.ReadUntilQuiet(quiet);
    Figures one;
    one.count = 1;
    if (callgrind && *step.name) one.instructions = static_cast<double>(run.DumpCount());
    emulator.Feed(run.Output());
    one.bytes = static_cast<double>(run.Output().size());
    one.minimal = MinimalBytesMovingRows(before, emulator.State()).minimal;
    one.writes = static_cast<double>(run.Writes() - writes);
    run.Forget();
    if (*step.name) Add(all, step.name, one);
    if (rssKb && std::string_view(step.name) == "menu bar repaint") *rssKb = run.PeakRssKb();
  }
  return all;
}

const std::vector<Step>& QuidqtSteps() {
  // clang-format off
  static const std::vector<Step> steps = {
      {"menu bar repaint", "x", "Depriciation"},
      {"open a panel", "\x1b" "a"},
      {"highlight move", "\x1b[B"},
      {"highlight move", "\x1b[B"},
      {"close a panel", "\x1b"},
      {"F1 prompt screen", "\x1bOP", "principle"},
      {"Backspace", "\x7f"}, {"Backspace", "\x7f"}, {"Backspace", "\x7f"}, {"Backspace", "\x7f"},
      {"digit", "8"}, {"digit", "0"}, {"digit", "0"}, {"digit", "0"},
      {"next prompt", "\r"},
      {"", "\x7f\x7f\x7f\x7f"}, {"digit", "1"}, {"digit", "0"},
      {"next prompt", "\r"},
      {"", "\x7f"}, {"digit", "6"}, {"digit", "0"},
      {"result row", "\r", "Change Parameters"},
      {"", "y"},
      {"highlight move", "\x1b[B"},
      {"menu bar repaint", "\x1b", "Depriciation"},
  };
  // clang-format on
  return steps;
}

// The loan tracker's ledger screen on a ledger of 480 payments: it opens on
// the last lines; the view moves a page, then a line, each way.
const std::vector<Step>& LedgerSteps() {
  static const std::vector<Step> steps = {
      {"", "x", "Depriciation"},         {"", "\x1bOR", "Work on Existing File"},
      {"", "\x1b[1;5R", "Current Path"}, {"", "LEDGER.DAT\r", "Add More Data"},
      {"ledger page up", "\x1b[5~"},     {"ledger page up", "\x1b[5~"},
      {"ledger page up", "\x1b[5~"},     {"ledger line up", "\x1b[A"},
      {"ledger line up", "\x1b[A"},      {"ledger line up", "\x1b[A"},
      {"ledger line down", "\x1b[B"},    {"ledger line down", "\x1b[B"},
      {"ledger line down", "\x1b[B"},    {"ledger page down", "\x1b[6~"},
      {"ledger page down", "\x1b[6~"},   {"ledger page down", "\x1b[6~"},
  };
  return steps;
}

// dialog's own screens for the same kinds of update (it asks for the
// keypad form of the arrows, SS3).
std::vector<std::string> DialogInput() {
  return {"dialog", "--inputbox", "What is the principle:", "10", "50", ""};
}
std::vector<std::string> DialogMenu() {
  // clang-format off
  return {"dialog", "--menu", "Amortization", "15", "50", "6",
          "1",      "Find Monthly Payment Amount", "2", "Find Amount of Principle",
          "3",      "Find Amount of Pay Off at This Time", "4", "Find Term (Length) of Loan",
          "5",      "Loan Tracker", "6", "Explain the loan methods"};
  // clang-format on
}
const std::vector<Step>& DialogInputSteps() {
  // clang-format off
  static const std::vector<Step> steps = {
      {"digit", "8"}, {"digit", "0"}, {"digit", "0"}, {"digit", "0"},
      {"Backspace", "\x7f"}, {"Backspace", "\x7f"}, {"Backspace", "\x7f"},
  };
  // clang-format on
  return steps;
}
const std::vector<Step>& DialogMenuSteps() {
  // clang-format off
  static const std::vector<Step> steps = {
      {"highlight move", "\x1bOB"}, {"highlight move", "\x1bOB"}, {"highlight move", "\x1bOA"},
  };
  // clang-format on
  return steps;
}

void Merge(std::vector<Measured>& into, const std::vector<Measured>& from, bool instructions) {
  for (const Measured& m : from) {
    bool found = false;
    for (Measured& t : into) {
      if (t.name != m.name) continue;
      found = true;
      if (instructions) {
        t.figures.instructions = m.figures.instructions;
      } else {
        const double keep = t.figures.instructions;
        t.figures = m.figures;
        t.figures.instructions = keep;
      }
    }
    if (!found) into.push_back(m);
  }
}

// The goals some updates have: at most so many instructions, or bytes within
// so many times the fewest.
std::string Limit(std::string_view update) {
  if (update == "ledger page up" || update == "ledger page down") return "instructions <= 100000";
  if (update == "ledger line up" || update == "ledger line down") return "ratio <= 1.30";
  return "";
}

void Print(const char* program, const std::vector<Measured>& all) {
  std::printf("\n%-8s %-18s %8s %8s %6s %7s %13s  %s\n", program, "update", "bytes", "minimal",
              "ratio", "writes", "instructions", "limit");
  for (const Measured& m : all) {
    const Figures& f = m.figures;
    const double n = f.count > 0 ? f.count : 1;
    char instructions[32] = "-";
    if (f.instructions > 0)
      std::snprintf(instructions, sizeof instructions, "%.0f", f.instructions / n);
    std::printf("%-8s %-18s %8.1f %8.1f %6.2f %7.1f %13s  %s\n", "", m.name.c_str(), f.bytes / n,
                f.minimal / n, f.minimal > 0 ? f.bytes / f.minimal : 0.0, f.writes / n,
                instructions, Limit(m.name).c_str());
  }
}

void Report(benchmark::State& state, const std::vector<Measured>& all, const char* prefix) {
  double worstRatio = 0, worstInstructions = 0, mostWrites = 0;
  for (const Measured& m : all) {
    const double n = m.figures.count > 0 ? m.figures.count : 1;
    if (m.figures.minimal > 0)
      worstRatio = std::max(worstRatio, m.figures.bytes / m.figures.minimal);
    worstInstructions = std::max(worstInstructions, m.figures.instructions / n);
    mostWrites = std::max(mostWrites, m.figures.writes / n);
  }
  state.counters[std::string(prefix) + "worst_ratio"] = worstRatio;
  state.counters[std::string(prefix) + "max_writes"] = mostWrites;
  if (worstInstructions > 0)
    state.counters[std::string(prefix) + "max_instructions"] = worstInstructions;
}

constexpr std::string_view kDisclaimerShown = "Press Any Key To Continue";

// Every scripted update of QUIDQT, and dialog's where it is installed.
void BM_ScriptedUpdates(benchmark::State& state) {
  for (auto _ : state) {
    long rss = 0;
    std::vector<Measured> quidqt =
        RunScript({Binary()}, kDisclaimerShown.data(), QuidqtSteps(), false, &rss);
    if (quidqt.empty()) {
      state.SkipWithError("quidqt did not show the disclaimer");
      return;
    }
    if (UseValgrind())
      Merge(quidqt, RunScript({Binary()}, kDisclaimerShown.data(), QuidqtSteps(), true, nullptr),
            true);
    const fs::path ledgerDir =
        fs::temp_directory_path() / ("quidqt-bench-ledger-" + std::to_string(getpid()));
    fs::create_directories(ledgerDir);
    bench::WriteLedgerFile(ledgerDir / "LEDGER.DAT");
    Merge(quidqt,
          RunScript({Binary()}, kDisclaimerShown.data(), LedgerSteps(), false, nullptr, ledgerDir),
          false);
    if (UseValgrind()) {
      Merge(quidqt,
            RunScript({Binary()}, kDisclaimerShown.data(), LedgerSteps(), true, nullptr, ledgerDir),
            true);
    }
    fs::remove_all(ledgerDir);
    Print("quidqt", quidqt);
    Report(state, quidqt, "");
    state.counters["rss_kb_menu_bar"] = static_cast<double>(rss);
    std::printf("%-8s peak RSS at the menu bar: %ld kB\n", "", rss);

    if (Installed("dialog")) {
      std::vector<Measured> dialog =
          RunScript(DialogInput(), "principle", DialogInputSteps(), false, nullptr);
      Merge(dialog, RunScript(DialogMenu(), "Amortization", DialogMenuSteps(), false, nullptr),
            false);
      if (UseValgrind()) {
        Merge(dialog, RunScript(DialogInput(), "principle", DialogInputSteps(), true, nullptr),
              true);
        Merge(dialog, RunScript(DialogMenu(), "Amortization", DialogMenuSteps(), true, nullptr),
              true);
      }
      Print("dialog", dialog);
      Report(state, dialog, "dialog_");
      PtyRun menu(DialogMenu());
      if (menu.ReadUntil("Amortization")) {
        menu.ReadUntilQuiet(100ms);
        state.counters["dialog_rss_kb_menu"] = static_cast<double>(menu.PeakRssKb());
        std::printf("%-8s peak RSS at its menu: %ld kB\n", "", menu.PeakRssKb());
      }
    }
    std::fflush(stdout);
  }
}
BENCHMARK(BM_ScriptedUpdates)->Unit(benchmark::kMillisecond)->Iterations(1);

// The whole start-up screen, from exec to the disclaimer's key hint.
void BM_StartUpToDisclaimer(benchmark::State& state) {
  double bytes = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    PtyRun run({Binary()});
    if (!run.Started() || !run.ReadUntil(kDisclaimerShown)) {
      state.SkipWithError("quidqt did not show the disclaimer");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    run.ReadUntilQuiet(100ms);
    bytes += static_cast<double>(run.Output().size());
  }
  state.counters["repaint_bytes"] = benchmark::Counter(bytes, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartUpToDisclaimer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Waiting for a key should cost nothing: no CPU, no wake-ups.
void BM_IdleWaitingForKey(benchmark::State& state) {
  const char* setting = std::getenv("QUIDQT_BENCH_IDLE_MS");
  const int idleMs = setting ? std::atoi(setting) : 2000;
  for (auto _ : state) {
    PtyRun run({Binary()});
    if (!run.Started() || !run.ReadUntil(kDisclaimerShown)) {
      state.SkipWithError("quidqt did not show the disclaimer");
      return;
    }
    run.ReadUntilQuiet(100ms);
    run.Forget();
    const double cpu = run.CpuSeconds();
    const long wakeups = run.Wakeups();
    std::this_thread::sleep_for(std::chrono::milliseconds(idleMs));
    const double seconds = idleMs / 1000.0;
    state.counters["cpu_ms_per_s"] = (run.CpuSeconds() - cpu) * 1000.0 / seconds;
    state.counters["wakeups_per_s"] = static_cast<double>(run.Wakeups() - wakeups) / seconds;
    run.ReadUntilQuiet(20ms);
    state.counters["bytes_per_s"] = static_cast<double>(run.Output().size()) / seconds;
  }
}
BENCHMARK(BM_IdleWaitingForKey)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
