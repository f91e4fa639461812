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
  std::size_t restoreLength;
  termios found;
  volatile std::sig_atomic_t taken;     // the terminal is ours to give back
  volatile std::sig_atomic_t child;     // a child program has it now
  volatile std::sig_atomic_t childPid;  // that child once it runs
  int wakeFd;
  std::terminate_handler previousTerminate;
};
constinit SignalShared gShared{{}, 0, {}, 0, 0, 0, -1, nullptr};

// Signals that end the process by default and arrive from outside; while
// one is handled the others wait.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM,  SIGUSR1,
                                  SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,  SIGXCPU,
                                  SIGXFSZ, SIGPWR,  SIGIO,     SIGSTKFLT};
// Faults of the program itself, answered on a stack of their own.
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL, SIGSYS, SIGTRAP};
constexpr int kWakeSignals[] = {SIGWINCH, SIGTSTP, SIGCONT};

// The ending signals with the real-time ones (each ends the process by
// default too).
void AddEndingSignals(sigset_t& set) {
  for (int sig : kEndingSignals) sigaddset(&set, sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) sigaddset(&set, sig);
}

// Blocks the asynchronous signals that the handlers answer, for a scope.
class SignalBlock {
 public:
  SignalBlock() {
    sigset_t set;
    sigemptyset(&set);
    AddEndingSignals(set);
    for (int sig : kWakeSignals) sigaddset(&set, sig);
    sigprocmask(SIG_BLOCK, &set, &previous_);
  }
  ~SignalBlock() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  SignalBlock(const SignalBlock&) = delete;
  SignalBlock& operator=(const SignalBlock&) = delete;

 private:
  sigset_t previous_;
};

// The child program ended before the terminal is given back: hung up (its
// shell's foreground job too), then killed if it has not ended within a
// second. Async-signal-safe.
void EndChild() {
  const pid_t child = gShared.childPid;
  if (child <= 0) return;
  gShared.childPid = 0;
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
  if ((sig == SIGINT || sig == SIGQUIT) && gShared.child) return;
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
  const int savedErrno = errno;
  if (sig == SIGTSTP && gShared.child) {
    // The child has the terminal: it stops in its own way, and the parent
    // follows it when it has stopped.
    if (gShared.childPid > 0) kill(gShared.childPid, SIGTSTP);
  } else if (gShared.wakeFd >= 0) {
    const char note = sig == SIGWINCH  ? TerminalSignals::kResized
                      : sig == SIGTSTP ? TerminalSignals::kStopped
                                       : TerminalSignals::kContinued;
    [[maybe_unused]] const ssize_t n = write(gShared.wakeFd, &note, 1);
  }
  errno = savedErrno;
}

[[noreturn]] void OnTerminate() {
  TerminalSignals::GiveBackNow();
  if (gShared.previousTerminate) gShared.previousTerminate();
  std::abort();
}

}  // namespace

bool TerminalSignals::Installed() { return gShared.wakeFd >= 0; }

// Async-signal-safe: write and tcsetattr only.
void TerminalSignals::GiveBackNow() {
  if (!gShared.taken) return;
  gShared.taken = 0;
  std::size_t done = 0;
  while (done < gShared.restoreLength) {
    const ssize_t n = write(STDOUT_FILENO, gShared.restore + done, gShared.restoreLength - done);
    if (n <= 0 && errno != EINTR) break;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &gShared.found);
}

TerminalSignals::TerminalSignals(const termios& found, int wakeFd) {
  {
    SignalBlock block;
    gShared.found = found;
    gShared.wakeFd = wakeFd;
    gShared.child = 0;
    gShared.childPid = 0;
    gShared.taken = 0;
  }
  const std::size_t stackSize = std::max<std::size_t>(SIGSTKSZ, 65536);
  altStack_.reset(new char[stackSize]);
  stack_t stack{};
  stack.ss_sp = altStack_.get();
  stack.ss_size = stackSize;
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
  struct sigaction fileSize {};
  if (sigaction(SIGXFSZ, nullptr, &fileSize) == 0 && fileSize.sa_handler != SIG_IGN) {
    struct sigaction action {};
    action.sa_sigaction = OnFileSizeSignal;
    action.sa_flags = SA_SIGINFO;
    action.sa_mask = ending;
    if (sigaction(SIGXFSZ, &action, nullptr) == 0) previous_.emplace_back(SIGXFSZ, fileSize);
  }
  for (int sig : kFatalSignals) install(sig, OnFatalSignal, SA_ONSTACK, ending);
  sigset_t none;
  sigemptyset(&none);
  // Not restarted: a read the main code is blocked in returns, so that a
  // continue is seen at once.
  for (int sig : kWakeSignals) install(sig, OnWakeSignal, 0, none);
  install(SIGPIPE, SIG_IGN, 0, none);
  gShared.previousTerminate = std::set_terminate(OnTerminate);
}

TerminalSignals::~TerminalSignals() {
  std::set_terminate(gShared.previousTerminate);
  for (const auto& [sig, found] : previous_) sigaction(sig, &found, nullptr);
  stack_t stack{};
  stack.ss_flags = SS_DISABLE;
  sigaltstack(&stack, nullptr);
  SignalBlock block;
  gShared.taken = 0;
  gShared.wakeFd = -1;
}

void TerminalSignals::SetRestoreBytes(std::string_view bytes) {
  SignalBlock block;
  gShared.restoreLength = std::min(bytes.size(), sizeof gShared.restore);
  std::memcpy(gShared.restore, bytes.data(), gShared.restoreLength);
}

void TerminalSignals::SetTaken(bool taken) {
  SignalBlock block;
  gShared.taken = taken ? 1 : 0;
}

void TerminalSignals::SetChildRunning(bool running) {
  SignalBlock block;
  gShared.child = running ? 1 : 0;
}

void TerminalSignals::SetChild(int pid) {
  SignalBlock block;
  gShared.childPid = pid;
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

}  // namespace pc
