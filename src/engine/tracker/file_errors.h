#pragma once
#include <string>
#include <string_view>

namespace tracker {

// The messages of a ledger file's open, create and save, the same wherever
// a ledger is read or written.

// A failed open or create, by DOS error code.
std::string_view OpenErrorText(int code);
std::string_view CreateErrorText(int code);
// A failed save said whole, by DOS error code: "ERROR:  Not saved, disk
// full.", then that the file on disk is kept.
std::string SaveErrorText(int code);
inline constexpr std::string_view kSaveKeptText = "The ledger file on disk is as it was.";

// The refusals of a file that opens: larger than the image, or no ledger.
inline constexpr std::string_view kTooLargeText = "File size exceeds 32K!  Cannot open!";
inline constexpr std::string_view kNotLedgerText = "File not QUIDQUOTIENT data file!";
// The refusal of a ".BAK" path, its two rows.
inline constexpr std::string_view kBackupRefusal = "Will not open Backup (*.BAK) file!";
inline constexpr std::string_view kBackupRename = "Please rename extention (i.e. *.DAT,*.TXT).";

}  // namespace tracker
