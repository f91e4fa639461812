/*
 * Names the DOS error codes and folds host errno values into them, many to one, so that file code
 * can answer in DOS terms. ENOENT becomes file not found here; a caller that wants path not found
 * for a missing directory has to look at the path itself.
 */
#pragma once
#include <cerrno>

namespace pc {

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
inline constexpr int kNotSameDevice = 17;
inline constexpr int kNoMoreFiles = 18;
inline constexpr int kDriveNotReady = 21;
inline constexpr int kGeneralFailure = 31;
inline constexpr int kDiskFull = 101;
}  // namespace dos_error

// The DOS error code of a host errno.
inline int DosErrorFromErrno(int err) {
  switch (err) {
    case 0:
      return dos_error::kNone;
    case ENOENT:
      return dos_error::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return dos_error::kPathNotFound;
    case EMFILE:
    case ENFILE:
      return dos_error::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return dos_error::kAccessDenied;
    case EBADF:
      return dos_error::kInvalidHandle;
    case ENOMEM:
      return dos_error::kNotEnoughMemory;
    // A quota or a file-size limit stops a write as a full disk does, so all three read alike.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return dos_error::kDiskFull;
    default:
      return dos_error::kGeneralFailure;
  }
}

}  // namespace pc
