// LPT1 on the host: a file that lines are appended to, or the input of a
// command.
#include "pc/machine/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "pc/host_file/host_file.h"

extern char** environ;

namespace pc {
namespace {

namespace status = lpt_status;

// The status byte that tells a failed host call's reason.
std::uint8_t StatusOfError(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENXIO:  // a FIFO nobody reads
    case EPIPE:
      return status::kOffLine;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return status::kNotReady;
    case ENOSPC:
    case EDQUOT:
      return status::kOutOfPaper;
    case EAGAIN:
      return status::kBusy;
    default:
      return status::kFault;
  }
}

// SIGPIPE blocked in this thread while it lives; one that a write raised
// meanwhile is taken back, so a reader that has gone is only EPIPE.
class PipeSignalBlock {
 public:
  PipeSignalBlock() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    wasPending_ = Pending();
  }
  ~PipeSignalBlock() {
    if (!wasPending_ && Pending()) {
      const timespec now{};
      sigtimedwait(&pipe_, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  PipeSignalBlock(const PipeSignalBlock&) = delete;
  PipeSignalBlock& operator=(const PipeSignalBlock&) = delete;

 private:
  bool Pending() const {
    sigset_t pending;
    sigpending(&pending);
    return sigismember(&pending, SIGPIPE) == 1;
  }
  sigset_t pipe_{};
  sigset_t previous_{};
  bool wasPending_ = false;
};

// Writes every byte; 0, or the errno that stopped it.
int WriteAll(int fd, std::string_view bytes) {
  const PipeSignalBlock block;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// A file, opened, appended to and closed for every print.
class FilePrinter final : public PrinterDevice {
 public:
  explicit FilePrinter(std::string path) : path_(std::move(path)) {}

  std::uint8_t Status() override {
    struct stat file {};
    if (::stat(path_.c_str(), &file) == 0) {
      if (S_ISDIR(file.st_mode)) return status::kOffLine;
      if (::faccessat(AT_FDCWD, path_.c_str(), W_OK, AT_EACCESS) != 0) return StatusOfError(errno);
      return S_ISREG(file.st_mode) ? RoomIn(path_) : status::kReady;
    }
    if (errno != ENOENT) return StatusOfError(errno);
    // A new file: its directory must be there and take it.
    const std::string dir = ParentOf(path_);
    struct stat folder {};
    if (::stat(dir.c_str(), &folder) != 0) return StatusOfError(errno);
    if (!S_ISDIR(folder.st_mode)) return status::kOffLine;
    if (::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
      return StatusOfError(errno);
    }
    return RoomIn(dir);
  }

  std::uint8_t Print(std::string_view bytes) override {
    // Not blocking on a FIFO without a reader; a device or a file is written
    // as usual.
    const int fd = ::open(path_.c_str(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd < 0) return StatusOfError(errno);
    struct stat file {};
    if (::fstat(fd, &file) == 0 && !S_ISFIFO(file.st_mode)) {
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    }
    int error = WriteAll(fd, bytes);
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    return error == 0 ? status::kReady : StatusOfError(error);
  }

 private:
  // Out of paper: the file system has no free block left.
  static std::uint8_t RoomIn(const std::string& path) {
    struct statvfs room {};
    if (::statvfs(path.c_str(), &room) == 0 && room.f_bavail == 0) return status::kOutOfPaper;
    return status::kReady;
  }

  std::string path_;
};

// A started command, watched by a thread of its own that waits for it in the
// kernel and reaps it the moment it ends: a finished command never stays a
// zombie, whether the printer is used again or not. The thread has every
// signal blocked, so signals still reach the program's own thread.
class CommandWatch {
 public:
  // Nothing when no thread can be started; the command is then ended and
  // reaped here.
  static std::unique_ptr<CommandWatch> Start(pid_t pid) {
    auto shared = std::make_shared<Shared>();
    shared->pid = pid;
    auto handed = std::make_unique<std::shared_ptr<Shared>>(shared);
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    pthread_t thread{};
    const int error = pthread_create(&thread, nullptr, Wait, handed.get());
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (error != 0) {
      ::kill(pid, SIGKILL);
      int waitStatus = 0;
      while (::waitpid(pid, &waitStatus, 0) < 0 && errno == EINTR) {
      }
      return nullptr;
    }
    handed.release();  // the thread's now
    return std::unique_ptr<CommandWatch>(new CommandWatch(std::move(shared), thread));
  }

  // A command still running is left to its thread, which reaps it when it
  // ends.
  ~CommandWatch() {
    if (Ended()) {
      pthread_join(thread_, nullptr);
    } else {
      pthread_detach(thread_);
    }
  }
  CommandWatch(const CommandWatch&) = delete;
  CommandWatch& operator=(const CommandWatch&) = delete;

  // Has ended, and is reaped.
  bool Ended() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->ended;
  }

  // Waits until the command has ended or the time has come; true when it has
  // ended.
  bool AwaitUntil(std::chrono::steady_clock::time_point deadline) const {
    std::unique_lock lock(shared_->mutex);
    return shared_->changed.wait_until(lock, deadline, [&] { return shared_->ended; });
  }

 private:
  struct Shared {
    pid_t pid = -1;
    std::mutex mutex;
    std::condition_variable changed;
    bool ended = false;
  };

  CommandWatch(std::shared_ptr<Shared> shared, pthread_t thread)
      : shared_(std::move(shared)), thread_(thread) {}

  static void* Wait(void* handed) {
    const std::unique_ptr<std::shared_ptr<Shared>> owned(
        static_cast<std::shared_ptr<Shared>*>(handed));
    Shared& shared = **owned;
    int waitStatus = 0;
    // ECHILD: someone else reaped it; it has ended all the same.
    while (::waitpid(shared.pid, &waitStatus, 0) < 0 && errno == EINTR) {
    }
    {
      const std::lock_guard lock(shared.mutex);
      shared.ended = true;
    }
    shared.changed.notify_all();
    return nullptr;
  }

  std::shared_ptr<Shared> shared_;
  pthread_t thread_;
};

// A command fed through a pipe, started by /bin/sh -c when the printer is
// first tested or written in a job, and given the end of its input when the
// job ends. The write end is non-blocking: a command that does not read
// makes the printer busy instead of hanging the program.
class CommandPrinter final : public PrinterDevice {
 public:
  explicit CommandPrinter(std::string command) : command_(std::move(command)) {}
  ~CommandPrinter() override {
    EndJob();
    // Bounded: a command that ignores the end of its input is left running.
    const auto deadline = std::chrono::steady_clock::now() + kFinishTime;
    for (const auto& command : finishing_) command->AwaitUntil(deadline);
  }
  CommandPrinter(const CommandPrinter&) = delete;
  CommandPrinter& operator=(const CommandPrinter&) = delete;

  std::uint8_t Status() override {
    std::erase_if(finishing_, [](const auto& command) { return command->Ended(); });
    if (!running_ && !Start()) return status::kOffLine;
    if (running_->Ended()) {
      Forget();
      return status::kOffLine;
    }
    pollfd room{fd_, POLLOUT, 0};
    while (::poll(&room, 1, 0) < 0 && errno == EINTR) {
    }
    if ((room.revents & (POLLERR | POLLHUP)) != 0) {
      EndJob();  // nobody reads the pipe any more
      return status::kOffLine;
    }
    return (room.revents & POLLOUT) != 0 ? status::kReady : status::kBusy;
  }

  std::uint8_t Print(std::string_view bytes) override {
    if (!running_ && !Start()) return status::kOffLine;
    const int error = WriteAll(fd_, bytes);
    if (error == EPIPE) EndJob();
    return error == 0 ? status::kReady : StatusOfError(error);
  }

  void EndJob() override {
    if (!running_) return;
    ::close(fd_);
    fd_ = -1;
    if (!running_->Ended()) finishing_.push_back(std::move(running_));
    running_.reset();
  }

 private:
  static constexpr std::chrono::milliseconds kFinishTime{2000};
  // A command that cannot be run ends at once; one that is still there
  // after this long is taken to be running.
  static constexpr std::chrono::milliseconds kStartTime{200};

  bool Start() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own session, away from the terminal, with the signals as a
    // command expects them: none blocked, none ignored.
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int sig :
         {SIGPIPE, SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGCHLD, SIGTSTP, SIGTTIN, SIGTTOU}) {
      sigaddset(&defaults, sig);
    }
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    char sh[] = "sh";
    char dashC[] = "-c";
    std::string command = command_;
    char* argv[] = {sh, dashC, command.data(), nullptr};
    pid_t pid = -1;
    const int error = ::posix_spawn(&pid, "/bin/sh", &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[0]);
    if (error != 0) {
      ::close(ends[1]);
      return false;
    }
    std::unique_ptr<CommandWatch> watch = CommandWatch::Start(pid);
    if (!watch || watch->AwaitUntil(std::chrono::steady_clock::now() + kStartTime)) {
      ::close(ends[1]);
      return false;
    }
    ::fcntl(ends[1], F_SETFL, ::fcntl(ends[1], F_GETFL) | O_NONBLOCK);
    running_ = std::move(watch);
    fd_ = ends[1];
    return true;
  }

  // The command has ended (and is reaped).
  void Forget() {
    ::close(fd_);
    fd_ = -1;
    running_.reset();
  }

  std::string command_;
  std::unique_ptr<CommandWatch> running_;  // the current job's command
  int fd_ = -1;
  std::vector<std::unique_ptr<CommandWatch>> finishing_;  // jobs ended, commands not yet
};

}  // namespace

LptSetting ParseLptSetting(std::optional<std::string_view> value, std::string_view defaultFile,
                           std::string_view currentDir) {
  using Kind = LptSetting::Kind;
  if (!value || value->empty()) {
    if (defaultFile.empty()) return {};
    return {Kind::File, std::string(defaultFile)};
  }
  std::string_view text = *value;
  if (text.starts_with('|')) {
    text.remove_prefix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return {Kind::Command, std::string(text)};
  }
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "none") return {};
  if (text.starts_with('/')) return {Kind::File, std::string(text)};
  std::string path(currentDir);
  if (!path.ends_with('/')) path += '/';
  return {Kind::File, path + std::string(text)};
}

std::shared_ptr<PrinterDevice> HostPrinter(const LptSetting& setting) {
  switch (setting.kind) {
    case LptSetting::Kind::File:
      return std::make_shared<FilePrinter>(setting.target);
    case LptSetting::Kind::Command:
      return std::make_shared<CommandPrinter>(setting.target);
    case LptSetting::Kind::None:
      break;
  }
  return nullptr;
}

}  // namespace pc
