#include "pc/machine/exec.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "pc/machine/pc.h"
#include "pc/machine/program_dir.h"
#include "pc/machine/shared_video.h"

extern char** environ;

namespace pc {
namespace {

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

bool EndsWithExe(std::string_view name) {
  if (name.size() < 4) return false;
  const std::string_view end = name.substr(name.size() - 4);
  return end[0] == '.' && (end[1] | 0x20) == 'e' && (end[2] | 0x20) == 'x' &&
         (end[3] | 0x20) == 'e';
}

Dos::HostPath Locate(const Dos& dos, std::string_view program) {
  if (program.starts_with('/')) return {std::string(program), dos_error::kNone, 0};
  return dos.ToHost(program);
}

// The child's environment: ours, with the shared screen named only to a child
// that shares it.
std::vector<std::string> ChildEnvironment(int videoFd, ChildScreen screen) {
  const std::string videoPrefix = std::string(kVideoFdVariable) + "=";
  const std::string sharedPrefix = std::string(kSharedScreenVariable) + "=";
  std::vector<std::string> entries;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    if (text.starts_with(videoPrefix)) continue;
    if (screen == ChildScreen::Own && text.starts_with(sharedPrefix)) continue;
    entries.emplace_back(text);
  }
  if (screen == ChildScreen::Shared && videoFd >= 0) {
    entries.push_back(videoPrefix + std::to_string(videoFd));
  }
  return entries;
}

class SpawnSetup {
 public:
  explicit SpawnSetup(int inheritedFd) {
    posix_spawn_file_actions_init(&actions_);
    // dup2 onto itself clears close-on-exec for this one descriptor.
    if (inheritedFd >= 0) posix_spawn_file_actions_adddup2(&actions_, inheritedFd, inheritedFd);
    posix_spawnattr_init(&attributes_);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes_, &none);
    // The child's own actions: the default for what the parent handles or
    // ignores for itself (exec resets the handled ones; SIGPIPE is ignored).
    sigset_t plain;
    sigemptyset(&plain);
    for (int sig : {SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE, SIGCHLD})
      sigaddset(&plain, sig);
    posix_spawnattr_setsigdefault(&attributes_, &plain);
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  ~SpawnSetup() {
    posix_spawnattr_destroy(&attributes_);
    posix_spawn_file_actions_destroy(&actions_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  const posix_spawn_file_actions_t* Actions() const { return &actions_; }
  const posix_spawnattr_t* Attributes() const { return &attributes_; }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attributes_;
};

// A child stopped for reading or writing the terminal from outside its
// foreground group gets the terminal, or it would stop again at once.
void GiveTerminalTo(pid_t child) {
  const pid_t group = getpgid(child);
  if (group > 0 && isatty(STDIN_FILENO)) SetForegroundGroup(group);
}

// The signals that come from outside blocked for a scope: one that came
// while a child is started would not know that child yet.
class OutsideSignalsBlocked {
 public:
  OutsideSignalsBlocked() {
    sigset_t set;
    sigfillset(&set);
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGABRT}) {
      sigdelset(&set, sig);  // faults of its own are never held back
    }
    sigprocmask(SIG_BLOCK, &set, &previous_);
  }
  ~OutsideSignalsBlocked() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  OutsideSignalsBlocked(const OutsideSignalsBlocked&) = delete;
  OutsideSignalsBlocked& operator=(const OutsideSignalsBlocked&) = delete;

 private:
  sigset_t previous_;
};

// Waits until the child has ended, and reaps it only once the host has let
// go of its process id. One that stops is continued, so that the wait always
// ends: at a request to stop the program stops with it first; one stopped
// for the terminal gets it; one stopped by anything else goes on at once, as
// no one else may be there to continue it.
void WaitForChild(Host& host, pid_t child) {
  for (;;) {
    siginfo_t info{};
    if (waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WSTOPPED | WNOWAIT) != 0) {
      if (errno == EINTR) continue;
      break;  // ECHILD: nothing left to wait for
    }
    const bool ended =
        info.si_code == CLD_EXITED || info.si_code == CLD_KILLED || info.si_code == CLD_DUMPED;
    if (ended) break;
    siginfo_t stop{};
    waitid(P_PID, static_cast<id_t>(child), &stop, WSTOPPED | WNOHANG);  // the stop seen
    if (info.si_status == SIGTTIN || info.si_status == SIGTTOU) {
      GiveTerminalTo(child);
    } else if (info.si_status == SIGTSTP) {
      host.StopWithChild();
    }
    kill(child, SIGCONT);
  }
  host.SetChild(0);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
}

int RunChild(Host& host, const std::string& path, int videoFd, ChildScreen screen) {
  const std::vector<std::string> environment = ChildEnvironment(videoFd, screen);
  std::vector<char*> envp;
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  std::string name = path;
  char* argv[] = {name.data(), nullptr};

  const SpawnSetup setup(screen == ChildScreen::Shared ? videoFd : -1);
  pid_t child = 0;
  {
    const OutsideSignalsBlocked blocked;
    const int err =
        posix_spawn(&child, path.c_str(), setup.Actions(), setup.Attributes(), argv, envp.data());
    if (err != 0) return ExecErrorFromErrno(err);
    host.SetChild(child);
  }
  WaitForChild(host, child);
  return dos_error::kNone;
}

}  // namespace

int ExecErrorFromErrno(int err) {
  // clang-format off
  switch (err) {
    case ENOEXEC: return dos_error::kInvalidFormat;
    case E2BIG: return dos_error::kInvalidEnvironment;
    case EAGAIN: return dos_error::kNotEnoughMemory;
    case ETXTBSY: return dos_error::kAccessDenied;
    default: return DosErrorFromErrno(err);
  }
  // clang-format on
}

Dos::HostPath FindProgram(const Dos& dos, std::string_view program) {
  if (program.empty()) return {{}, dos_error::kFileNotFound, 0};
  Dos::HostPath found = Locate(dos, program);
  if (found.error != dos_error::kNone || Exists(found.path)) return found;
  if (EndsWithExe(program)) {
    Dos::HostPath bare = Locate(dos, program.substr(0, program.size() - 4));
    if (bare.error == dos_error::kNone && Exists(bare.path)) return bare;
  }
  const std::filesystem::path parent = std::filesystem::path(found.path).parent_path();
  found.error = parent.empty() || Exists(parent.string()) ? dos_error::kFileNotFound
                                                          : dos_error::kPathNotFound;
  return found;
}

Dos::HostPath FindProgramToRun(const Dos& dos, std::string_view program) {
  Dos::HostPath here = FindProgram(dos, program);
  if (here.error == dos_error::kNone || program.find_first_of(":\\/") != std::string_view::npos) {
    return here;
  }
  for (const ProgramDir& dir : ProgramSearchDirs(dos)) {
    Dos::HostPath found = FindProgram(dir.dos, program);
    if (found.error == dos_error::kNone) return found;
  }
  return here;
}

int Exec(Pc& pc, std::string_view program, ChildScreen screen) {
  const Dos::HostPath file = FindProgramToRun(pc.dos, program);
  if (file.error != dos_error::kNone) return file.error;
  pc.host.Present(pc.video);  // the child starts from the screen as it stands
  pc.host.SuspendForChild();
  const int error = RunChild(pc.host, file.path, pc.video.SharedFd(), screen);
  pc.host.ResumeAfterChild();
  return error;
}

void SetForegroundGroup(int group) {
  struct sigaction ignore {};
  struct sigaction previous {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGTTOU, &ignore, &previous);
  tcsetpgrp(STDIN_FILENO, group);
  sigaction(SIGTTOU, &previous, nullptr);
}

ComSpecProgram ComSpec(const Dos& dos) {
  if (auto comspec = dos.GetEnv("COMSPEC")) return {*comspec, ComSpecSource::ComSpec};
  if (auto shell = dos.GetEnv("SHELL")) return {*shell, ComSpecSource::Shell};
  return {"/bin/sh", ComSpecSource::Default};
}

}  // namespace pc
