#include "pc/host_file/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

#include "pc/keys/dos_error.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

// The path with its links resolved, or as given when it does not exist yet.
std::string RealPath(const std::string& path) {
  char real[PATH_MAX];
  return ::realpath(path.c_str(), real) != nullptr ? std::string(real) : path;
}

std::string ParentOf(const std::string& path) {
  const std::string parent = fs::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

// Where a file may be replaced: 0, or the errno that refuses it.
int ReplaceableError(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (!S_ISREG(st.st_mode)) return EPERM;
  if ((st.st_mode & S_IWUSR) == 0) return EACCES;
  return 0;
}

// A new hidden file beside a path, removed again unless it takes its place.
class SideFile {
 public:
  SideFile() = default;
  SideFile(const SideFile&) = delete;
  SideFile& operator=(const SideFile&) = delete;
  ~SideFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }

  // With keep_mode the permissions are those given, else the usual ones.
  int Create(const std::string& beside, bool keep_mode, mode_t mode) {
    const fs::path target(beside);
    std::string base = target.filename().string();
    if (base.size() > 200) base.resize(200);
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
      char name[224];
      std::snprintf(name, sizeof name, ".%s.%08x", base.c_str(), static_cast<unsigned>(random()));
      const std::string path = (target.parent_path() / name).string();
      fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (fd_ >= 0) {
        path_ = path;
        // The old file's permissions, so that a private file stays private;
        // a file system without them keeps its own.
        if (keep_mode) static_cast<void>(::fchmod(fd_, mode));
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

  // On the disk and closed.
  int Finish() {
    if (::fsync(fd_) != 0) return errno;
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

  // Takes the place of the path.
  int MoveTo(const std::string& path) {
    if (::rename(path_.c_str(), path.c_str()) != 0) return errno;
    path_.clear();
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

}  // namespace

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

int ReplaceHostFile(const std::string& given_path, std::span<const std::uint8_t> data,
                    const std::string& backup_path) {
  const std::string path = RealPath(given_path);
  struct stat old {};
  const bool replacing = ::stat(path.c_str(), &old) == 0;
  if (replacing) {
    if (const int error = ReplaceableError(old)) return error;
  }
  const mode_t mode = old.st_mode & 07777;

  SideFile fresh;
  if (const int error = fresh.Create(path, replacing, mode)) return error;
  if (const int error = fresh.Write(data)) return error;
  if (const int error = fresh.Finish()) return error;

  if (replacing && !backup_path.empty()) {
    const std::string backup = RealPath(backup_path);
    if (backup != path) {
      struct stat existing {};
      if (::stat(backup.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        return S_ISDIR(existing.st_mode) ? EISDIR : EPERM;
      }
      SideFile copy;
      if (const int error = copy.Create(backup, true, mode)) return error;
      if (const int error = CopyInto(copy, path)) return error;
      if (const int error = copy.MoveTo(backup)) return error;
    }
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

}  // namespace pc
