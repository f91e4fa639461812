/*
 * Replaces a file by writing a new one beside it and renaming that over the old, so that a reader
 * finds either the old content or the new. Results are 0 or an errno value.
 */
#include "pc/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace pc {
namespace {

int WriteWhole(int fd, std::span<const std::uint8_t> data) {
  std::size_t written = 0;
  while (written < data.size()) {
    // write may take only part of the data, so the loop goes on from what was written.
    const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    written += static_cast<std::size_t>(n);
  }
  return 0;
}

// A name beside the file that nothing holds yet, opened for writing.
int CreateBeside(const std::string& path, mode_t mode, std::string& temp) {
  for (int attempt = 0;; ++attempt) {
    temp = path + ".~" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    // O_EXCL refuses a name in use, and the next number is tried, up to 100 names in all.
    if (fd >= 0 || errno != EEXIST || attempt == 99) return fd;
  }
}

// The rename is on the disk once the directory is.
void SyncDirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string directory = slash == std::string::npos ? "."
                                : slash == 0               ? "/"
                                                           : path.substr(0, slash);
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

int ReplaceHostFile(const std::string& given_path, std::span<const std::uint8_t> data) {
  std::string path = given_path;
  char real[PATH_MAX];
  // With links resolved, the rename replaces the file a link points to and not the link. A file
  // that does not exist yet keeps the path as given.
  if (::realpath(path.c_str(), real) != nullptr) path = real;
  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return EISDIR;
  if (exists && !S_ISREG(old.st_mode)) return EPERM;
  // A rename needs write permission on the directory only, so a read-only file has to be refused
  // here.
  if (exists && (old.st_mode & S_IWUSR) == 0) return EACCES;
  std::string temp;
  const int fd = CreateBeside(path, 0644, temp);
  if (fd < 0) return errno;
  if (exists) ::fchmod(fd, old.st_mode & 07777);
  int error = WriteWhole(fd, data);
  // The data is synced before the rename, so the name does not come to stand for unwritten
  // content.
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    return error;
  }
  SyncDirectoryOf(path);
  return 0;
}

}  // namespace pc
