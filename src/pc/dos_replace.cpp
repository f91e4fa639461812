#include "pc/dos_replace.h"

#include <cerrno>

#include "pc/host_file.h"

namespace pc {

int ReplaceFile(const Dos& dos, std::string_view dos_path, std::span<const std::uint8_t> data) {
  const Dos::HostPath target = dos.ToHost(dos_path);
  if (target.error != dos_error::kNone) return target.error;
  const int error = ReplaceHostFile(target.path, data);
  // The new file is missing only when its directory is.
  return error == ENOENT ? dos_error::kPathNotFound : DosErrorFromErrno(error);
}

}  // namespace pc
