#include "pc/dos_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace pc {
namespace {

// The error of the call that just failed; the new file is missing only when
// its directory is.
int LastError() { return errno == ENOENT ? dos_error::kPathNotFound : DosErrorFromErrno(errno); }

int WriteWhole(int fd, std::span<const std::uint8_t> data) {
  std::size_t written = 0;
  while (written < data.size()) {
    const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return DosErrorFromErrno(errno);
    written += static_cast<std::size_t>(n);
  }
  return dos_error::kNone;
}

// A name beside the file that nothing holds yet, opened for writing.
int CreateBeside(const std::string& path, mode_t mode, std::string& temp) {
  for (int attempt = 0;; ++attempt) {
    temp = path + ".~" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST || attempt == 99) return fd;
  }
}

// The rename is on the disk once the directory is.
void SyncDirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string directory = slash == 0 ? "/" : path.substr(0, slash);
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

int ReplaceFile(const Dos& dos, std::string_view dos_path, std::span<const std::uint8_t> data) {
  const Dos::HostPath target = dos.ToHost(dos_path);
  if (target.error != dos_error::kNone) return target.error;
  std::string path = target.path;
  char real[PATH_MAX];
  if (::realpath(path.c_str(), real) != nullptr) path = real;
  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  // The read-only attribute is the owner's write bit, for root as well.
  if (exists && (!S_ISREG(old.st_mode) || (old.st_mode & S_IWUSR) == 0)) {
    return dos_error::kAccessDenied;
  }
  std::string temp;
  const int fd = CreateBeside(path, 0644, temp);
  if (fd < 0) return LastError();
  if (exists) ::fchmod(fd, old.st_mode & 07777);
  int code = WriteWhole(fd, data);
  if (code == dos_error::kNone && ::fsync(fd) != 0) code = DosErrorFromErrno(errno);
  if (::close(fd) != 0 && code == dos_error::kNone) code = DosErrorFromErrno(errno);
  if (code == dos_error::kNone && ::rename(temp.c_str(), path.c_str()) != 0) code = LastError();
  if (code != dos_error::kNone) {
    ::unlink(temp.c_str());
    return code;
  }
  SyncDirectoryOf(path);
  return dos_error::kNone;
}

}  // namespace pc
