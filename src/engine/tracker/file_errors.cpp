/*
 * Maps DOS error codes to the messages shown for a failed open, create or save. Two small tables
 * hold the texts, and one lookup with a fallback serves both, so a code without an entry still
 * gets a message.
 */
#include "engine/tracker/file_errors.h"

#include <algorithm>
#include <span>

#include "pc/keys/dos_error.h"

namespace tracker {
namespace {

struct CodeText {
  int code;
  std::string_view text;
};

constexpr CodeText kOpenErrors[] = {
    {pc::dos_error::kFileNotFound, "ERROR:  File not found."},
    {pc::dos_error::kPathNotFound, "ERROR:  Path not found."},
    {pc::dos_error::kTooManyOpenFiles, "ERROR:  Too many open files."},
    {pc::dos_error::kAccessDenied, "ERROR:  File access denied."},
};
constexpr std::string_view kUnknownError = "ERROR:  Unknown file access error.";

constexpr CodeText kSaveReasons[] = {
    {pc::dos_error::kPathNotFound, "path not found"},
    {pc::dos_error::kTooManyOpenFiles, "too many open files"},
    {pc::dos_error::kAccessDenied, "access denied"},
    {pc::dos_error::kDriveNotReady, "drive not ready"},
    {pc::dos_error::kDiskFull, "disk full"},
};

// The views returned point to string literals or to the fallback passed in, so nothing is copied.
std::string_view TextFor(std::span<const CodeText> table, int code, std::string_view otherwise) {
  const auto it = std::find_if(table.begin(), table.end(),
                               [&](const CodeText& row) { return row.code == code; });
  return it == table.end() ? otherwise : it->text;
}

}  // namespace

std::string_view OpenErrorText(int code) { return TextFor(kOpenErrors, code, kUnknownError); }

std::string_view CreateErrorText(int code) {
  // File not found is not told apart from the others on create.
  if (code == pc::dos_error::kFileNotFound) return kUnknownError;
  // The other codes read the same for create as for open.
  return OpenErrorText(code);
}

// A code outside kSaveReasons, file not found among them, gives "ERROR:  Not saved, file error."
std::string SaveErrorText(int code) {
  // What the save ran into ("disk full").
  return "ERROR:  Not saved, " + std::string(TextFor(kSaveReasons, code, "file error")) + ".";
}

}  // namespace tracker
