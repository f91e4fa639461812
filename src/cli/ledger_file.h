#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/cli_run.h"
#include "cli/command.h"
#include "engine/tracker/tracker_date.h"
#include "engine/tracker/tracker_image.h"

// The ledger files the ledger subcommands read.
namespace cli {

// What reading a file gives: 0 or the DOS error code that refused it, and
// the bytes read.
struct FileBytes {
  int error = 0;
  std::vector<std::uint8_t> bytes;
};
// Reads at most limit bytes from the start of the file a path names. The
// program reads host files; tests give files of their own.
using FileReader = std::function<FileBytes(const std::string& path, std::size_t limit)>;
// A reader that finds no file.
FileReader NoFiles();

// The most of a CSV file (of cash flows, of payments) a command takes; it
// reads one byte more, to tell a larger file.
inline constexpr std::size_t kMostCsvBytes = 1 << 20;

// Puts a whole new content in place of the file a path names, or creates it,
// as QUIDQT saves a ledger: whole or not at all, the file that was there
// first kept at backupPath (none when empty). Answers 0 when the file is in
// place, otherwise the DOS error code of what failed. The program writes host
// files; tests keep files of their own.
using FileWriter = std::function<int(const std::string& path, std::span<const std::uint8_t> bytes,
                                     const std::string& backupPath)>;
// A writer that writes nothing: every write is access denied.
FileWriter NoWrites();

// A ledger file as QUIDQT's open reads it.
struct LedgerFile {
  std::string path;  // as given
  std::size_t size = 0;
  tracker::ParsedLedger parsed;
  std::vector<std::uint8_t> bytes;  // the file's, as read

  const tracker::Ledger& Ledger() const { return parsed.ledger; }
  // The dates as stored: the date opened, and that of line k (0-based).
  tracker::DateParts DateOpened() const;
  tracker::DateParts LineDate(std::size_t k) const;
};

// The ledger a path names, with the checks and messages of QUIDQT's open: a
// file that cannot be read (by its DOS error), one larger than 32,768 bytes
// (never read past its 32,769th) and one without the signature and an
// opening line are bad files: exit code 1, the path and the message on one
// line of standard error.
std::variant<LedgerFile, CliRun> ReadLedgerFile(const FileReader& read, const std::string& path);

// When the file counts more lines than it holds (or than a ledger holds), a
// line for standard error that says how many are read, more told at its end;
// otherwise empty.
std::string LineCountNote(const LedgerFile& file, std::string_view more = {});

// The FILE argument of a ledger subcommand.
void AddLedgerPath(Command& command, std::string& path);

}  // namespace cli
