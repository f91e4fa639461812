#include "pc/terminal/terminal_signals.h"

#include <sys/wait.h>
#include <time.h>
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
  volatile std::sig_atomic_t child_pid;  // that child once it runs
  int wake_fd;
  std::terminate_handler previous_terminate;
};
constinit SignalShared g_shared{{}, 0, {}, 0, 0, 0, -1, nullptr};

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

// The child program ended before the terminal is given back: hung up (its
// shell's foreground job too), then killed if it has not ended within a
// second. Async-signal-safe.
void EndChild() {
  const pid_t child = g_shared.child_pid;
  if (child <= 0) return;
  g_shared.child_pid = 0;
  const pid_t foreground = tcgetpgrp(STDIN_FILENO);
  const bool job = foreground > 0 && foreground != getpgrp() && foreground != getpgid(getppid());
  for (const int sig : {SIGHUP, SIGCONT}) {
    kill(child, sig);
    if (job) kill(-foreground, sig);
  }
  for (int wait = 0; wait < 100; ++wait) {
    if (waitpid(child, nullptr, WNOHANG) != 0) return;  // ended (or not ours to wait for)
    const timespec pause{0, 10'000'000};
    nanosleep(&pause, nullptr);
  }
  kill(child, SIGKILL);
  if (job) kill(-foreground, SIGKILL);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
}

void DieOf(int sig) {
  EndChild();
  TerminalSignals::GiveBackNow();
  signal(sig, SIG_DFL);
  raise(sig);  // delivered when the handler returns
}

void OnEndingSignal(int sig) {
  // Ctrl-C and Ctrl-\ typed while a child has the terminal are the child's.
  if ((sig == SIGINT || sig == SIGQUIT) && g_shared.child) return;
  DieOf(sig);
}

// The kernel's own SIGXFSZ (sent as if by the writer itself) comes with a
// write past the file-size limit, which then fails with EFBIG.
void OnFileSizeSignal(int sig, siginfo_t* info, void*) {
  const bool kernels = info != nullptr && (info->si_code == SI_KERNEL ||
                                           (info->si_code == SI_USER && info->si_pid == getpid()));
  if (!kernels) DieOf(sig);
}

void OnFatalSignal(int sig) { DieOf(sig); }

void OnWakeSignal(int sig) {
  const int saved_errno = errno;
  if (sig == SIGTSTP && g_shared.child) {
    // The child has the terminal: it stops in its own way, and the parent
    // follows it when it has stopped.
    if (g_shared.child_pid > 0) kill(g_shared.child_pid, SIGTSTP);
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
    g_shared.child_pid = 0;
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
    if (sigismember(&ending, sig) == 1 && sig != SIGXFSZ) install(sig, OnEndingSignal, 0, ending);
  }
  struct sigaction file_size {};
  if (sigaction(SIGXFSZ, nullptr, &file_size) == 0 && file_size.sa_handler != SIG_IGN) {
    struct sigaction action {};
    action.sa_sigaction = OnFileSizeSignal;
    action.sa_flags = SA_SIGINFO;
    action.sa_mask = ending;
    if (sigaction(SIGXFSZ, &action, nullptr) == 0) previous_.emplace_back(SIGXFSZ, file_size);
  }
  for (int sig : kFatalSignals) install(sig, OnFatalSignal, SA_ONSTACK, ending);
  sigset_t none;
  sigemptyset(&none);
  // Not restarted: a read the main code is blocked in returns, so that a
  // continue is seen at once.
  for (int sig : kWakeSignals) install(sig, OnWakeSignal, 0, none);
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
  SignalBlock block;
  g_shared.child = running ? 1 : 0;
}

void TerminalSignals::SetChild(int pid) {
  SignalBlock block;
  g_shared.child_pid = pid;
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
