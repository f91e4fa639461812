#include "pc/machine/dos_api.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <vector>

#include "pc/host_file/host_file.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

// The cast is needed: toupper is undefined for a negative char, which a byte above 127 can be.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Upper(x) == Upper(y); });
}

// Empty parts are dropped, so leading, doubled and trailing separators add nothing: "\A//B\" gives
// A and B.
std::vector<std::string> SplitComponents(std::string_view path) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : path) {
    if (c == '\\' || c == '/') {
      if (!part.empty()) parts.push_back(std::move(part));
      // A moved-from string has no specified value, so it is emptied before the next part is
      // gathered.
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(std::move(part));
  return parts;
}

// Works on names alone, without the disk. A ".." with nothing left to remove is ignored, as at a
// drive's root: {HOME} with "..\..\X" ends as {X}.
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

// The time becomes one count of nanoseconds, so that two writes within a second can differ: 2 s
// and 5 ns give 2000000005.
FileStamp StampOfStat(const struct stat& st) {
  return {
      .exists = true,
      .device = static_cast<std::uint64_t>(st.st_dev),
      .inode = static_cast<std::uint64_t>(st.st_ino),
      .size = static_cast<std::uint64_t>(st.st_size),
      .writtenNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// Looks at the name itself and does not follow a link, so a link to nothing still counts as a name
// that is taken.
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
    // For "readMe.TXT" the three forms are README.TXT, readme.txt and Readme.txt.
    capitalised[i] = i == 0 ? upper[i] : lower[i];
  }
  for (const std::string* form : {&upper, &lower, &capitalised}) {
    if (*form != name && Exists(Join(dir, *form))) return *form;
  }
  DIR* entries = ::opendir(dir.empty() ? "/" : dir.c_str());
  // A directory that cannot be read leaves the name as written; the call that then uses the path
  // meets the error itself.
  if (entries == nullptr) return name;
  std::string found = name;
  while (const dirent* entry = ::readdir(entries)) {
    if (SameIgnoringCase(entry->d_name, name)) {
      // Where several entries differ only in case, the first one readdir delivers wins, and that
      // order is the file system's.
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
  // Follows links, so the target's write bit counts. A missing file is not read-only, which leaves
  // its error to the caller's next step.
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0;
}

// Only a plain file is a DOS file: a directory, a pipe or a device is refused
// before anything could wait on it.
bool NotAPlainFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

// A missing file whose directory is missing too is "path not found".
int OpenError(const std::string& hostPath, int err) {
  if (err == ENOENT) {
    const std::string parent = fs::path(hostPath).parent_path().string();
    struct stat st {};
    // A bare name has an empty parent and is not checked: it stays file not found.
    if (!parent.empty() && (::stat(parent.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))) {
      return dos_error::kPathNotFound;
    }
  }
  return DosErrorFromErrno(err);
}

// The whole buffer, or up to the end of the file.
int ReadFull(int fd, std::span<std::uint8_t> buffer, std::size_t& bytesRead) {
  // A single read may deliver less than was asked for before the file ends, hence the loop. After
  // an error bytesRead still tells how much arrived.
  bytesRead = 0;
  while (bytesRead < buffer.size()) {
    const ssize_t n = ::read(fd, buffer.data() + bytesRead, buffer.size() - bytesRead);
    // A signal interrupted the call before it moved any byte, so it is simply made again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return DosErrorFromErrno(errno);
    if (n == 0) break;
    bytesRead += static_cast<std::size_t>(n);
  }
  return dos_error::kNone;
}

// Goes on after a partial write until all is written. On an error the bytes already written stay
// in the file, and their number is not reported.
int WriteFull(int fd, std::span<const std::uint8_t> data) {
  std::size_t written = 0;
  while (written < data.size()) {
    const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return DosErrorFromErrno(errno);
    written += static_cast<std::size_t>(n);
  }
  return dos_error::kNone;
}

// The part of a host path below a drive's root, in DOS form without the
// drive ("HOME\\ANN"); nullopt when the path is not inside the root.
std::optional<std::string> DosPathBelow(const std::string& root, std::string_view hostPath) {
  // Normalising is done on the text only: "." and ".." go, links are not resolved.
  const std::string normal = fs::path(hostPath).lexically_normal().string();
  // The character after the root must be a slash, or else the root /home/ann would also claim
  // /home/anna.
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

// Reads entries of the form letter=/dir separated by semicolons. Entries of another form are
// skipped, a later one for the same letter replaces the earlier, and fallback is used only when
// none fits. "c=/home/ann/;x" gives just C at /home/ann.
std::map<char, std::string> ParseDriveMap(std::string_view text,
                                          std::map<char, std::string> fallback) {
  std::map<char, std::string> drives;
  std::size_t start = 0;
  while (start <= text.size()) {
    // find answers npos for the last entry, which min turns into the end of the text; start then
    // becomes size + 1 and ends the loop.
    const std::size_t end = std::min(text.find(';', start), text.size());
    const std::string_view entry = text.substr(start, end - start);
    if (entry.size() >= 3 && std::isalpha(static_cast<unsigned char>(entry[0])) &&
        entry[1] == '=' && entry[2] == '/') {
      std::string dir(entry.substr(2));
      while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
      drives[Upper(entry[0])] = dir;
    }
    start = end + 1;
  }
  if (drives.empty()) return fallback;
  return drives;
}

// A home of /home/ann becomes C, with the whole host tree as D. An empty, relative or root home
// leaves just C at "/".
std::map<char, std::string> DefaultDriveMap(std::string_view home) {
  std::string dir = fs::path(home).lexically_normal().string();
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  if (dir.empty() || dir.front() != '/' || dir == "/") return {{'C', "/"}};
  return {{'C', dir}, {'D', "/"}};
}

Dos::Dos(PcConfig config) : config_(std::move(config)) {
  // At least one drive must exist from here on: LastDrive and the choice of the current drive read
  // the map without checking that it is empty.
  if (config_.drives.empty()) config_.drives.emplace('C', "/");
  currentDrive_ = config_.drives.count('C') ? 'C' : config_.drives.begin()->first;
  const std::string here = ToDos(config_.currentHostDir);
  if (!here.empty()) {
    currentDrive_ = here[0];
    currentDirs_[currentDrive_] = here.substr(3);
  }
}

std::string Dos::ProgramPath() const {
  // DOS hands a program its own path only from version 3 on; an earlier version gets an empty
  // string.
  if (config_.version.major < 3) return {};
  return ToDos(config_.programHostPath);
}

// nullopt tells a variable that is not set from one that is set to nothing.
std::optional<std::string> Dos::GetEnv(const std::string& name) const {
  const auto it = config_.environment.find(name);
  if (it == config_.environment.end()) return std::nullopt;
  return it->second;
}

// A drive without an entry in currentDirs_ has not been moved from its root, so it reads as "C:\".
std::string Dos::CurrentDir() const {
  const auto it = currentDirs_.find(currentDrive_);
  return std::string{currentDrive_} + ":\\" + (it == currentDirs_.end() ? "" : it->second);
}

// The map is ordered by letter, so its last key is the highest drive.
char Dos::LastDrive() const { return config_.drives.rbegin()->first; }

bool Dos::DriveReady(char letter) const { return config_.drives.count(Upper(letter)) != 0; }

// A letter in a gap below the last drive is not ready, one beyond it invalid: with C and E mapped,
// D is not ready and F is invalid.
int Dos::ChangeDrive(char letter) {
  letter = Upper(letter);
  if (letter < 'A' || letter > LastDrive()) return dos_error::kInvalidDrive;
  if (!DriveReady(letter)) return dos_error::kDriveNotReady;
  currentDrive_ = letter;
  return dos_error::kNone;
}

// Sets the directory of the drive that the path names and leaves the current drive alone;
// EnterDirectory changes both. Nothing is stored unless the directory exists.
int Dos::ChangeDir(std::string_view dosPath) {
  const HostPath target = ToHost(dosPath);
  if (target.error != dos_error::kNone) return target.error;
  struct stat st {};
  if (::stat(target.path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    return dos_error::kPathNotFound;
  }
  // The directory of the drive the path names, even where another drive's
  // root reaches it too.
  const auto below = DosPathBelow(config_.drives.at(target.drive), target.path);
  if (!below) return dos_error::kPathNotFound;
  currentDirs_[target.drive] = *below;
  return dos_error::kNone;
}

// Resolves the path in two steps: first the names are worked out on a stack, then each is looked
// up on the disk. With C at /home/ann and its current directory DOCS, "c:x\..\A.TXT" leaves {DOCS,
// A.TXT} and gives /home/ann/DOCS/A.TXT, or the same names in the case the disk has them in.
Dos::HostPath Dos::ToHost(std::string_view dosPath) const {
  char drive = currentDrive_;
  if (dosPath.size() >= 2 && dosPath[1] == ':' &&
      std::isalpha(static_cast<unsigned char>(dosPath[0]))) {
    drive = Upper(dosPath[0]);
    dosPath.remove_prefix(2);
  }
  const auto root = config_.drives.find(drive);
  if (root == config_.drives.end()) {
    return {{}, drive <= LastDrive() ? dos_error::kDriveNotReady : dos_error::kInvalidDrive, drive};
  }
  std::vector<std::string> stack;
  const bool absolute = !dosPath.empty() && (dosPath[0] == '\\' || dosPath[0] == '/');
  // Without a leading separator the path starts from the named drive's own current directory, also
  // after a prefix: "D:X" is X in D's directory, not in D's root.
  if (!absolute) {
    const auto cwd = currentDirs_.find(drive);
    if (cwd != currentDirs_.end()) Apply(stack, SplitComponents(cwd->second));
  }
  Apply(stack, SplitComponents(dosPath));
  std::string host = root->second;
  // The order matters: a name is looked up in the directory found for the parts before it. A name
  // that does not exist stays as written, so that a file can be created under it.
  for (const std::string& part : stack) host = Join(host, FindEntry(host, part));
  return {host, dos_error::kNone, drive};
}

// The drive with the longest root that holds the path.
std::string Dos::ToDos(std::string_view hostPath) const {
  const std::pair<const char, std::string>* best = nullptr;
  std::string bestRest;
  for (const auto& drive : config_.drives) {
    const auto rest = DosPathBelow(drive.second, hostPath);
    // With C at /home/ann and D at "/", both hold /home/ann/x, and the longer root makes it "C:\x"
    // rather than "D:\home\ann\x". Of two equal roots the lower letter stays.
    if (rest && (best == nullptr || drive.second.size() > best->second.size())) {
      best = &drive;
      bestRest = *rest;
    }
  }
  if (best == nullptr) return {};
  return std::string{best->first} + ":\\" + bestRest;
}

// The source gives up its descriptor, or both objects would close it.
DosFile::DosFile(DosFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

DosFile& DosFile::operator=(DosFile&& other) noexcept {
  // Without this test a move onto itself would close the handle it is meant to keep.
  if (this != &other) {
    static_cast<void>(Close());  // the handle it held: nobody is left to hear of it
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

DosFile::~DosFile() { static_cast<void>(Close()); }

// The file held before is closed first, even when the new one then fails to open. Unlike Create,
// this follows a link in the last name.
int DosFile::Open(const Dos& dos, std::string_view dosPath, Mode mode) {
  static_cast<void>(Close());
  const Dos::HostPath target = dos.ToHost(dosPath);
  if (target.error != dos_error::kNone) return target.error;
  if (NotAPlainFile(target.path)) return dos_error::kAccessDenied;
  if (mode != Mode::Read && ReadOnlyFile(target.path)) return dos_error::kAccessDenied;
  const int flags = mode == Mode::Read ? O_RDONLY : mode == Mode::Write ? O_WRONLY : O_RDWR;
  // O_CLOEXEC keeps the descriptor out of programs that this process starts.
  fd_ = ::open(target.path.c_str(), flags | O_CLOEXEC);
  if (fd_ < 0) return OpenError(target.path, errno);
  return dos_error::kNone;
}

// Makes a new file or empties an existing one, open for reading and writing. A link under that
// name is removed and a plain file made in its place, so the link's target keeps its content.
int DosFile::Create(const Dos& dos, std::string_view dosPath) {
  static_cast<void>(Close());
  const Dos::HostPath target = dos.ToHost(dosPath);
  if (target.error != dos_error::kNone) return target.error;
  const FollowedPath place = FollowDirectoryLinks(target.path);
  if (place.error != 0) return DosErrorFromErrno(place.error);
  const std::string& path = place.path;
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) {
    if (S_ISLNK(st.st_mode)) {
      if (::unlink(path.c_str()) != 0) return DosErrorFromErrno(errno);
    } else if (!S_ISREG(st.st_mode) || (st.st_mode & S_IWUSR) == 0) {
      return dos_error::kAccessDenied;
    }
  }
  // O_NOFOLLOW makes the open fail with ELOOP if a link has come to stand there since the lstat;
  // the next line answers that with access denied instead of the usual path not found.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd_ < 0) return errno == ELOOP ? dos_error::kAccessDenied : OpenError(path, errno);
  return dos_error::kNone;
}

// Success with bytesRead 0, for a buffer that is not empty, means the end of the file.
int DosFile::Read(std::span<std::uint8_t> buffer, std::size_t& bytesRead) {
  bytesRead = 0;
  if (fd_ < 0) return dos_error::kInvalidHandle;
  return ReadFull(fd_, buffer, bytesRead);
}

int DosFile::Write(std::span<const std::uint8_t> data) {
  if (fd_ < 0) return dos_error::kInvalidHandle;
  return WriteFull(fd_, data);
}

// Device and inode together identify a file, whatever paths or links led to it. A closed file is
// the same as none.
bool DosFile::SameFile(const DosFile& other) const {
  struct stat mine {};
  struct stat theirs {};
  return fd_ >= 0 && other.fd_ >= 0 && ::fstat(fd_, &mine) == 0 &&
         ::fstat(other.fd_, &theirs) == 0 && mine.st_dev == theirs.st_dev &&
         mine.st_ino == theirs.st_ino;
}

FileStamp DosFile::Stamp() const {
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return {};
  return StampOfStat(st);
}

void DosFile::TakeExecuteBits(const DosFile& source) {
  struct stat from {};
  struct stat to {};
  if (fd_ < 0 || source.fd_ < 0 || ::fstat(source.fd_, &from) != 0 || ::fstat(fd_, &to) != 0) {
    return;
  }
  // Shifting the read bits right by two puts them on the execute bits, so execute is granted only
  // to those who may read. A copy with mode 0640 from a source with 0755 gives 0440 >> 2 = 0110
  // and ends as 0750. Bits are added, none removed.
  const mode_t readable = (to.st_mode & (S_IRUSR | S_IRGRP | S_IROTH)) >> 2;
  const mode_t execute = from.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH) & readable;
  static_cast<void>(::fchmod(fd_, (to.st_mode & 07777) | execute));
}

// May be called on a closed file, as Open, Create and the destructor do.
int DosFile::Close() {
  if (fd_ < 0) return dos_error::kNone;
  const int result = ::close(fd_);
  // Cleared even when close fails: Linux has released the number by then, and a second close could
  // hit a file opened since.
  fd_ = -1;
  return result == 0 ? dos_error::kNone : DosErrorFromErrno(errno);
}

namespace {

// DOS wildcards on a whole name, letters without regard to case: * any run of
// characters, ? any one; "*.*" names everything, also names without a dot.
bool NameMatches(std::string_view pattern, std::string_view name) {
  if (pattern == "*.*") return true;
  // star is the place of the last * passed, and resume is where in the name the text after it is
  // being tried.
  std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Upper(pattern[p]) == Upper(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      // On a mismatch the last * takes one character more and the rest is tried again. "*.TXT" on
      // "A.B.TXT" first matches the dot after A, fails at B, and comes back until it matches the
      // second dot. Earlier stars need no second try.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // What is left of the pattern must have been stars alone: "A?" does not match "A".
  return p == pattern.size();
}

// Follows links, so a link to a directory is listed as a directory and a link to a file with the
// file's size.
SearchRec EntryOf(const std::string& dir, const std::string& name) {
  SearchRec rec{name, 0, 0};
  struct stat st {};
  if (::stat(Join(dir, name).c_str(), &st) != 0) {
    rec.attr = dos_attr::kSystem;  // a link to nothing
  } else if (S_ISDIR(st.st_mode)) {
    rec.attr = dos_attr::kDirectory;
  } else if (S_ISREG(st.st_mode)) {
    rec.attr = dos_attr::kArchive;
    if ((st.st_mode & S_IWUSR) == 0) rec.attr |= dos_attr::kReadOnly;
    constexpr auto kLargest = std::numeric_limits<std::uint32_t>::max();
    // A DOS size has 32 bits: a file of 5 GiB shows as 4294967295.
    rec.size = st.st_size > kLargest ? kLargest : static_cast<std::uint32_t>(st.st_size);
  } else {
    rec.attr = dos_attr::kSystem;
  }
  // Names with a leading dot are hidden by the host's custom, whatever kind of entry they are.
  if (name.front() == '.') rec.attr |= dos_attr::kHidden;
  return rec;
}

// Hidden, system and directory entries appear only when attr asks for each such bit they carry: a
// hidden directory needs both. Archive and read-only never keep an entry out.
bool Found(const SearchRec& rec, std::uint8_t attr) {
  constexpr std::uint8_t kSelective = dos_attr::kHidden | dos_attr::kSystem | dos_attr::kDirectory;
  return (rec.attr & kSelective & ~attr) == 0;
}

// A directory without the owner's write bit takes no new, erased or renamed
// entries, as a file without it takes no writes (root included).
bool ReadOnlyDirectory(const std::string& dir) {
  struct stat st {};
  return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_IWUSR) == 0;
}

// Where an entry could be made: its directory exists and may be written.
int EntryError(const std::string& hostPath) {
  const std::string parent = ParentOf(hostPath);
  struct stat st {};
  if (::stat(parent.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return dos_error::kPathNotFound;
  if (ReadOnlyDirectory(parent)) return dos_error::kAccessDenied;
  return dos_error::kNone;
}

}  // namespace

int Dos::EnterDirectory(std::string_view dosPath) {
  // An empty path would otherwise resolve to the current directory and succeed.
  if (dosPath.empty()) return dos_error::kPathNotFound;
  const int code = ChangeDir(dosPath);
  // The drive changes only after the directory has, so a failure leaves both as they were.
  if (code == dos_error::kNone) currentDrive_ = ToHost(dosPath).drive;
  return code;
}

int Dos::RemovableMedia(int drive, bool& removable) const {
  // Drive 0 is the current one, 1 is A, 3 is C. The letter is worked out before the range of drive
  // is checked, but the next line checks it before the letter can be used further.
  const char letter = drive == 0 ? currentDrive_ : static_cast<char>('A' + drive - 1);
  if (drive < 0 || drive > 26 || letter > LastDrive()) return dos_error::kInvalidDrive;
  // A letter without a root counts as a removable drive with nothing in it. On an error removable
  // is left untouched.
  removable = !DriveReady(letter);
  return dos_error::kNone;
}

int Dos::DiskFree(int drive, std::uint64_t& bytes) const {
  bytes = 0;
  const char letter = drive == 0 ? currentDrive_ : static_cast<char>('A' + drive - 1);
  if (drive < 0 || drive > 26 || letter > LastDrive()) return dos_error::kInvalidDrive;
  if (!DriveReady(letter)) return dos_error::kDriveNotReady;
  struct statvfs vfs {};
  if (::statvfs(config_.drives.at(letter).c_str(), &vfs) != 0) return DosErrorFromErrno(errno);
  // f_bavail counts the blocks open to ordinary users, in units of f_frsize: 1000 blocks of 4096
  // make 4096000 bytes. The cast widens the count before the product is formed.
  bytes = static_cast<std::uint64_t>(vfs.f_bavail) * vfs.f_frsize;
  return dos_error::kNone;
}

// The listing is taken whole here, so files made or erased during the search do not disturb it.
int Dos::FindFirst(std::string_view pattern, std::uint8_t attr, DirSearch& search) const {
  search = {};
  std::size_t cut = pattern.find_last_of("\\/");
  // A drive without a separator is cut after its colon: "C:*.TXT" searches for "*.TXT" in C's
  // current directory. A pattern with neither has an empty directory part, which ToHost takes as
  // the current directory.
  if (cut == std::string_view::npos && pattern.size() >= 2 && pattern[1] == ':') cut = 1;
  const std::string_view dirPart = cut == std::string_view::npos ? "" : pattern.substr(0, cut + 1);
  const std::string_view namePart =
      cut == std::string_view::npos ? pattern : pattern.substr(cut + 1);
  const HostPath dir = ToHost(dirPart);
  if (dir.error != dos_error::kNone) return dir.error;
  struct stat st {};
  if (::stat(dir.path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return dos_error::kPathNotFound;

  const auto below = DosPathBelow(config_.drives.at(dir.drive), dir.path);
  // As in DOS, a drive's root has no dot entries. They are added by hand because
  // directory_iterator skips them.
  if (below && !below->empty()) {
    for (const char* dots : {".", ".."}) {
      const SearchRec rec{dots, dos_attr::kDirectory, 0};
      if (Found(rec, attr) && NameMatches(namePart, dots)) search.pending.push_back(rec);
    }
  }
  std::vector<SearchRec> entries;
  std::error_code ec;
  // The error_code forms do not throw; a directory that fails to open or read just ends the
  // listing with what was gathered.
  for (fs::directory_iterator it(dir.path, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!NameMatches(namePart, name)) continue;
    SearchRec rec = EntryOf(dir.path, name);
    if (Found(rec, attr)) entries.push_back(std::move(rec));
  }
  // The host delivers entries in no fixed order. Sorting by byte value makes the search
  // repeatable, with the dot entries still in front.
  std::sort(entries.begin(), entries.end(),
            [](const SearchRec& a, const SearchRec& b) { return a.name < b.name; });
  search.pending.insert(search.pending.end(), entries.begin(), entries.end());
  return FindNext(search);
}

int Dos::FindNext(DirSearch& search) const {
  // found keeps the last entry when the search runs out.
  if (search.next >= search.pending.size()) return dos_error::kNoMoreFiles;
  search.found = search.pending[search.next++];
  return dos_error::kNone;
}

int Dos::Erase(std::string_view dosPath) const {
  const HostPath target = ToHost(dosPath);
  if (target.error != dos_error::kNone) return target.error;
  struct stat st {};
  // lstat, because unlink removes a link itself: a link to nothing can be erased too. ReadOnlyFile
  // below does follow it, so a link to a read-only file is refused.
  if (::lstat(target.path.c_str(), &st) != 0) return OpenError(target.path, errno);
  if (S_ISDIR(st.st_mode) || ReadOnlyFile(target.path)) return dos_error::kAccessDenied;
  if (const int code = EntryError(target.path)) return code;
  if (::unlink(target.path.c_str()) != 0) return DosErrorFromErrno(errno);
  return dos_error::kNone;
}

int Dos::Rename(std::string_view from, std::string_view to) const {
  const HostPath source = ToHost(from);
  if (source.error != dos_error::kNone) return source.error;
  const HostPath target = ToHost(to);
  if (target.error != dos_error::kNone) return target.error;
  // The letters decide, even where both roots lie on one host file system.
  if (source.drive != target.drive) return dos_error::kNotSameDevice;
  if (!Exists(source.path)) return OpenError(source.path, ENOENT);
  // The host's rename would silently replace an existing target. A name that differs only in case
  // counts as existing, since ToHost finds it.
  if (Exists(target.path)) return dos_error::kAccessDenied;
  if (const int code = EntryError(source.path)) return code;
  if (const int code = EntryError(target.path)) return code;
  if (::rename(source.path.c_str(), target.path.c_str()) != 0) {
    // One drive's tree can span several host file systems, which rename cannot cross.
    return errno == EXDEV ? dos_error::kNotSameDevice : DosErrorFromErrno(errno);
  }
  return dos_error::kNone;
}

int Dos::MakeDir(std::string_view dosPath) const {
  const HostPath target = ToHost(dosPath);
  if (target.error != dos_error::kNone) return target.error;
  if (Exists(target.path)) return dos_error::kAccessDenied;
  if (const int code = EntryError(target.path)) return code;
  if (::mkdir(target.path.c_str(), 0755) != 0) return OpenError(target.path, errno);
  return dos_error::kNone;
}

// Counts letters from A to the last drive, gaps included: C alone gives 3, C and E give 5. The
// loop ends because RemovableMedia refuses numbers above 26.
int CountDrives(const Dos& dos) {
  int drive = 1;
  for (bool removable = false; dos.RemovableMedia(drive, removable) != dos_error::kInvalidDrive;) {
    ++drive;
  }
  return drive - 1;
}

// Both files must be open and are left open. The copy runs from their present positions and stops
// at the first error, leaving what was already written; the side tells which file failed.
CopyResult CopyBlocks(DosFile& source, DosFile& destination, std::size_t blockSize) {
  // At least one byte, since a read into an empty buffer delivers 0 and would look like the end of
  // the file.
  std::vector<std::uint8_t> block(std::max<std::size_t>(blockSize, 1));
  for (;;) {
    std::size_t got = 0;
    if (const int code = source.Read(block, got)) return {code, CopySide::Source};
    if (got == 0) return {};
    if (const int code = destination.Write({block.data(), got}))
      return {code, CopySide::Destination};
  }
}

int ReplaceFile(const Dos& dos, std::string_view dosPath, std::span<const std::uint8_t> data,
                std::string_view backupPath) {
  const Dos::HostPath target = dos.ToHost(dosPath);
  if (target.error != dos_error::kNone) return target.error;
  // The directories of the file and of its backup are both checked before ReplaceHostFile writes
  // anything.
  if (const int code = EntryError(target.path)) return code;
  std::string backup;
  if (!backupPath.empty()) {
    const Dos::HostPath found = dos.ToHost(backupPath);
    if (found.error != dos_error::kNone) return found.error;
    if (const int code = EntryError(found.path)) return code;
    backup = found.path;
  }
  return ReplaceErrorCode(ReplaceHostFile(target.path, data, backup));
}

// Makes the checks that ReplaceFile makes on the file itself, without writing, so that a refusal
// can be known beforehand. The answer holds only for this moment.
int ReplaceableFile(const Dos& dos, std::string_view dosPath) {
  const Dos::HostPath target = dos.ToHost(dosPath);
  if (target.error != dos_error::kNone) return target.error;
  if (const int code = EntryError(target.path)) return code;
  return ReplaceErrorCode(ReplaceableHostFile(target.path));
}

// A path that cannot be resolved or a missing file gives a default stamp rather than an error.
// Links are followed, so the stamp matches that of the same file opened as a DosFile.
FileStamp StampOf(const Dos& dos, std::string_view dosPath) {
  const Dos::HostPath target = dos.ToHost(dosPath);
  struct stat st {};
  if (target.error != dos_error::kNone || ::stat(target.path.c_str(), &st) != 0) return {};
  return StampOfStat(st);
}

}  // namespace pc
