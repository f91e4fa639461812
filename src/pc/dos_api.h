#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pc {

class PrinterDevice;

// DOS error codes as the program sees them.
namespace dos_error {
inline constexpr int kNone = 0;
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kInvalidHandle = 6;
inline constexpr int kNotEnoughMemory = 8;
inline constexpr int kInvalidDrive = 15;
inline constexpr int kDriveNotReady = 21;
inline constexpr int kGeneralFailure = 31;
inline constexpr int kDiskFull = 101;
}  // namespace dos_error

int DosErrorFromErrno(int err);

struct DosVersion {
  std::uint8_t major = 5;
  std::uint8_t minor = 0;
};

// What the machine is built from: the host environment for a real run, a
// test's own choices headless.
struct PcConfig {
  DosVersion version;
  std::string program_host_path;                 // the running executable
  std::map<char, std::string> drives{{'C', "/"}};  // letter -> host directory
  std::string current_host_dir = "/";
  std::map<std::string, std::string> environment;
  std::shared_ptr<PrinterDevice> printer;  // LPT1's destination; none: no parallel port
};

// Parses QUIDQT_DRIVES: "C=/;D=/home/ann" (letters in either case). Entries
// that do not parse are skipped; no valid entry gives the default C=/.
std::map<char, std::string> ParseDriveMap(std::string_view text);

// The DOS services: version, the program's own path, drives and the current
// directory, and the mapping of DOS paths to host paths.
class Dos {
 public:
  explicit Dos(PcConfig config);

  DosVersion Version() const { return config_.version; }

  // The program's own full path in DOS form; empty before DOS 3.0.
  std::string ProgramPath() const;
  const std::string& ProgramHostPath() const { return config_.program_host_path; }  // unmapped

  std::optional<std::string> GetEnv(const std::string& name) const;

  char CurrentDrive() const { return current_drive_; }
  // "C:\HOME\ANN" form, no trailing backslash except at the root.
  std::string CurrentDir() const;
  int ChangeDir(std::string_view dos_path);
  int ChangeDrive(char letter);
  // Letters A: up to the highest mapped one; unmapped ones hold no medium.
  char LastDrive() const;
  bool DriveReady(char letter) const;

  // The host path a DOS path names, with its components found without regard
  // to case when they do not exist as written. Error code when it has none.
  struct HostPath {
    std::string path;
    int error = dos_error::kNone;
    char drive = 0;  // the drive the DOS path names
  };
  HostPath ToHost(std::string_view dos_path) const;
  // The DOS form of a host path; empty when no drive holds it.
  std::string ToDos(std::string_view host_path) const;

 private:
  PcConfig config_;
  char current_drive_ = 'C';
  std::map<char, std::string> current_dirs_;  // per drive, DOS form without the drive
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

  int Open(const Dos& dos, std::string_view dos_path, Mode mode);
  // Creates the file, or truncates it when it exists.
  int Create(const Dos& dos, std::string_view dos_path);
  int Read(std::span<std::uint8_t> buffer, std::size_t& bytes_read);
  int Write(std::span<const std::uint8_t> data);
  int Close();
  bool IsOpen() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace pc
