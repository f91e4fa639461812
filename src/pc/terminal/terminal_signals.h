#pragma once
#include <signal.h>
#include <termios.h>

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

// The signals of a process that has taken the terminal. Every signal whose
// default action ends the process gives the terminal back first (a child
// program that has it is ended before), then ends the process by that same
// signal; resize, stop and continue are noted for the main code on a pipe.
// SIGPIPE is ignored, so that a write to a closed pipe fails with EPIPE for
// its caller to report instead of ending the run; the kernel's SIGXFSZ, for a
// write past the file-size limit, likewise leaves that write to fail with
// EFBIG (one sent by another process still ends the run).
namespace pc {

class TerminalSignals {
 public:
  // The notes written to the wake-up pipe.
  static constexpr char kResized = 'W', kStopped = 'S', kContinued = 'C';

  // Installs the handlers; `found` are the modes to give back, wakeFd the
  // write end of the pipe that takes the notes. One at a time in a process.
  TerminalSignals(const termios& found, int wakeFd);
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  // What a handler writes to give the terminal back.
  void SetRestoreBytes(std::string_view bytes);
  // Whether the terminal is ours to give back.
  void SetTaken(bool taken);
  // A child program has the terminal: Ctrl-C and Ctrl-\ are its. The
  // parent's own actions stay as they are.
  void SetChildRunning(bool running);
  // The child's process id once it runs, 0 when it has ended. A request to
  // stop (SIGTSTP) is passed on to it, so that it gives the terminal back in
  // its own way; an ending signal hangs it up (and the terminal's foreground
  // job, when that is one of its own), waits a second for it to end and then
  // kills it, before the terminal is given back.
  void SetChild(int pid);

  // A TerminalSignals exists in this process.
  static bool Installed();

  // Gives the terminal back now, as a handler would; async-signal-safe.
  static void GiveBackNow();

  // SIGTSTP's own action: stops the process until SIGCONT, as the kernel
  // would stop it (not at all in a process group that no shell could
  // continue, an orphaned one).
  void StopProcess();

 private:
  std::unique_ptr<char[]> altStack_;                        // untouched until a fault needs it
  std::vector<std::pair<int, struct sigaction>> previous_;  // the actions found
};

}  // namespace pc
