#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pc {

// A path with its links followed as the kernel's rule for protected links
// follows them: a link is followed when the one who follows it owns it, when
// the directory that holds it is not both sticky and writable by all, or when
// that directory's owner owns the link too. A part that does not exist, and
// what comes after it, stays as named. error is 0, EACCES for a link that is
// not followed, ELOOP past 40 links.
struct FollowedPath {
  std::string path;
  int error = 0;
};
FollowedPath FollowLinks(const std::string& path);

// The directory that holds path: "." for a bare name.
std::string ParentOf(const std::string& path);

// The path with its directory's links followed as FollowLinks follows them,
// and its own name as it stands, never a link followed (a backup, a file
// created under a link's name replaces the link).
FollowedPath FollowDirectoryLinks(const std::string& path);

// Puts a whole new content in place of a host file, or creates it. The bytes
// go to a new hidden file beside it, which takes the old one's place only
// once it is whole and on the disk: a write that fails part-way (a full disk,
// the file-size limit) leaves the old file as it was and nothing beside it.
// The path's links are followed as FollowLinks follows them, and a file
// reached through a link is replaced where it lies and the link kept; an
// existing file keeps its permissions. With a backup path, the file that was
// there (if any) is copied to it first, in the same way, replacing a file of
// that name; the backup is never written through a link (a link of its name
// is replaced), and a backup path naming the file itself is ignored. A
// read-only file (no write bit for its owner, for root too) is refused with
// EACCES, a directory with EISDIR, any other file that is not a plain file
// with EPERM. The hidden files are locked for as long as they are in use; the
// ones that a process ended part-way left beside the file or its backup are
// removed first. Answers 0 when the file is in place, otherwise the errno of
// what failed (ENOENT: the directory is missing). When it fails, the file is
// as it was (a failure of the very last step leaves the backup made).
int ReplaceHostFile(const std::string& path, std::span<const std::uint8_t> data,
                    const std::string& backupPath = {});
// The DOS error code of a ReplaceHostFile that failed with that errno, as a
// save reports it: the new file is missing only when its directory is (path
// not found); a directory or a device in the file's place is access denied.
int ReplaceErrorCode(int error);

// Whether ReplaceHostFile could put a file in place of path now: 0, or the
// errno it would refuse it with before writing anything.
int ReplaceableHostFile(const std::string& path);

// A write past the file-size limit (ulimit -f) fails with EFBIG, as one to a
// full disk fails, instead of ending the process by SIGXFSZ. For a program
// with no terminal of its own (the terminal's signal handling does the same).
void FailWritesPastFileSizeLimit();

// The first bytes of a host file, at most limit of them: a larger file is
// never read further (read limit + 1 to tell that it is larger). error is 0,
// or the errno that refused it: EISDIR for a directory, ENOTDIR for a missing
// file whose directory is missing too (DOS's "path not found").
struct HostFileRead {
  int error = 0;
  std::vector<std::uint8_t> bytes;
};
HostFileRead ReadHostFile(const std::string& path, std::size_t limit);

}  // namespace pc
