/*
 * Loads ledger files through a reader handed in and words the refusals, so a command gets either a
 * parsed ledger with its raw bytes or a finished CliRun to return. NoFiles and NoWrites stand in
 * where no disk access is wanted, answering with ordinary DOS errors that callers handle like real
 * ones.
 */
#include "cli/ledger_file.h"

#include "engine/tracker/file_errors.h"
#include "pc/keys/dos_error.h"

namespace cli {

FileReader NoFiles() {
  return [](const std::string&, std::size_t) {
    return FileBytes{.error = pc::dos_error::kFileNotFound};
  };
}

FileWriter NoWrites() {
  return [](const std::string&, std::span<const std::uint8_t>, const std::string&) {
    return pc::dos_error::kAccessDenied;
  };
}

tracker::DateParts LedgerFile::DateOpened() const {
  return tracker::UnpackDate(parsed.packedDateOpened);
}

tracker::DateParts LedgerFile::LineDate(std::size_t k) const {
  // An index past the stored dates throws std::out_of_range.
  return tracker::UnpackDate(parsed.packedLineDates.at(k));
}

std::variant<LedgerFile, CliRun> ReadLedgerFile(const FileReader& read, const std::string& path) {
  const auto refused = [&path](std::string_view text) {
    return BadValue(Echoed(path) + ": " + std::string(text));
  };
  FileBytes file = read(path, tracker::kImageSize + 1);
  if (file.error != pc::dos_error::kNone) return refused(tracker::OpenErrorText(file.error));
  if (file.bytes.size() > tracker::kImageSize) return refused(tracker::kTooLargeText);
  // Tested before ParseLedger, which is given only bytes that hold a ledger.
  if (!tracker::HoldsLedger(file.bytes)) return refused(tracker::kNotLedgerText);
  // Initializers run in the order written, so size and parsed are taken before bytes is moved
  // away; bytes must stay last.
  return LedgerFile{.path = path,
                    .size = file.bytes.size(),
                    .parsed = tracker::ParseLedger(file.bytes),
                    .bytes = std::move(file.bytes)};
}

std::string LineCountNote(const LedgerFile& file, std::string_view more) {
  const std::size_t read = file.Ledger().lines.size();
  if (file.parsed.storedLineCount == read) return "";
  return "quidqt-cli: " + file.path + ": the file counts " +
         std::to_string(file.parsed.storedLineCount) + " lines, of which " + std::to_string(read) +
         " are read" + std::string(more) + "\n";
}

void AddLedgerPath(Command& command, std::string& path) {
  command.AddOption("FILE", path, "a ledger file of QUIDQT's loan tracker").Required().TypeName("");
}

}  // namespace cli
