#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pc/keys/dos_error.h"

namespace pc {

class PrinterDevice;

// Directory entry attributes. On the host a name starting with a full stop is
// hidden, a plain file is archive (read-only without the owner's write bit),
// and anything that is neither a plain file nor a directory is system.
namespace dos_attr {
inline constexpr std::uint8_t kReadOnly = 0x01;
inline constexpr std::uint8_t kHidden = 0x02;
inline constexpr std::uint8_t kSystem = 0x04;
inline constexpr std::uint8_t kVolumeId = 0x08;
inline constexpr std::uint8_t kDirectory = 0x10;
inline constexpr std::uint8_t kArchive = 0x20;
inline constexpr std::uint8_t kAnyFile = 0x3F;
}  // namespace dos_attr

struct DosVersion {
  std::uint8_t major = 5;
  std::uint8_t minor = 0;
};

// What the machine is built from: the host environment for a real run, a
// test's own choices headless.
struct PcConfig {
  DosVersion version;
  std::string programHostPath;                     // the running executable
  std::map<char, std::string> drives{{'C', "/"}};  // letter -> host directory
  std::string currentHostDir = "/";
  std::map<std::string, std::string> environment;
  std::shared_ptr<PrinterDevice> printer;  // LPT1's destination; none: no parallel port
};

// Parses QUIDQT_DRIVES: "C=/;D=/home/ann" (letters in either case). Entries
// that do not parse are skipped; no valid entry gives the fallback.
std::map<char, std::string> ParseDriveMap(std::string_view text,
                                          std::map<char, std::string> fallback = {{'C', "/"}});
// The drives when QUIDQT_DRIVES names none: C: the home directory and D: the
// root, so that A: and B: are the empty removable drives of a PC; C: the
// root alone when there is no home directory.
std::map<char, std::string> DefaultDriveMap(std::string_view home);

// One entry found by a directory search.
struct SearchRec {
  std::string name;
  std::uint8_t attr = 0;
  std::uint32_t size = 0;  // bytes; a larger file reads as the largest size
};

// The state of a directory search: what FindFirst found, handed out by FindNext.
struct DirSearch {
  SearchRec found;
  std::vector<SearchRec> pending;
  std::size_t next = 0;
};

// What a file is on the disk, to tell whether it has been written or
// replaced since: which file it is, its size and when it was last written.
// A missing file has the stamp of none.
struct FileStamp {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t writtenNs = 0;
  bool operator==(const FileStamp&) const = default;
};

// Which file a failed copy step concerns.
enum class CopySide { None, Source, Destination };
struct CopyResult {
  int error = dos_error::kNone;
  CopySide side = CopySide::None;
};

// The DOS services: version, the program's own path, drives and the current
// directory, and the mapping of DOS paths to host paths.
class Dos {
 public:
  explicit Dos(PcConfig config);

  DosVersion Version() const { return config_.version; }

  // The program's own full path in DOS form; empty before DOS 3.0.
  std::string ProgramPath() const;
  const std::string& ProgramHostPath() const { return config_.programHostPath; }  // unmapped

  std::optional<std::string> GetEnv(const std::string& name) const;

  char CurrentDrive() const { return currentDrive_; }
  // "C:\HOME\ANN" form, no trailing backslash except at the root.
  std::string CurrentDir() const;
  [[nodiscard]] int ChangeDir(std::string_view dosPath);
  [[nodiscard]] int ChangeDrive(char letter);
  // The run-time library's ChDir: changes the directory, and the drive the
  // path names becomes the current drive. An empty path is no directory.
  [[nodiscard]] int EnterDirectory(std::string_view dosPath);
  // Letters A: up to the highest mapped one; unmapped ones hold no medium.
  char LastDrive() const;
  bool DriveReady(char letter) const;
  // IOCTL 4408h for drive 1 (A:), 2 (B:) ...: whether its medium is
  // removable; invalid drive past the last one.
  [[nodiscard]] int RemovableMedia(int drive, bool& removable) const;
  // Free bytes on drive 0 (the current one), 1 (A:), 2 (B:) ...
  [[nodiscard]] int DiskFree(int drive, std::uint64_t& bytes) const;

  // Find-first/next: the entries the pattern ("*.*", "C:\LOANS\*.DAT", a
  // plain name; * and ? wild, letters without regard to case) names whose
  // hidden, system and directory attributes are all among attr; normal,
  // read-only and archive entries are always found. "." and ".." come with
  // every directory below a drive's root. No more files when none is left.
  [[nodiscard]] int FindFirst(std::string_view pattern, std::uint8_t attr, DirSearch& search) const;
  [[nodiscard]] int FindNext(DirSearch& search) const;

  // Files only; a read-only file is refused, as is a name that exists
  // already for a rename or a new directory.
  [[nodiscard]] int Erase(std::string_view dosPath) const;
  [[nodiscard]] int Rename(std::string_view from, std::string_view to) const;
  [[nodiscard]] int MakeDir(std::string_view dosPath) const;

  // The host path a DOS path names, with its components found without regard
  // to case when they do not exist as written. Error code when it has none.
  struct HostPath {
    std::string path;
    int error = dos_error::kNone;
    char drive = 0;  // the drive the DOS path names
  };
  HostPath ToHost(std::string_view dosPath) const;
  // The DOS form of a host path; empty when no drive holds it.
  std::string ToDos(std::string_view hostPath) const;

 private:
  PcConfig config_;
  char currentDrive_ = 'C';
  std::map<char, std::string> currentDirs_;  // per drive, DOS form without the drive
};

// A DOS file handle: opened, used and closed inside one operation; closed on
// destruction. Every call answers a DOS error code, 0 for success.
class DosFile {
 public:
  enum class Mode { Read = 0, Write = 1, ReadWrite = 2 };

  DosFile() = default;
  DosFile(const DosFile&) = delete;
  DosFile& operator=(const DosFile&) = delete;
  DosFile(DosFile&& other) noexcept;
  DosFile& operator=(DosFile&& other) noexcept;
  ~DosFile();

  [[nodiscard]] int Open(const Dos& dos, std::string_view dosPath, Mode mode);
  // Creates the file, or truncates it when it exists. Never through a link:
  // a link of that name is replaced by the new file. The directories on the
  // way are reached through links as FollowLinks follows them.
  [[nodiscard]] int Create(const Dos& dos, std::string_view dosPath);
  [[nodiscard]] int Read(std::span<std::uint8_t> buffer, std::size_t& bytesRead);
  [[nodiscard]] int Write(std::span<const std::uint8_t> data);
  [[nodiscard]] int Close();
  bool IsOpen() const { return fd_ >= 0; }
  // The open file's stamp; that of none when it is not open.
  FileStamp Stamp() const;
  // Whether both are open on one and the same host file.
  bool SameFile(const DosFile& other) const;
  // A program copied stays a program: the source's host execute permission,
  // for those who may read this file. Best effort, as on file systems without
  // permissions.
  void TakeExecuteBits(const DosFile& source);

 private:
  int fd_ = -1;
};

// The number of drives as DOS programs count them: the removable-media query
// for drive 1, 2, ... until DOS answers invalid drive.
int CountDrives(const Dos& dos);

// Copies what is left of source to destination in blocks until a read gives
// nothing; the caller closes both. A failure names the file it concerns.
[[nodiscard]] CopyResult CopyBlocks(DosFile& source, DosFile& destination,
                                    std::size_t blockSize = 2048);

// Puts data into the file without ever leaving a part-written file in its
// place: the data goes into a new file beside it, which takes its place only
// when whole. With a backup path, the file that was there (if any) becomes the
// backup first, replacing a file of that name; a backup path naming the file
// itself is ignored. When it fails the file is as it was (a failure of the
// very last step leaves the backup made).
// The path's links are followed, the backup's never (ReplaceHostFile).
[[nodiscard]] int ReplaceFile(const Dos& dos, std::string_view dosPath,
                              std::span<const std::uint8_t> data, std::string_view backupPath = {});

// Whether ReplaceFile could put a file in place of the path now: 0, or the
// DOS code it would fail with before writing anything.
[[nodiscard]] int ReplaceableFile(const Dos& dos, std::string_view dosPath);

// The stamp of the file a DOS path names as it is now (links followed).
FileStamp StampOf(const Dos& dos, std::string_view dosPath);

}  // namespace pc
