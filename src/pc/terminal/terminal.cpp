#include "pc/terminal/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <string_view>
#include <vector>

#include "pc/machine/exec.h"
#include "pc/machine/video.h"
#include "pc/terminal/frame_writer.h"
#include "pc/terminal/terminal_keys.h"
#include "pc/terminal/terminal_notice.h"
#include "pc/terminal/terminal_signals.h"
#include "pc/terminal/terminal_terminfo.h"
#include "pc/terminal/terminal_window_size.h"

namespace pc {
namespace {

// Writes everything, in one write() unless the terminal takes less at once.
void WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// The terminal's modes set, even when a signal comes while the output drains.
void SetModes(const termios& modes) {
  while (tcsetattr(STDIN_FILENO, TCSADRAIN, &modes) != 0 && errno == EINTR) {
  }
}

std::uint64_t MonotonicMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::uint64_t>(ts.tv_sec) * 1000 +
         static_cast<std::uint64_t>(ts.tv_nsec) / 1000000;
}

// How long a terminal asked to grow at start is given to do it before the
// notice shows; one that obeys later is still drawn on as soon as it does.
constexpr int kGrowWaitMs = 300;

}  // namespace

// ---------------------------------------------------------------------------

class Terminal::Impl {
 public:
  static std::variant<std::unique_ptr<Impl>, std::string> Create();
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  std::optional<BiosKey> NextKey(bool wait);
  void Present(const VideoMemory& video);
  void Sleep(std::uint32_t milliseconds);
  void Bell();
  void SuspendForChild();
  void ResumeAfterChild();
  void SetChild(int pid) { signals_->SetChild(pid); }
  void StopWithChild();

 private:
  Impl(TerminalDescription description, const termios& found, bool shared, int wakeRead,
       int wakeWrite)
      : description_(std::move(description)),
        found_(found),
        shared_(shared),
        wakeRead_(wakeRead),
        wakeWrite_(wakeWrite) {}

  void Start();
  std::string EnterBytes(bool again) const;
  std::string LeaveBytes(bool ending) const;

  // Signals noted by the handlers: resize, stop, continue.
  struct Notes {
    bool resize = false, stop = false, resume = false;
  };
  Notes ReadNotes();
  void HandleSignals();
  void Stop();
  void GiveBack(bool ending);
  TerminalSize MeasuredSize() const;
  void AskToGrow();
  void Resize();
  void FullRedraw();
  void ShowNotice();
  void Draw();
  void TakeBytes();
  void Keep(const std::vector<BiosKey>& keys);
  void AtNotice(BiosKey key);
  [[noreturn]] void LeaveAtNotice();
  [[noreturn]] void TerminalGone();

  TerminalDescription description_;
  termios found_;
  termios raw_{};
  bool shared_;                    // drawing over a parent's screen
  bool takesSizeRequest_ = false;  // the terminal type takes the window-size request
  bool noColour_ = false;          // NO_COLOR: drawn on as a monochrome terminal
  int wakeRead_;
  int wakeWrite_;
  std::unique_ptr<TerminalSignals> signals_;

  KeyDecoder decoder_;
  std::deque<BiosKey> keys_;
  std::uint64_t lastInputMs_ = 0;

  // What the program presented last; what the terminal shows.
  Frame latest_;
  bool haveLatest_ = false;
  WriterCaps caps_;
  TerminalState shown_;
  bool eraseOutside_ = false;  // the next frame blanks what lies outside it
  std::string out_;

  bool fits_ = false;
  bool childRunning_ = false;
  WindowGrowth growth_;

  bool hadKey_ = false;      // the program has had a key of the user's
  bool leaveAsked_ = false;  // the notice waits for the second leaving key
};

std::variant<std::unique_ptr<Terminal::Impl>, std::string> Terminal::Impl::Create() {
  if (TerminalSignals::Installed()) return "the terminal is already open";
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    return "standard input and output must be a terminal";
  }
  termios found{};
  if (tcgetattr(STDIN_FILENO, &found) != 0) return "cannot read the terminal's modes";
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') return "TERM is not set";
  auto loaded = LoadTerminfo(term);
  if (auto* reason = std::get_if<std::string>(&loaded)) return std::move(*reason);
  auto& description = std::get<TerminalDescription>(loaded);
  if (description.cup.empty())
    return "terminal type '" + std::string(term) + "' cannot move the cursor";
  if (!MovesByEcma48(description)) {
    return "terminal type '" + std::string(term) +
           "' does not take ANSI (ECMA-48) control sequences";
  }
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
    return "cannot make a pipe: " + std::string(std::strerror(errno));
  }
  std::unique_ptr<Impl> impl(new Impl(std::move(description), found,
                                      std::getenv(kSharedScreenVariable) != nullptr, fds[0],
                                      fds[1]));
  impl->takesSizeRequest_ = TakesWindowSizeRequest(term);
  impl->noColour_ = NoColourAsked(std::getenv("NO_COLOR"));
  impl->Start();
  return impl;
}

void Terminal::Impl::Start() {
  // From here on any ending signal gives the terminal back.
  signals_ = std::make_unique<TerminalSignals>(found_, wakeWrite_);
  signals_->SetRestoreBytes(LeaveBytes(true));
  signals_->SetTaken(true);

  // Raw keys; output unprocessed too, so that a line feed only moves down.
  raw_ = found_;
  raw_.c_iflag &=
      ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw_.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw_.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw_.c_cc[VMIN] = 1;
  raw_.c_cc[VTIME] = 0;
  SetModes(raw_);
  out_.reserve(16384);
  lastInputMs_ = MonotonicMs();
  WriteAll(EnterBytes(false));
  AskToGrow();
  // The first Present paints the whole screen; only a notice is shown now.
  Resize();
}

// A window too small for the screen is asked once, at start, to grow; a
// terminal that obeys answers with a resize. Under a parent the parent has
// asked already.
void Terminal::Impl::AskToGrow() {
  if (shared_ || !takesSizeRequest_) return;
  const auto request = growth_.Ask(MeasuredSize());
  if (!request) return;
  WriteAll(*request);
  pollfd fd{wakeRead_, POLLIN, 0};
  poll(&fd, 1, kGrowWaitMs);  // the note stays for HandleSignals
}

// The alternate screen, unless drawing over a parent's screen at start; again
// after a stop, which left it (the whole screen is drawn then).
std::string Terminal::Impl::EnterBytes(bool again) const {
  return shared_ && !again ? std::string() : description_.smcup;
}

// Plain attributes, the cursor shown, and the shell's screen again; without
// an alternate screen the screen is cleared. Under a parent the screen stays
// at the end of the run; a stop leaves it even so, for the shell that stopped
// both to show its own. At the end of the run a window grown at start gets
// its size back.
std::string Terminal::Impl::LeaveBytes(bool ending) const {
  std::string bytes = description_.sgr0 + description_.cnorm;
  const std::string& leave = description_.rmcup.empty() ? description_.clear : description_.rmcup;
  if (!shared_ || !ending) bytes += leave;
  if (ending) bytes += growth_.Restore();
  return bytes;
}

Terminal::Impl::~Impl() {
  signals_->SetTaken(false);
  GiveBack(true);
  signals_.reset();
  close(wakeRead_);
  close(wakeWrite_);
}

// The terminal as it was found.
void Terminal::Impl::GiveBack(bool ending) {
  WriteAll(LeaveBytes(ending));
  SetModes(found_);
}

// ---------------------------------------------------------------------------
// Keys

std::optional<BiosKey> Terminal::Impl::NextKey(bool wait) {
  for (;;) {
    if (!keys_.empty()) {
      const BiosKey key = keys_.front();
      keys_.pop_front();
      hadKey_ = true;
      return key;
    }
    const std::uint64_t sinceInput = MonotonicMs() - lastInputMs_;
    if (decoder_.Waiting() && sinceInput >= KeyDecoder::kEscTimeoutMs) {
      Keep(decoder_.Expire());
      continue;
    }
    // Blocks in the kernel until a byte or a signal comes, or the Esc timeout.
    int waitMs = -1;
    if (!wait) {
      waitMs = 0;
    } else if (decoder_.Waiting()) {
      waitMs = static_cast<int>(KeyDecoder::kEscTimeoutMs - sinceInput);
    }
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
    const int ready = poll(fds, 2, waitMs);
    if (ready < 0) {
      if (errno == EINTR) continue;
      TerminalGone();
    }
    if (ready == 0) {
      if (!wait) return std::nullopt;
      continue;
    }
    if (fds[1].revents != 0) HandleSignals();
    if (fds[0].revents != 0) TakeBytes();
  }
}

void Terminal::Impl::TakeBytes() {
  char buffer[4096];
  const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (n <= 0) TerminalGone();
  const std::uint64_t now = MonotonicMs();
  const auto gap =
      static_cast<std::uint32_t>(std::min<std::uint64_t>(now - lastInputMs_, 1u << 30));
  lastInputMs_ = now;
  Keep(decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)), gap));
}

// Keys typed while the notice shows are dropped: nothing happens unseen.
void Terminal::Impl::Keep(const std::vector<BiosKey>& keys) {
  if (fits_) {
    keys_.insert(keys_.end(), keys.begin(), keys.end());
    return;
  }
  for (const BiosKey key : keys) AtNotice(key);
}

// A leaving key at the notice ends the run: at once before the program has
// had a key, else at the second in a row.
void Terminal::Impl::AtNotice(BiosKey key) {
  if (!LeavesNotice(key)) {
    if (leaveAsked_) {
      leaveAsked_ = false;
      ShowNotice();
    }
    return;
  }
  if (!hadKey_ || leaveAsked_) LeaveAtNotice();
  leaveAsked_ = true;
  ShowNotice();
}

// The terminal given back, the reason said on the shell's screen, and the
// run ended as one that could not go on.
void Terminal::Impl::LeaveAtNotice() {
  signals_->SetTaken(false);
  GiveBack(true);
  const std::string reason = SizeSentence(caps_.columns, caps_.rows) + "\n";
  [[maybe_unused]] const ssize_t n = write(STDERR_FILENO, reason.data(), reason.size());
  std::exit(Terminal::kLeftAtNoticeStatus);
}

// The terminal hung up without a SIGHUP: end the run as one would.
void Terminal::Impl::TerminalGone() {
  TerminalSignals::GiveBackNow();
  signal(SIGHUP, SIG_DFL);
  raise(SIGHUP);
  std::_Exit(1);
}

void Terminal::Impl::Sleep(std::uint32_t milliseconds) {
  const std::uint64_t until = MonotonicMs() + milliseconds;
  for (std::uint64_t now = MonotonicMs(); now < until; now = MonotonicMs()) {
    pollfd fd{wakeRead_, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(until - now)) > 0) HandleSignals();
  }
}

void Terminal::Impl::Bell() {
  WriteAll(description_.bel.empty() ? std::string_view("\a") : description_.bel);
}

// ---------------------------------------------------------------------------
// Signals

Terminal::Impl::Notes Terminal::Impl::ReadNotes() {
  Notes notes;
  char bytes[64];
  for (ssize_t n; (n = read(wakeRead_, bytes, sizeof bytes)) > 0;) {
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
  if (childRunning_) return;  // ResumeAfterChild redraws
  if (notes.stop) {
    Stop();
    ReadNotes();  // the SIGCONT that ended the stop, and any resize meanwhile
  }
  if (notes.stop || notes.resume) {
    SetModes(raw_);
    WriteAll(EnterBytes(true));
  }
  if (notes.stop || notes.resume || notes.resize) Resize();
}

// SIGTSTP: the terminal goes back to the shell until SIGCONT.
void Terminal::Impl::Stop() {
  signals_->SetTaken(false);
  GiveBack(false);  // the size stays: the run goes on
  signals_->StopProcess();
  signals_->SetTaken(true);
}

// The terminal's size; the screen's own when the terminal does not say.
TerminalSize Terminal::Impl::MeasuredSize() const {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    return {size.ws_col, size.ws_row};
  }
  return {kColumns, kRows};
}

void Terminal::Impl::Resize() {
  const TerminalSize size = MeasuredSize();
  caps_ = CapsOf(description_, size.columns, size.rows, noColour_);
  fits_ = ScreenFits(size.columns, size.rows);
  if (fits_) leaveAsked_ = false;
  if (growth_.Seen(size)) signals_->SetRestoreBytes(LeaveBytes(true));
  FullRedraw();
}

// Paints everything again, trusting nothing the terminal shows now (a child
// program or the shell may have drawn and left other attributes).
void Terminal::Impl::FullRedraw() {
  shown_.Forget();
  if (!fits_) {
    ShowNotice();
    return;
  }
  eraseOutside_ = !shared_;
  if (haveLatest_) Draw();
}

void Terminal::Impl::ShowNotice() {
  keys_.clear();
  out_ = description_.sgr0 + description_.clear;
  int row = 1;
  const NoticeLeave leave = !hadKey_      ? NoticeLeave::Once
                            : leaveAsked_ ? NoticeLeave::Again
                                          : NoticeLeave::Twice;
  for (const std::string& line : SizeNotice(caps_.columns, caps_.rows, leave)) {
    out_ += "\x1b[" + std::to_string(row++) + "H" + line;
  }
  out_ += description_.civis;
  WriteAll(out_);
  shown_.Forget();
}

// ---------------------------------------------------------------------------
// Screen

void Terminal::Impl::Present(const VideoMemory& video) {
  latest_.Assign(video);
  haveLatest_ = true;
  pollfd fd{wakeRead_, POLLIN, 0};
  if (poll(&fd, 1, 0) > 0) HandleSignals();
  if (fits_ && !childRunning_) Draw();
}

// What changed since the last update, in one write.
void Terminal::Impl::Draw() {
  out_.clear();
  if (eraseOutside_) {
    EraseOutsideFrame(caps_, shown_, out_);
    eraseOutside_ = false;
  }
  WriteFrame(latest_, caps_, shown_, out_);
  if (!out_.empty()) WriteAll(out_);
}

// ---------------------------------------------------------------------------
// Child programs

// The child gets the terminal's own modes, plain attributes and the cursor
// shown, over the screen as last presented (a pop-up draws over it, a shell
// starts on it).
void Terminal::Impl::SuspendForChild() {
  if (childRunning_) return;
  if (fits_ && haveLatest_) Draw();
  WriteAll(description_.sgr0 + description_.cnorm);
  shown_.Forget();
  signals_->SetChildRunning(true);
  SetModes(found_);
  if (!shared_) setenv(kSharedScreenVariable, "1", 1);
  childRunning_ = true;
}

void Terminal::Impl::ResumeAfterChild() {
  if (!childRunning_) return;
  if (!shared_) unsetenv(kSharedScreenVariable);
  childRunning_ = false;
  signals_->SetChildRunning(false);
  // A child shell may have left the terminal to its own process group.
  if (tcgetpgrp(STDIN_FILENO) != getpgrp()) SetForegroundGroup(getpgrp());
  SetModes(raw_);
  WriteAll(EnterBytes(false));  // a program in the shell may have left the alternate screen
  Resize();
}

// The child has stopped and given the terminal back in its own way (a
// TALLYPAD left the alternate screen, and draws it whole when continued).
void Terminal::Impl::StopWithChild() {
  if (childRunning_) signals_->StopProcess();
}

// ---------------------------------------------------------------------------

std::variant<std::unique_ptr<Terminal>, std::string> Terminal::Open() {
  auto created = Impl::Create();
  if (auto* reason = std::get_if<std::string>(&created)) return std::move(*reason);
  return std::unique_ptr<Terminal>(
      new Terminal(std::move(std::get<std::unique_ptr<Impl>>(created))));
}

Terminal::Terminal(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Terminal::~Terminal() = default;

std::optional<BiosKey> Terminal::NextKey(bool wait) { return impl_->NextKey(wait); }
void Terminal::Present(const VideoMemory& video) { impl_->Present(video); }
void Terminal::Sleep(std::uint32_t milliseconds) { impl_->Sleep(milliseconds); }
std::uint64_t Terminal::Ticks() const { return MonotonicMs(); }
void Terminal::Bell() { impl_->Bell(); }
void Terminal::SuspendForChild() { impl_->SuspendForChild(); }
void Terminal::ResumeAfterChild() { impl_->ResumeAfterChild(); }
void Terminal::SetChild(int pid) { impl_->SetChild(pid); }
void Terminal::StopWithChild() { impl_->StopWithChild(); }

DateTime Terminal::Now() const {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  DateTime now;
  now.year = static_cast<std::uint16_t>(local.tm_year + 1900);
  now.month = static_cast<std::uint8_t>(local.tm_mon + 1);
  now.day = static_cast<std::uint8_t>(local.tm_mday);
  now.dayOfWeek = static_cast<std::uint8_t>(local.tm_wday);
  now.hour = static_cast<std::uint8_t>(local.tm_hour);
  now.minute = static_cast<std::uint8_t>(local.tm_min);
  now.second = static_cast<std::uint8_t>(local.tm_sec);
  now.hundredths = static_cast<std::uint8_t>(ts.tv_nsec / 10000000);
  return now;
}

}  // namespace pc
