#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

// The status byte of a parallel printer, as the BIOS printer service reads it.
namespace lpt_status {
inline constexpr std::uint8_t kTimeOut = 0x01;
inline constexpr std::uint8_t kIoError = 0x08;
inline constexpr std::uint8_t kSelected = 0x10;
inline constexpr std::uint8_t kPaperOut = 0x20;
inline constexpr std::uint8_t kAcknowledge = 0x40;
inline constexpr std::uint8_t kNotBusy = 0x80;

// What a destination reports: 144 while it takes bytes; off line when it is
// not there or has gone; busy while it takes no bytes now; 56 out of paper
// when there is no room left; 200 not ready when it may not be written; a
// fault for any other failure.
inline constexpr std::uint8_t kReady = kNotBusy | kSelected;
inline constexpr std::uint8_t kOffLine = kIoError;
inline constexpr std::uint8_t kBusy = kSelected;
inline constexpr std::uint8_t kOutOfPaper = kPaperOut | kSelected | kIoError;
inline constexpr std::uint8_t kNotReady = kNotBusy | kAcknowledge | kIoError;
inline constexpr std::uint8_t kFault = kNotBusy | kSelected | kIoError;
}  // namespace lpt_status

// Where the bytes sent to LPT1 go: a host file, a command's input, a test's
// script.
class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;
  // kReady while the destination can be written, a fault's byte otherwise.
  virtual std::uint8_t Status() = 0;
  // Sends the bytes as they are. kReady when all of them reached the
  // destination, else the byte of the fault that stopped them.
  virtual std::uint8_t Print(std::string_view bytes) = 0;
  // A printed job is over (a command gets the end of its input); the next
  // job starts with the next status test or print.
  virtual void EndJob() {}
};

// The BIOS equipment list's bits 14-15 count the parallel printers: a word
// below one printer's has none.
inline constexpr std::uint16_t kOnePrinterFitted = 1u << 14;

// LPT1 as the PC sees it: the printer count of the equipment list, the
// status byte of printer 0 and raw output. Without a device the PC has no
// parallel port.
class Printer {
 public:
  explicit Printer(std::shared_ptr<PrinterDevice> device) : device_(std::move(device)) {}

  // The BIOS equipment list; bits 14-15 count the parallel printers, the
  // only bits kept.
  std::uint16_t EquipmentWord() const { return device_ ? kOnePrinterFitted : 0; }
  std::uint8_t Status() { return device_ ? device_->Status() : lpt_status::kOffLine; }
  std::uint8_t Print(std::string_view bytes) {
    return device_ ? device_->Print(bytes) : lpt_status::kOffLine;
  }
  void EndJob() {
    if (device_) device_->EndJob();
  }

 private:
  std::shared_ptr<PrinterDevice> device_;
};

// Where LPT1 goes on the host, from QUIDQT_LPT1: a file (lines appended),
// "|command" (the command's input), "none" (no parallel port). Unset or
// empty: the default file; none when there is no default file either.
struct LptSetting {
  enum class Kind { None, File, Command };
  Kind kind = Kind::None;
  std::string target;  // the file's absolute host path, or the command
  friend bool operator==(const LptSetting&, const LptSetting&) = default;
};

// A relative file name is taken from currentDir.
LptSetting ParseLptSetting(std::optional<std::string_view> value, std::string_view defaultFile,
                           std::string_view currentDir);

// The host's destination for the setting; none for Kind::None. A command is
// run by /bin/sh -c in a session of its own, its output thrown away, and
// reaped as soon as it ends.
std::shared_ptr<PrinterDevice> HostPrinter(const LptSetting& setting);

}  // namespace pc
