#include "pc/dos_api.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <vector>

namespace pc {
namespace {

namespace fs = std::filesystem;

// The cast matters for bytes from 0x80 up: where char is signed they are negative, and toupper is
// undefined for such values.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// The sizes are compared first because this form of std::equal has no end for b and would read
// past a shorter one.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Upper(x) == Upper(y); });
}

// Empty parts are dropped, so leading, doubled and trailing separators vanish: "\HOME\\ANN/" gives
// HOME and ANN. Whether the path was absolute is lost here, so ToHost tests for that itself.
std::vector<std::string> SplitComponents(std::string_view path) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : path) {
    if (c == '\\' || c == '/') {
      if (!part.empty()) parts.push_back(std::move(part));
      // A moved-from string has an unspecified value, so it is emptied before the next part is
      // gathered.
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(std::move(part));
  return parts;
}

// Works on names alone, without looking at the disk. A ".." on an empty stack does nothing, which
// keeps a path from climbing above the drive's root: HOME followed by "..\..\TMP" ends as TMP.
void Apply(std::vector<std::string>& stack, const std::vector<std::string>& parts) {
  for (const std::string& part : parts) {
    if (part == ".") continue;
    if (part == "..") {
      if (!stack.empty()) stack.pop_back();
      continue;
    }
    stack.push_back(part);
  }
}

std::string Join(const std::string& dir, const std::string& name) {
  if (dir.empty() || dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

// lstat does not follow links, so a link counts as present even when its target is gone.
bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// The name as it stands in dir: as written when it exists so, else the entry
// that matches it without regard to case, else as written. The common case
// forms (all capitals, all small, capitalised) are tried first; only then is
// the directory read, once, however many entries it has.
std::string FindEntry(const std::string& dir, const std::string& name) {
  if (Exists(Join(dir, name))) return name;
  std::string upper = name, lower = name, capitalised = name;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    upper[i] = static_cast<char>(std::toupper(c));
    lower[i] = static_cast<char>(std::tolower(c));
    capitalised[i] = i == 0 ? upper[i] : lower[i];
  }
  for (const std::string* form : {&upper, &lower, &capitalised}) {
    if (*form != name && Exists(Join(dir, *form))) return *form;
  }
  DIR* entries = ::opendir(dir.empty() ? "/" : dir.c_str());
  // A directory that cannot be read leaves the name as written, and the later open or stat reports
  // the error.
  if (entries == nullptr) return name;
  std::string found = name;
  while (const dirent* entry = ::readdir(entries)) {
    // The first match in readdir order wins, and that order is not defined when several entries
    // differ only in case.
    if (SameIgnoringCase(entry->d_name, name)) {
      found = entry->d_name;
      break;
    }
  }
  ::closedir(entries);
  return found;
}

// The DOS read-only attribute is the owner's write bit, so that it holds for
// root as well.
bool ReadOnlyFile(const std::string& path) {
  struct stat st {};
  // A missing file answers false, so Create can go on to make it.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0;
}

// Only a plain file is a DOS file: a directory, a pipe or a device is refused
// before anything could wait on it.
bool NotAPlainFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

// A missing file whose directory is missing too is "path not found".
int OpenError(const std::string& host_path, int err) {
  if (err == ENOENT) {
    // With /data present, a missing /data/A.TXT stays "file not found" (2), while a missing
    // /data/SUB/A.TXT becomes "path not found" (3) if SUB is missing too.
    const std::string parent = fs::path(host_path).parent_path().string();
    struct stat st {};
    if (!parent.empty() && (::stat(parent.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))) {
      return dos_error::kPathNotFound;
    }
  }
  return DosErrorFromErrno(err);
}

// The part of a host path below a drive's root, in DOS form without the
// drive ("HOME\\ANN"); nullopt when the path is not inside the root.
std::optional<std::string> DosPathBelow(const std::string& root, std::string_view host_path) {
  const std::string normal = fs::path(host_path).lexically_normal().string();
  // The '/' after the root is checked so that /home/ann does not claim /home/anna. For the same
  // reason a root other than "/" must carry no trailing slash, as ParseDriveMap ensures.
  const bool inside = root == "/" || normal == root ||
                      (normal.size() > root.size() && normal.compare(0, root.size(), root) == 0 &&
                       normal[root.size()] == '/');
  if (!inside) return std::nullopt;
  std::string rest = root == "/" ? normal.substr(1) : normal.substr(root.size());
  while (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
  while (!rest.empty() && rest.back() == '/') rest.pop_back();
  std::replace(rest.begin(), rest.end(), '/', '\\');
  return rest;
}

}  // namespace

// ENOENT is taken as a missing file here; callers that can tell a missing directory apart do so
// themselves.
int DosErrorFromErrno(int err) {
  switch (err) {
    case 0: return dos_error::kNone;
    case ENOENT: return dos_error::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return dos_error::kPathNotFound;
    case EMFILE:
    case ENFILE: return dos_error::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return dos_error::kAccessDenied;
    case EBADF: return dos_error::kInvalidHandle;
    case ENOMEM: return dos_error::kNotEnoughMemory;
    case ENOSPC:
    case EDQUOT: return dos_error::kDiskFull;
    default: return dos_error::kGeneralFailure;
  }
}

std::map<char, std::string> ParseDriveMap(std::string_view text) {
  std::map<char, std::string> drives;
  std::size_t start = 0;
  while (start <= text.size()) {
    // Without a further ';' the end becomes text.size(), so start then passes the size and the
    // loop stops. For "C=/;D=/x" start runs 0, 4, 9 against a size of 8.
    const std::size_t end = std::min(text.find(';', start), text.size());
    const std::string_view entry = text.substr(start, end - start);
    if (entry.size() >= 3 && std::isalpha(static_cast<unsigned char>(entry[0])) && entry[1] == '=' &&
        entry[2] == '/') {
      std::string dir(entry.substr(2));
      while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
      // A later entry for the same letter replaces the earlier one.
      drives[Upper(entry[0])] = dir;
    }
    start = end + 1;
  }
  if (drives.empty()) drives['C'] = "/";
  return drives;
}

// The map is never left empty, since LastDrive reads its last element unchecked. If no drive holds
// the host directory, the start is the root of C, or of the lowest letter when C is not mapped.
Dos::Dos(PcConfig config) : config_(std::move(config)) {
  if (config_.drives.empty()) config_.drives['C'] = "/";
  current_drive_ = config_.drives.count('C') ? 'C' : config_.drives.begin()->first;
  const std::string here = ToDos(config_.current_host_dir);
  if (!here.empty()) {
    current_drive_ = here[0];
    // Drops the drive, colon and backslash: "D:\DOCS" is stored as "DOCS", and a root as an empty
    // string.
    current_dirs_[current_drive_] = here.substr(3);
  }
}

std::string Dos::ProgramPath() const {
  if (config_.version.major < 3) return {};
  return ToDos(config_.program_host_path);
}

// Names match exactly, case included; nullopt tells an unset variable from an empty one.
std::optional<std::string> Dos::GetEnv(const std::string& name) const {
  const auto it = config_.environment.find(name);
  if (it == config_.environment.end()) return std::nullopt;
  return it->second;
}

std::string Dos::CurrentDir() const {
  const auto it = current_dirs_.find(current_drive_);
  return std::string{current_drive_} + ":\\" + (it == current_dirs_.end() ? "" : it->second);
}

char Dos::LastDrive() const { return config_.drives.rbegin()->first; }

bool Dos::DriveReady(char letter) const { return config_.drives.count(Upper(letter)) != 0; }

// With C and F mapped, D gives "drive not ready" (21) and G "invalid drive" (15).
int Dos::ChangeDrive(char letter) {
  letter = Upper(letter);
  if (letter < 'A' || letter > LastDrive()) return dos_error::kInvalidDrive;
  if (!DriveReady(letter)) return dos_error::kDriveNotReady;
  current_drive_ = letter;
  return dos_error::kNone;
}

// Changes the directory only of the drive the path names; the current drive stays, as in DOS. The
// names are stored with the case found on the host.
int Dos::ChangeDir(std::string_view dos_path) {
  const HostPath target = ToHost(dos_path);
  if (target.error != dos_error::kNone) return target.error;
  struct stat st {};
  if (::stat(target.path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    return dos_error::kPathNotFound;
  }
  // The directory of the drive the path names, even where another drive's
  // root reaches it too.
  const auto below = DosPathBelow(config_.drives.at(target.drive), target.path);
  if (!below) return dos_error::kPathNotFound;
  current_dirs_[target.drive] = *below;
  return dos_error::kNone;
}

Dos::HostPath Dos::ToHost(std::string_view dos_path) const {
  char drive = current_drive_;
  if (dos_path.size() >= 2 && dos_path[1] == ':' &&
      std::isalpha(static_cast<unsigned char>(dos_path[0]))) {
    drive = Upper(dos_path[0]);
    dos_path.remove_prefix(2);
  }
  const auto root = config_.drives.find(drive);
  if (root == config_.drives.end()) {
    return {{}, drive <= LastDrive() ? dos_error::kDriveNotReady : dos_error::kInvalidDrive, drive};
  }
  std::vector<std::string> stack;
  const bool absolute = !dos_path.empty() && (dos_path[0] == '\\' || dos_path[0] == '/');
  if (!absolute) {
    const auto cwd = current_dirs_.find(drive);
    // A relative path starts from the directory of its own drive, so "D:A.TXT" uses D's even while
    // C is current.
    if (cwd != current_dirs_.end()) Apply(stack, SplitComponents(cwd->second));
  }
  Apply(stack, SplitComponents(dos_path));
  std::string host = root->second;
  // Each name is looked up below the part already matched, so the order counts. A name that is not
  // found stays as written, which lets Create use the path.
  for (const std::string& part : stack) host = Join(host, FindEntry(host, part));
  return {host, dos_error::kNone, drive};
}

// The drive with the longest root that holds the path.
std::string Dos::ToDos(std::string_view host_path) const {
  const std::pair<const char, std::string>* best = nullptr;
  std::string best_rest;
  for (const auto& drive : config_.drives) {
    const auto rest = DosPathBelow(drive.second, host_path);
    // The strict comparison gives equal roots to the lowest letter. With C=/ and D=/home/ann,
    // /home/ann/docs becomes "D:\docs".
    if (rest && (best == nullptr || drive.second.size() > best->second.size())) {
      best = &drive;
      best_rest = *rest;
    }
  }
  if (best == nullptr) return {};
  return std::string{best->first} + ":\\" + best_rest;
}

// The source gives up its descriptor, or its destructor would close the one now held here.
DosFile::DosFile(DosFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

DosFile& DosFile::operator=(DosFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

// The result of Close is lost here; a caller that needs to know of a late write error must call
// Close itself.
DosFile::~DosFile() { Close(); }

// Any earlier file is closed first, even when the new path then fails, so after an error the
// handle is not open.
int DosFile::Open(const Dos& dos, std::string_view dos_path, Mode mode) {
  Close();
  const Dos::HostPath target = dos.ToHost(dos_path);
  if (target.error != dos_error::kNone) return target.error;
  if (NotAPlainFile(target.path)) return dos_error::kAccessDenied;
  if (mode != Mode::Read && ReadOnlyFile(target.path)) return dos_error::kAccessDenied;
  const int flags = mode == Mode::Read ? O_RDONLY : mode == Mode::Write ? O_WRONLY : O_RDWR;
  fd_ = ::open(target.path.c_str(), flags | O_CLOEXEC);
  // errno is handed over by value, because the stat inside OpenError may change it.
  if (fd_ < 0) return OpenError(target.path, errno);
  return dos_error::kNone;
}

int DosFile::Create(const Dos& dos, std::string_view dos_path) {
  Close();
  const Dos::HostPath target = dos.ToHost(dos_path);
  if (target.error != dos_error::kNone) return target.error;
  // Both tests come before the open, since O_TRUNC would already have emptied the file.
  if (NotAPlainFile(target.path) || ReadOnlyFile(target.path)) return dos_error::kAccessDenied;
  fd_ = ::open(target.path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) return OpenError(target.path, errno);
  return dos_error::kNone;
}

// Repeats short reads until the buffer is full or the file ends. The end is no error: 60 bytes
// left for a buffer of 100 give code 0 and bytes_read 60, so callers must check the count.
int DosFile::Read(std::span<std::uint8_t> buffer, std::size_t& bytes_read) {
  bytes_read = 0;
  if (fd_ < 0) return dos_error::kInvalidHandle;
  while (bytes_read < buffer.size()) {
    const ssize_t n = ::read(fd_, buffer.data() + bytes_read, buffer.size() - bytes_read);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return DosErrorFromErrno(errno);
    if (n == 0) break;
    bytes_read += static_cast<std::size_t>(n);
  }
  return dos_error::kNone;
}

// Continues after partial writes. When a later part fails, the bytes already written stay in the
// file and their number is not reported.
int DosFile::Write(std::span<const std::uint8_t> data) {
  if (fd_ < 0) return dos_error::kInvalidHandle;
  std::size_t written = 0;
  while (written < data.size()) {
    const ssize_t n = ::write(fd_, data.data() + written, data.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return DosErrorFromErrno(errno);
    written += static_cast<std::size_t>(n);
  }
  return dos_error::kNone;
}

int DosFile::Close() {
  if (fd_ < 0) return dos_error::kNone;
  const int result = ::close(fd_);
  // Cleared even when close fails, so a descriptor number that may since have been reused is not
  // closed twice.
  fd_ = -1;
  return result == 0 ? dos_error::kNone : DosErrorFromErrno(errno);
}

}  // namespace pc
