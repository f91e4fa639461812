#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "pc/dos_api.h"

namespace pc {

// Puts a whole new content in place of the file a DOS path names, or creates
// it. The bytes go to a new file beside it, which takes the old one's place
// only once it is whole and on the disk: a write that fails part-way (a full
// disk) leaves the old file as it was and nothing beside it. A file reached
// through a link is replaced where it lies and the link kept; an existing
// file keeps its permissions. Refused as a create is: a read-only file or one
// that is not a plain file gives 5, a missing directory 3. Answers a DOS
// error code, 0 when the file is in place.
int ReplaceFile(const Dos& dos, std::string_view dos_path, std::span<const std::uint8_t> data);

}  // namespace pc
