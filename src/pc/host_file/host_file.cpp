#include "pc/host_file/host_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <random>
#include <vector>

#include "pc/keys/dos_error.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

constexpr int kMostLinks = 40;  // as the kernel follows at most
constexpr std::size_t kSideNameBase = 200;

std::deque<std::string> PartsOf(const std::string& path) {
  std::deque<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Whether the kernel's rule for protected links follows a link that lies in
// dir (the link's own status in link).
bool MayFollow(const std::string& dir, const struct stat& link) {
  struct stat holder {};
  if (::stat(dir.empty() ? "/" : dir.c_str(), &holder) != 0) return false;
  const bool openToAll = (holder.st_mode & S_ISVTX) != 0 && (holder.st_mode & S_IWOTH) != 0;
  return !openToAll || link.st_uid == ::geteuid() || link.st_uid == holder.st_uid;
}

// Where a file may be replaced: 0, or the errno that refuses it.
int ReplaceableError(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (!S_ISREG(st.st_mode)) return EPERM;
  if ((st.st_mode & S_IWUSR) == 0) return EACCES;
  return 0;
}

// The hidden name beside a path: "." + its name + "." + eight hex digits.
std::string SideBase(const std::string& beside) {
  std::string base = fs::path(beside).filename().string();
  if (base.size() > kSideNameBase) base.resize(kSideNameBase);
  return "." + base + ".";
}

bool IsSideName(const std::string& name, const std::string& base) {
  if (name.size() != base.size() + 8 || name.compare(0, base.size(), base) != 0) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(base.size()), name.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The hidden files a process that ended part-way left beside a path: ours,
// plain, and locked by no one (a save in progress holds its lock).
void RemoveLeftovers(const std::string& beside) {
  const std::string dir = ParentOf(beside);
  const std::string base = SideBase(beside);
  DIR* entries = ::opendir(dir.c_str());
  if (entries == nullptr) return;
  while (const dirent* entry = ::readdir(entries)) {
    if (!IsSideName(entry->d_name, base)) continue;
    const std::string path = dir + "/" + entry->d_name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      ::unlink(path.c_str());
    }
    ::close(fd);
  }
  ::closedir(entries);
}

// A new hidden file beside a path, locked while it is in use, and removed
// again unless it takes its place.
class SideFile {
 public:
  SideFile() = default;
  SideFile(const SideFile&) = delete;
  SideFile& operator=(const SideFile&) = delete;
  ~SideFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
    if (fd_ >= 0) ::close(fd_);
  }

  // With keepMode the permissions are those given, else the usual ones.
  int Create(const std::string& beside, bool keepMode, mode_t mode) {
    const std::string dir = ParentOf(beside);
    const std::string base = SideBase(beside);
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
      char digits[9];
      std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(random()));
      const std::string path = dir + "/" + base + digits;
      fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (fd_ >= 0) {
        path_ = path;
        static_cast<void>(::flock(fd_, LOCK_EX | LOCK_NB));  // a new file: nobody else holds it
        // The old file's permissions, so that a private file stays private;
        // a file system without them keeps its own.
        if (keepMode) static_cast<void>(::fchmod(fd_, mode));
        return 0;
      }
      if (errno != EEXIST) return errno;
    }
    return EEXIST;
  }

  int Write(std::span<const std::uint8_t> data) {
    std::size_t written = 0;
    while (written < data.size()) {
      const ssize_t n = ::write(fd_, data.data() + written, data.size() - written);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return errno;
      written += static_cast<std::size_t>(n);
    }
    return 0;
  }

  // On the disk; still open, so still locked.
  int Finish() { return ::fsync(fd_) == 0 ? 0 : errno; }

  // Takes the place of the path; only then is the lock let go.
  int MoveTo(const std::string& path) {
    if (::rename(path_.c_str(), path.c_str()) != 0) return errno;
    path_.clear();
    ::close(fd_);
    fd_ = -1;
    return 0;
  }

 private:
  int fd_ = -1;
  std::string path_;
};

// A copy of a plain file into a side file of its own, on the disk.
int CopyInto(SideFile& copy, const std::string& from) {
  const int fd = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  std::vector<std::uint8_t> block(8192);
  int error = 0;
  for (;;) {
    const ssize_t n = ::read(fd, block.data(), block.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    error = copy.Write({block.data(), static_cast<std::size_t>(n)});
    if (error != 0) break;
  }
  ::close(fd);
  return error != 0 ? error : copy.Finish();
}

// The renames are on the disk once the directory is.
void SyncDirectory(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A missing file whose directory is missing too is a missing path.
int MissingFileError(const std::string& path) {
  struct stat st {};
  const std::string parent = ParentOf(path);
  return ::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? ENOENT : ENOTDIR;
}

// The backup made: the file at path copied to backup, whose place holds no
// directory or device.
int MakeBackup(const std::string& path, const std::string& backup, mode_t mode) {
  struct stat existing {};
  if (::lstat(backup.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) &&
      !S_ISLNK(existing.st_mode)) {
    return S_ISDIR(existing.st_mode) ? EISDIR : EPERM;
  }
  SideFile copy;
  if (const int error = copy.Create(backup, true, mode)) return error;
  if (const int error = CopyInto(copy, path)) return error;
  return copy.MoveTo(backup);
}

}  // namespace

std::string ParentOf(const std::string& path) {
  const std::string parent = fs::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

FollowedPath FollowDirectoryLinks(const std::string& path) {
  FollowedPath dir = FollowLinks(ParentOf(path));
  if (dir.error != 0) return dir;
  const std::string name = fs::path(path).filename().string();
  return {(dir.path == "/" ? "" : dir.path) + "/" + name, 0};
}

HostFileRead ReadHostFile(const std::string& path, std::size_t limit) {
  HostFileRead read;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    read.error = errno == ENOENT ? MissingFileError(path) : errno;
    return read;
  }
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    read.error = EISDIR;
    return read;
  }
  read.bytes.resize(limit);
  std::size_t got = 0;
  while (got < limit) {
    const ssize_t n = ::read(fd, read.bytes.data() + got, limit - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) read.error = errno;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  read.bytes.resize(read.error == 0 ? got : 0);
  return read;
}

FollowedPath FollowLinks(const std::string& given) {
  std::string done;  // what is followed so far, without a trailing "/"; empty: the root
  if (!given.starts_with('/')) {
    char here[PATH_MAX];
    if (::getcwd(here, sizeof here) == nullptr) return {given, errno};
    done = here == std::string_view("/") ? "" : here;
  }
  std::deque<std::string> todo = PartsOf(given);
  int links = 0;
  while (!todo.empty()) {
    const std::string part = std::move(todo.front());
    todo.pop_front();
    if (part == ".") continue;
    if (part == "..") {
      done.erase(std::min(done.size(), done.rfind('/')));
      continue;
    }
    const std::string next = done + "/" + part;
    struct stat st {};
    if (::lstat(next.c_str(), &st) != 0) {
      // Missing from here on: the rest as named.
      done = next;
      for (const std::string& rest : todo) done += "/" + rest;
      break;
    }
    if (!S_ISLNK(st.st_mode)) {
      done = next;
      continue;
    }
    if (++links > kMostLinks) return {given, ELOOP};
    if (!MayFollow(done, st)) return {given, EACCES};
    std::vector<char> target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
    const ssize_t n = ::readlink(next.c_str(), target.data(), target.size());
    if (n < 0) return {given, errno};
    const std::string to(target.data(), static_cast<std::size_t>(n));
    if (to.starts_with('/')) done.clear();
    std::deque<std::string> parts = PartsOf(to);
    todo.insert(todo.begin(), parts.begin(), parts.end());
  }
  return {done.empty() ? "/" : done, 0};
}

int ReplaceableHostFile(const std::string& givenPath) {
  const FollowedPath followed = FollowLinks(givenPath);
  if (followed.error != 0) return followed.error;
  struct stat st {};
  if (::stat(followed.path.c_str(), &st) == 0) return ReplaceableError(st);
  if (errno != ENOENT) return errno;
  struct stat dir {};
  const std::string parent = ParentOf(followed.path);
  if (::stat(parent.c_str(), &dir) != 0 || !S_ISDIR(dir.st_mode)) return ENOENT;
  return ::access(parent.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

int ReplaceHostFile(const std::string& givenPath, std::span<const std::uint8_t> data,
                    const std::string& backupPath) {
  const FollowedPath followed = FollowLinks(givenPath);
  if (followed.error != 0) return followed.error;
  const std::string& path = followed.path;
  struct stat old {};
  const bool replacing = ::stat(path.c_str(), &old) == 0;
  if (replacing) {
    if (const int error = ReplaceableError(old)) return error;
  }
  const mode_t mode = old.st_mode & 07777;
  std::string backup;
  if (replacing && !backupPath.empty()) {
    // The backup's own name is never a link followed.
    const FollowedPath place = FollowDirectoryLinks(backupPath);
    if (place.error != 0) return place.error;
    if (place.path != path) backup = place.path;
  }
  RemoveLeftovers(path);
  if (!backup.empty()) RemoveLeftovers(backup);

  SideFile fresh;
  if (const int error = fresh.Create(path, replacing, mode)) return error;
  if (const int error = fresh.Write(data)) return error;
  if (const int error = fresh.Finish()) return error;
  if (!backup.empty()) {
    if (const int error = MakeBackup(path, backup, mode)) return error;
  }
  if (const int error = fresh.MoveTo(path)) return error;
  SyncDirectory(ParentOf(path));
  return 0;
}

int ReplaceErrorCode(int error) {
  if (error == ENOENT) return dos_error::kPathNotFound;
  if (error == EISDIR || error == EPERM) return dos_error::kAccessDenied;
  return DosErrorFromErrno(error);
}

void FailWritesPastFileSizeLimit() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace pc
