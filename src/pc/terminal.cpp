/*
 * Shows the PC text screen in a terminal through curses and turns terminal input into BIOS keys.
 * Create checks the terminal and opens curses; Start then sets raw modes, palette, size and signal
 * handling. Present saves the program's screen in latest_, and Draw sends the cells that differ
 * from drawn_. Signals are noted as bytes in a wake pipe, which NextKey, Sleep and Present act on
 * through HandleSignals, outside the handlers. SuspendForChild and ResumeAfterChild bracket a
 * child program, and Present draws nothing between them.
 */
#include "pc/terminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <map>
#include <exception>
#include <string_view>
#include <vector>

#include "pc/terminal_cell.h"
#include "pc/terminal_keys.h"
#include "pc/terminal_notice.h"
#include "pc/terminal_signals.h"
#include "pc/video.h"

// The wide-character half of curses (cchar_t, setcchar).
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace pc {
namespace {

// ---------------------------------------------------------------------------
// terminfo

// A capability string without its padding ($<5>), or empty.
std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr gives null for a capability the terminal lacks and -1 for a name that is no string
  // capability; both become empty.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  std::string out;
  for (std::string_view s = value; !s.empty();) {
    if (s.starts_with("$<")) {
      const auto end = s.find('>');
      // "a$<5>b" comes out as "ab"; a "$<" that is never closed is kept as text.
      if (end != std::string_view::npos) {
        s.remove_prefix(end + 1);
        continue;
      }
    }
    out += s.front();
    s.remove_prefix(1);
  }
  return out;
}

// A write may take part of the bytes, so the rest is tried again; any error but EINTR drops what
// is left.
void WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Milliseconds from a clock that setting the system time does not move, so timeouts and sleeps
// keep their length.
std::uint64_t MonotonicMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::uint64_t>(ts.tv_sec) * 1000 + static_cast<std::uint64_t>(ts.tv_nsec) / 1000000;
}

}  // namespace

// ---------------------------------------------------------------------------

class Terminal::Impl {
 public:
  static std::unique_ptr<Impl> Create(std::string* error);
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  std::optional<BiosKey> NextKey(bool wait);
  void Present(const VideoMemory& video);
  void Sleep(std::uint32_t milliseconds);
  void Bell();
  void SuspendForChild();
  void ResumeAfterChild();

 private:
  Impl(SCREEN* screen, const termios& found, bool shared, int wake_read, int wake_write)
      : screen_(screen), found_(found), shared_(shared), wake_read_(wake_read), wake_write_(wake_write) {}

  void Start();
  void ChoosePalette();
  void UpdateRestoreBytes();

  // Signals noted by the handlers: resize, stop, continue.
  struct Notes {
    bool resize = false, stop = false, resume = false;
  };
  Notes ReadNotes();
  void HandleSignals();
  void Stop();
  void GiveBack();
  void Resize();
  void FullRedraw();
  void ShowNotice();
  void Draw();
  void PutCell(int x, int y, std::uint8_t ch, std::uint8_t attr);
  short Pair(int fg, int bg);
  void TakeBytes();
  [[noreturn]] void TerminalGone();

  SCREEN* screen_;
  // found_ holds the modes from before curses started, put back on exit, on a stop and for a
  // child; raw_ holds those set while the program has the terminal.
  termios found_;
  termios raw_{};
  bool shared_;                  // drawing over a parent's screen
  ColourDepth depth_ = ColourDepth::Mono;
  std::map<int, short> pairs_;  // by background x 256 + text colour
  // Pair 0 is the terminal's default colours, so pairs made here start at 1.
  int next_pair_ = 1;
  int wake_read_;
  int wake_write_;
  std::unique_ptr<TerminalSignals> signals_;

  KeyDecoder decoder_;
  std::deque<BiosKey> keys_;
  std::uint64_t last_input_ms_ = 0;

  // What the program presented last, and what the curses window holds.
  std::array<std::uint8_t, kScreenBytes> latest_{};
  int latest_x_ = 0, latest_y_ = 0;
  std::uint8_t latest_mode_ = kColourTextMode;
  bool have_latest_ = false;
  std::array<std::uint8_t, kScreenBytes> drawn_{};
  int drawn_x_ = -1, drawn_y_ = -1;
  // While false, Draw takes each cell as changed, whatever drawn_ holds.
  bool drawn_valid_ = false;
  bool cursor_visible_ = true;

  int rows_ = 0, cols_ = 0;
  bool fits_ = false;
  bool child_running_ = false;
};

std::unique_ptr<Terminal::Impl> Terminal::Impl::Create(std::string* error) {
  auto fail = [error](std::string reason) {
    if (error) *error = std::move(reason);
    return nullptr;
  };
  if (TerminalSignals::Installed()) return fail("the terminal is already open");
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    return fail("standard input and output must be a terminal");
  }
  // Must be read before newterm, which changes the modes.
  termios found{};
  if (tcgetattr(STDIN_FILENO, &found) != 0) return fail("cannot read the terminal's modes");
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') return fail("TERM is not set");

  // Curses needs a UTF-8 character type for the PC's glyphs; nothing else of
  // the locale is taken, so numbers keep their C form.
  std::setlocale(LC_CTYPE, "");
  if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");

  int fds[2];
  // Non-blocking, because ReadNotes reads until the pipe is empty and would otherwise hang there.
  // Close-on-exec keeps both ends out of child programs.
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
    return fail("cannot make a pipe: " + std::string(std::strerror(errno)));
  }
  use_tioctl(TRUE);
  // Unlike initscr, newterm returns null for an unknown terminal instead of ending the process, so
  // the caller gets a reason.
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  std::string reason;
  if (screen == nullptr) {
    reason = "unknown terminal type '" + std::string(term) + "'";
  } else if (Capability("cup").empty()) {
    // Curses is already running here, so it is shut down and the first modes are put back before
    // failing.
    endwin();
    delscreen(screen);
    tcsetattr(STDIN_FILENO, TCSADRAIN, &found);
    reason = "terminal type '" + std::string(term) + "' cannot move the cursor";
  }
  if (!reason.empty()) {
    close(fds[0]);
    close(fds[1]);
    return fail(reason);
  }
  // The constructor is private, which rules out make_unique. From here the Impl's destructor
  // closes the pipe and frees the screen.
  std::unique_ptr<Impl> impl(
      new Impl(screen, found, std::getenv(kSharedScreenVariable) != nullptr, fds[0], fds[1]));
  impl->Start();
  return impl;
}

void Terminal::Impl::Start() {
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  typeahead(-1);  // never cut an update short to look at the keyboard
  // If tcgetattr fails, the flags below are still cleared from a real set of modes.
  raw_ = found_;
  tcgetattr(STDIN_FILENO, &raw_);
  // Without ICRNL, Enter arrives as 13 and stays distinct from Ctrl-J, 10; without IXON, Ctrl-S
  // and Ctrl-Q arrive as keys.
  raw_.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  // Without ISIG, Ctrl-C and Ctrl-Z are bytes to decode, not signals.
  raw_.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw_.c_cc[VMIN] = 1;
  raw_.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSADRAIN, &raw_);
  // Makes these the modes curses returns to when it takes the screen again after endwin.
  def_prog_mode();
  ChoosePalette();

  winsize size{};
  ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
  // A size of 0 means the driver does not know it, so the size curses worked out stands in.
  rows_ = size.ws_row > 0 ? size.ws_row : LINES;
  cols_ = size.ws_col > 0 ? size.ws_col : COLS;
  if (rows_ != LINES || cols_ != COLS) resizeterm(rows_, cols_);
  fits_ = ScreenFits(cols_, rows_);
  // The order counts: UpdateRestoreBytes passes its bytes on only if signals_ exists, and needs
  // rows_; the terminal is marked as taken once those bytes are set.
  signals_ = std::make_unique<TerminalSignals>(found_, wake_write_);
  UpdateRestoreBytes();
  signals_->SetTaken(true);
  last_input_ms_ = MonotonicMs();
  // The first Present paints the whole screen; only a notice is shown now.
  if (!fits_) ShowNotice();
}

void Terminal::Impl::ChoosePalette() {
  if (!has_colors() || start_color() != OK) {
    depth_ = ColourDepth::Mono;
    return;
  }
  use_default_colors();  // pair 0, outside the PC's screen, in the terminal's own colours
  // The tests run from the largest down: 256 colours or more give Xterm256, 88 give Ansi16, 8 give
  // Ansi8.
  depth_ = COLORS >= 256 ? ColourDepth::Xterm256 : COLORS >= 16 ? ColourDepth::Ansi16 : ColourDepth::Ansi8;
}

// What a handler writes to give the terminal back: plain attributes, the
// cursor shown, and the shell's screen again (or, without an alternate
// screen, the cursor on the bottom line). Under a parent the screen stays.
void Terminal::Impl::UpdateRestoreBytes() {
  std::string bytes = Capability("sgr0") + Capability("cnorm");
  if (!shared_) {
    const std::string leave = Capability("rmcup");
    if (!leave.empty()) {
      bytes += leave;
    } else if (const char* cup = tigetstr("cup"); cup && cup != reinterpret_cast<const char*>(-1)) {
      // cup counts rows from 0, so on 25 rows the bottom line is 24.
      if (const char* move = tiparm(cup, rows_ - 1, 0)) bytes += move;
    }
  }
  if (signals_) signals_->SetRestoreBytes(bytes);
}

Terminal::Impl::~Impl() {
  // signals_ goes before the pipe is closed, since it was given the write end, and the terminal is
  // given back while the curses screen still exists.
  signals_->SetTaken(false);
  GiveBack();
  signals_.reset();
  delscreen(screen_);
  close(wake_read_);
  close(wake_write_);
}

// ---------------------------------------------------------------------------
// Keys

std::optional<BiosKey> Terminal::Impl::NextKey(bool wait) {
  // Each round hands out a queued key if there is one, then settles a decoder wait that has run
  // out, and only then polls. New bytes and signals lead back to the top, so one read can serve
  // many calls.
  for (;;) {
    if (!keys_.empty()) {
      const BiosKey key = keys_.front();
      keys_.pop_front();
      return key;
    }
    const std::uint64_t since_input = MonotonicMs() - last_input_ms_;
    if (decoder_.Waiting() && since_input >= KeyDecoder::kEscTimeoutMs) {
      for (const BiosKey& key : decoder_.Expire()) keys_.push_back(key);
      continue;
    }
    // Blocks in the kernel until a byte or a signal comes, or the Esc timeout.
    int wait_ms = -1;
    if (!wait) {
      wait_ms = 0;
    } else if (decoder_.Waiting()) {
      // Positive here, because the branch above took the case where the timeout had already
      // passed.
      wait_ms = static_cast<int>(KeyDecoder::kEscTimeoutMs - since_input);
    }
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wake_read_, POLLIN, 0}};
    const int ready = poll(fds, 2, wait_ms);
    if (ready < 0) {
      // A signal broke the wait; the next round finds what its handler left in the pipe.
      if (errno == EINTR) continue;
      TerminalGone();
    }
    if (ready == 0) {
      if (!wait) return std::nullopt;
      // The Esc timeout ran out, so the next round calls Expire.
      continue;
    }
    if (fds[1].revents != 0) HandleSignals();
    // A hang-up or error sets revents without POLLIN; testing for any bit lets the read in
    // TakeBytes discover it.
    if (fds[0].revents != 0) TakeBytes();
  }
}

void Terminal::Impl::TakeBytes() {
  char buffer[4096];
  const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  // Zero bytes is end of input: with VMIN at 1, a live terminal would have waited.
  if (n <= 0) TerminalGone();
  const std::uint64_t now = MonotonicMs();
  // Capped at 2^30 ms, about 12 days, so that a long silence cannot wrap round in 32 bits and look
  // like a short gap.
  const auto gap = static_cast<std::uint32_t>(std::min<std::uint64_t>(now - last_input_ms_, 1u << 30));
  last_input_ms_ = now;
  for (const BiosKey& key : decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)), gap)) {
    keys_.push_back(key);
  }
}

// The terminal hung up without a SIGHUP: end the run as one would.
void Terminal::Impl::TerminalGone() {
  // Must come first, since the raise normally ends the process and no destructor runs. _Exit is
  // reached if SIGHUP is blocked.
  TerminalSignals::GiveBackNow();
  signal(SIGHUP, SIG_DFL);
  raise(SIGHUP);
  std::_Exit(1);
}

// Watches the wake pipe but not the keyboard, so typed keys stay unread for NextKey. A signal ends
// the poll early, and the loop waits out the time that remains.
void Terminal::Impl::Sleep(std::uint32_t milliseconds) {
  const std::uint64_t until = MonotonicMs() + milliseconds;
  for (std::uint64_t now = MonotonicMs(); now < until; now = MonotonicMs()) {
    pollfd fd{wake_read_, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(until - now)) > 0) HandleSignals();
  }
}

void Terminal::Impl::Bell() { beep(); }

// ---------------------------------------------------------------------------
// Signals

Terminal::Impl::Notes Terminal::Impl::ReadNotes() {
  Notes notes;
  char bytes[64];
  // Empties the pipe, so several resizes noted since the last read become one flag and one redraw.
  for (ssize_t n; (n = read(wake_read_, bytes, sizeof bytes)) > 0;) {
    for (ssize_t i = 0; i < n; ++i) {
      notes.resize |= bytes[i] == TerminalSignals::kResized;
      notes.stop |= bytes[i] == TerminalSignals::kStopped;
      notes.resume |= bytes[i] == TerminalSignals::kContinued;
    }
  }
  return notes;
}

void Terminal::Impl::HandleSignals() {
  const Notes notes = ReadNotes();
  // The notes are read even so; left in the pipe, they would make each later poll return at once.
  if (child_running_) return;  // ResumeAfterChild redraws
  if (notes.stop) {
    Stop();
    ReadNotes();  // the SIGCONT that ended the stop, and any resize meanwhile
  }
  // The shell may have set other modes meanwhile, so raw_ goes back before the redraw.
  if (notes.stop || notes.resume) tcsetattr(STDIN_FILENO, TCSADRAIN, &raw_);
  if (notes.stop || notes.resume || notes.resize) Resize();
}

// The terminal as it was found; under a parent the screen stays for the
// parent to redraw. After endwin the next update takes the screen again.
void Terminal::Impl::GiveBack() {
  // endwin would leave the parent's screen, so pending output is flushed and just the attributes
  // and cursor are reset.
  if (shared_) {
    doupdate();
    WriteAll(Capability("sgr0") + Capability("cnorm"));
  } else {
    endwin();
  }
  // Comes after endwin, which sets modes of its own, so that found_ has the last word.
  tcsetattr(STDIN_FILENO, TCSADRAIN, &found_);
}

// SIGTSTP: the terminal goes back to the shell until SIGCONT.
void Terminal::Impl::Stop() {
  // The raw modes and the picture are not restored here; HandleSignals does both after this
  // returns.
  signals_->SetTaken(false);
  GiveBack();
  signals_->StopProcess();
  signals_->SetTaken(true);
}

void Terminal::Impl::Resize() {
  winsize size{};
  // If the size cannot be read, the last known one stays.
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    rows_ = size.ws_row;
    cols_ = size.ws_col;
  }
  if (rows_ != LINES || cols_ != COLS) resizeterm(rows_, cols_);
  fits_ = ScreenFits(cols_, rows_);
  // The restore bytes may hold a move to the bottom line, which depends on rows_.
  UpdateRestoreBytes();
  FullRedraw();
}

// Paints everything again, trusting nothing the terminal shows now (a child
// program or the shell may have drawn and left other attributes).
void Terminal::Impl::FullRedraw() {
  if (!fits_) {
    ShowNotice();
    return;
  }
  werase(stdscr);
  vidattr(A_NORMAL);
  // vidattr sends nothing when curses believes the attributes are already normal, so the reset is
  // also sent outright.
  putp(Capability("sgr0").c_str());
  // curs_set does nothing when asked for the state it remembers, so the opposite is set first to
  // force the wanted one out.
  curs_set(cursor_visible_ ? 0 : 1);
  curs_set(cursor_visible_ ? 1 : 0);
  // Makes the next update clear the terminal and repaint it whole, not just the differences.
  clearok(curscr, TRUE);
  drawn_valid_ = false;
  if (have_latest_) {
    Draw();
  } else {
    wnoutrefresh(stdscr);
    doupdate();
  }
}

void Terminal::Impl::ShowNotice() {
  werase(stdscr);
  int row = 0;
  for (const std::string& line : SizeNotice(cols_, rows_)) mvwaddstr(stdscr, row++, 0, line.c_str());
  curs_set(0);
  cursor_visible_ = false;
  // The window now holds the notice, so the next Draw must put back all the cells.
  drawn_valid_ = false;
  clearok(curscr, TRUE);
  wnoutrefresh(stdscr);
  doupdate();
}

// ---------------------------------------------------------------------------
// Screen

void Terminal::Impl::Present(const VideoMemory& video) {
  // Copied even when it cannot be drawn now, so that a later resize or the end of a child can
  // repaint without the program's help.
  std::memcpy(latest_.data(), video.Bytes(), kScreenBytes);
  latest_x_ = video.CursorX();
  latest_y_ = video.CursorY();
  latest_mode_ = video.Mode();
  have_latest_ = true;
  pollfd fd{wake_read_, POLLIN, 0};
  // Handled after the copy, so a redraw for a resize already shows the new picture.
  if (poll(&fd, 1, 0) > 0) HandleSignals();
  if (fits_ && !child_running_) Draw();
}

// Puts the cells that changed since the last call into the curses window and
// lets curses send the differences.
void Terminal::Impl::Draw() {
  bool changed = false;
  for (int i = 0; i < kColumns * kRows; ++i) {
    // Cell 85 is column 5 of row 1, with its character at byte 170 and its attribute at 171.
    const std::uint8_t ch = latest_[2 * i], attr = latest_[2 * i + 1];
    if (drawn_valid_ && drawn_[2 * i] == ch && drawn_[2 * i + 1] == attr) continue;
    PutCell(i % kColumns, i / kColumns, ch, attr);
    changed = true;
  }
  // A cursor put off the screen is hidden, as on the PC.
  const bool visible = latest_x_ < kColumns && latest_y_ < kRows;
  if (visible) {
    wmove(stdscr, latest_y_, latest_x_);
    changed |= !drawn_valid_ || latest_x_ != drawn_x_ || latest_y_ != drawn_y_;
  }
  if (visible != cursor_visible_) {
    curs_set(visible ? 1 : 0);
    cursor_visible_ = visible;
    changed = true;
  }
  drawn_ = latest_;
  drawn_x_ = latest_x_;
  drawn_y_ = latest_y_;
  drawn_valid_ = true;
  if (changed) {
    wnoutrefresh(stdscr);
    doupdate();
  }
}

void Terminal::Impl::PutCell(int x, int y, std::uint8_t ch, std::uint8_t attr) {
  const CellStyle style = StyleOf(attr, latest_mode_, depth_);
  attr_t attrs = A_NORMAL;
  if (style.bold) attrs |= A_BOLD;
  if (style.blink) attrs |= A_BLINK;
  if (style.underline) attrs |= A_UNDERLINE;
  if (style.reverse) attrs |= A_REVERSE;
  // A style with the default text colour uses pair 0 and takes no pair from the terminal's supply.
  const short pair = style.fg == CellStyle::kDefault ? 0 : Pair(style.fg, style.bg);
  const wchar_t text[2] = {static_cast<wchar_t>(GlyphOf(ch, style)), L'\0'};
  cchar_t cell;
  setcchar(&cell, text, attrs, pair, nullptr);
  mvwadd_wchnstr(stdscr, y, x, &cell, 1);
}

// Colour pairs are made as they are first needed. Should the terminal have
// too few, a pair with the same background stands in.
short Terminal::Impl::Pair(int fg, int bg) {
  // Background 4 with text colour 15 gives 1039, and 1039 / 256 gives the background back in the
  // search below.
  const int key = bg * 256 + fg;
  const auto found = pairs_.find(key);
  if (found != pairs_.end()) return found->second;
  if (next_pair_ < COLOR_PAIRS) {
    init_pair(static_cast<short>(next_pair_), static_cast<short>(fg), static_cast<short>(bg));
    return pairs_[key] = static_cast<short>(next_pair_++);
  }
  for (const auto& [other, pair] : pairs_) {
    if (other / 256 == bg) return pair;
  }
  // No pair has this background, so the terminal's own colours are used.
  return 0;
}

// ---------------------------------------------------------------------------
// Child programs

void Terminal::Impl::SuspendForChild() {
  // A repeated call does nothing. There is no endwin, so the child starts with the present picture
  // still showing.
  if (child_running_) return;
  vidattr(A_NORMAL);
  curs_set(1);
  cursor_visible_ = true;
  doupdate();
  signals_->SetChildRunning(true);
  tcsetattr(STDIN_FILENO, TCSADRAIN, &found_);
  // A terminal that is itself shared leaves the variable alone here and in ResumeAfterChild, so it
  // stays set for the outer parent's other children.
  if (!shared_) setenv(kSharedScreenVariable, "1", 1);
  child_running_ = true;
}

void Terminal::Impl::ResumeAfterChild() {
  if (!child_running_) return;
  if (!shared_) unsetenv(kSharedScreenVariable);
  child_running_ = false;
  signals_->SetChildRunning(false);
  // A child shell may have left the terminal to its own process group.
  if (tcgetpgrp(STDIN_FILENO) != getpgrp()) {
    // Setting the foreground group from a background process raises SIGTTOU, which would stop this
    // one. It is ignored for this call alone, and then the former action returns.
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGTTOU, &ignore, &previous);
    tcsetpgrp(STDIN_FILENO, getpgrp());
    sigaction(SIGTTOU, &previous, nullptr);
  }
  tcsetattr(STDIN_FILENO, TCSADRAIN, &raw_);
  // Called without checking for a change, because HandleSignals drops resize notes while a child
  // runs, and because the child may have drawn anything.
  Resize();
}

// ---------------------------------------------------------------------------

std::unique_ptr<Terminal> Terminal::Open(std::string* error) {
  auto impl = Impl::Create(error);
  if (!impl) return nullptr;
  return std::unique_ptr<Terminal>(new Terminal(std::move(impl)));
}

Terminal::Terminal(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here, where Impl is complete, as unique_ptr needs in order to delete it.
Terminal::~Terminal() = default;

std::optional<BiosKey> Terminal::NextKey(bool wait) { return impl_->NextKey(wait); }
void Terminal::Present(const VideoMemory& video) { impl_->Present(video); }
void Terminal::Sleep(std::uint32_t milliseconds) { impl_->Sleep(milliseconds); }
std::uint64_t Terminal::Ticks() const { return MonotonicMs(); }
void Terminal::Bell() { impl_->Bell(); }
void Terminal::SuspendForChild() { impl_->SuspendForChild(); }
void Terminal::ResumeAfterChild() { impl_->ResumeAfterChild(); }

DateTime Terminal::Now() const {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  DateTime now;
  // tm counts years from 1900 and months from 0, while its weekdays already start with Sunday as
  // 0.
  now.year = static_cast<std::uint16_t>(local.tm_year + 1900);
  now.month = static_cast<std::uint8_t>(local.tm_mon + 1);
  now.day = static_cast<std::uint8_t>(local.tm_mday);
  now.day_of_week = static_cast<std::uint8_t>(local.tm_wday);
  now.hour = static_cast<std::uint8_t>(local.tm_hour);
  now.minute = static_cast<std::uint8_t>(local.tm_min);
  now.second = static_cast<std::uint8_t>(local.tm_sec);
  // 987,654,321 ns gives 98.
  now.hundredths = static_cast<std::uint8_t>(ts.tv_nsec / 10000000);
  return now;
}

}  // namespace pc
