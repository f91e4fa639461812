#include "pc/terminal/terminal_signals.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace pc {
namespace {

// The one mutable static of the front-end: a signal handler reaches nothing
// but statics, so the bytes that give the terminal back, the modes found at
// start and the write end of the wake-up pipe live here. The main code
// changes it only with the asynchronous signals blocked.
struct SignalShared {
  char restore[256];
  std::size_t restore_length;
  termios found;
  volatile std::sig_atomic_t taken;  // the terminal is ours to give back
  volatile std::sig_atomic_t child;  // a child program has it now
  int wake_fd;
  std::terminate_handler previous_terminate;
};
constinit SignalShared g_shared{{}, 0, {}, 0, 0, -1, nullptr};

// Signals that end the process by default and arrive from outside; while
// one is handled the others wait.
constexpr int kEndingSignals[] = {SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM,
                                  SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGPWR,  SIGIO,   SIGSTKFLT};
// Faults of the program itself, answered on a stack of their own.
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL, SIGSYS, SIGTRAP};
constexpr int kWakeSignals[] = {SIGWINCH, SIGTSTP, SIGCONT};

// The ending signals with the real-time ones (each ends the process by
// default too).
void AddEndingSignals(sigset_t& set) {
  for (int sig : kEndingSignals) sigaddset(&set, sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) sigaddset(&set, sig);
}

void DieOf(int sig) {
  TerminalSignals::GiveBackNow();
  signal(sig, SIG_DFL);
  raise(sig);  // delivered when the handler returns
}

void OnEndingSignal(int sig) {
  // Ctrl-C and Ctrl-\ typed while a child has the terminal are the child's.
  if ((sig == SIGINT || sig == SIGQUIT) && g_shared.child) return;
  DieOf(sig);
}

void OnFatalSignal(int sig) { DieOf(sig); }

void OnWakeSignal(int sig) {
  const int saved_errno = errno;
  if (sig == SIGTSTP && g_shared.child) {
    raise(SIGSTOP);  // the child has the terminal: just stop with it
  } else if (g_shared.wake_fd >= 0) {
    const char note = sig == SIGWINCH  ? TerminalSignals::kResized
                      : sig == SIGTSTP ? TerminalSignals::kStopped
                                       : TerminalSignals::kContinued;
    [[maybe_unused]] const ssize_t n = write(g_shared.wake_fd, &note, 1);
  }
  errno = saved_errno;
}

[[noreturn]] void OnTerminate() {
  TerminalSignals::GiveBackNow();
  if (g_shared.previous_terminate) g_shared.previous_terminate();
  std::abort();
}

}  // namespace

bool TerminalSignals::Installed() { return g_shared.wake_fd >= 0; }

// Async-signal-safe: write and tcsetattr only.
void TerminalSignals::GiveBackNow() {
  if (!g_shared.taken) return;
  g_shared.taken = 0;
  std::size_t done = 0;
  while (done < g_shared.restore_length) {
    const ssize_t n = write(STDOUT_FILENO, g_shared.restore + done, g_shared.restore_length - done);
    if (n <= 0 && errno != EINTR) break;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &g_shared.found);
}

TerminalSignals::TerminalSignals(const termios& found, int wake_fd) {
  {
    SignalBlock block;
    g_shared.found = found;
    g_shared.wake_fd = wake_fd;
    g_shared.child = 0;
    g_shared.taken = 0;
  }
  const std::size_t stack_size = std::max<std::size_t>(SIGSTKSZ, 65536);
  alt_stack_.reset(new char[stack_size]);
  stack_t stack{};
  stack.ss_sp = alt_stack_.get();
  stack.ss_size = stack_size;
  sigaltstack(&stack, nullptr);

  sigset_t ending;
  sigemptyset(&ending);
  AddEndingSignals(ending);
  auto install = [&](int sig, void (*handler)(int), int flags, const sigset_t& mask) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    action.sa_mask = mask;
    struct sigaction found {};
    if (sigaction(sig, nullptr, &found) != 0) return;  // one the system keeps for itself
    // An ending signal ignored at start (nohup, a background job) stays ignored.
    if (handler == OnEndingSignal && found.sa_handler == SIG_IGN) return;
    if (sigaction(sig, &action, nullptr) == 0) previous_.emplace_back(sig, found);
  };
  for (int sig = 1; sig < NSIG; ++sig) {
    if (sigismember(&ending, sig) == 1) install(sig, OnEndingSignal, 0, ending);
  }
  for (int sig : kFatalSignals) install(sig, OnFatalSignal, SA_ONSTACK, ending);
  sigset_t none;
  sigemptyset(&none);
  for (int sig : kWakeSignals) install(sig, OnWakeSignal, SA_RESTART, none);
  install(SIGPIPE, SIG_IGN, 0, none);
  g_shared.previous_terminate = std::set_terminate(OnTerminate);
}

TerminalSignals::~TerminalSignals() {
  std::set_terminate(g_shared.previous_terminate);
  for (const auto& [sig, found] : previous_) sigaction(sig, &found, nullptr);
  stack_t stack{};
  stack.ss_flags = SS_DISABLE;
  sigaltstack(&stack, nullptr);
  SignalBlock block;
  g_shared.taken = 0;
  g_shared.wake_fd = -1;
}

void TerminalSignals::SetRestoreBytes(std::string_view bytes) {
  SignalBlock block;
  g_shared.restore_length = std::min(bytes.size(), sizeof g_shared.restore);
  std::memcpy(g_shared.restore, bytes.data(), g_shared.restore_length);
}

void TerminalSignals::SetTaken(bool taken) {
  SignalBlock block;
  g_shared.taken = taken ? 1 : 0;
}

void TerminalSignals::SetChildRunning(bool running) {
  {
    SignalBlock block;
    g_shared.child = running ? 1 : 0;
  }
  for (const auto& [sig, found] : previous_) {
    if (sig != SIGPIPE) continue;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, running ? &found : &ignore, nullptr);
  }
}

void TerminalSignals::StopProcess() {
  struct sigaction ours {};
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  sigaction(SIGTSTP, &plain, &ours);
  raise(SIGTSTP);  // stops here until SIGCONT
  sigaction(SIGTSTP, &ours, nullptr);
}

SignalBlock::SignalBlock() {
  sigset_t set;
  sigemptyset(&set);
  AddEndingSignals(set);
  for (int sig : kWakeSignals) sigaddset(&set, sig);
  sigprocmask(SIG_BLOCK, &set, &previous_);
}

SignalBlock::~SignalBlock() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace pc
