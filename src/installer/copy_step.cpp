// Step 8 of INSTALL: the manifest's files copied to the destination.
#include <string>
#include <string_view>

#include "installer/install_manifest.h"
#include "installer/install_steps.h"
#include "installer/install_texts.h"
#include "pc/machine/exec.h"
#include "pc/machine/pc.h"

namespace install {
namespace {

constexpr std::size_t kCopyBlock = 2048;

// The last component of a host path: the file's own name.
std::string FileName(std::string_view hostPath) {
  const std::size_t slash = hostPath.find_last_of('/');
  return std::string(slash == std::string_view::npos ? hostPath : hostPath.substr(slash + 1));
}

// The file a manifest name leads to in the source directory: its name
// there (the host file's own), or the DOS error of why there is none.
struct SourceFile {
  int error;
  std::string name;
};
SourceFile FindSourceFile(const pc::Dos& dos, const std::string& sourceDir, std::string_view name) {
  const pc::Dos::HostPath found = pc::FindProgram(dos, sourceDir + std::string(name));
  return {found.error, found.error == pc::dos_error::kNone ? FileName(found.path) : ""};
}

// The copy's report of a failure; the copy goes on with the next file.
bool Report(pc::Crt& crt, int code, std::string_view name) {
  crt.WriteLn(CopyErrorMessage(code, name));
  return false;
}

// One manifest entry from the source directory to the destination. The
// screen names it by its DOS name; on the host it is the file that name
// leads to, and the copy keeps that file's name and its execute permission.
bool CopyFile(pc::Pc& pc, const std::string& sourceDir, const std::string& destinationDir,
              std::string_view name) {
  pc::Crt& crt = pc.crt;
  pc::Dos& dos = pc.dos;
  const std::string sourceName = sourceDir + std::string(name);
  const std::string destinationName = destinationDir + "\\" + std::string(name);
  const SourceFile found = FindSourceFile(dos, sourceDir, name);
  if (found.error != pc::dos_error::kNone) return Report(crt, found.error, sourceName);
  const std::string& file = found.name;
  const std::string destinationPath = destinationDir + "\\" + file;

  pc::DosFile source;
  if (const int code = source.Open(dos, sourceDir + file, pc::DosFile::Mode::Read)) {
    return Report(crt, code, sourceName);
  }
  // A destination that is the source file itself is in place already; a
  // create would empty it.
  pc::DosFile existing;
  if (existing.Open(dos, destinationPath, pc::DosFile::Mode::Read) == pc::dos_error::kNone &&
      existing.SameFile(source)) {
    crt.WriteLn(" Copying " + sourceName + " to " + destinationName);
    return true;
  }
  static_cast<void>(existing.Close());  // only read
  pc::DosFile destination;
  if (const int code = destination.Create(dos, destinationPath)) {
    return Report(crt, code, destinationName);
  }
  destination.TakeExecuteBits(source);
  crt.WriteLn(" Copying " + sourceName + " to " + destinationName);
  const pc::CopyResult copied = pc::CopyBlocks(source, destination, kCopyBlock);
  if (copied.error != pc::dos_error::kNone) {
    return Report(crt, copied.error,
                  copied.side == pc::CopySide::Source ? sourceName : destinationName);
  }
  if (const int code = source.Close()) return Report(crt, code, sourceName);
  if (const int code = destination.Close()) return Report(crt, code, destinationName);
  return true;
}

}  // namespace

std::uint64_t ManifestBytes(const pc::Dos& dos, const std::string& sourceDir) {
  std::uint64_t total = 0;
  for (const std::string_view name : kInstallManifest) {
    const SourceFile file = FindSourceFile(dos, sourceDir, name);
    pc::DirSearch search;
    if (file.error == pc::dos_error::kNone &&
        dos.FindFirst(sourceDir + file.name, pc::dos_attr::kAnyFile, search) ==
            pc::dos_error::kNone) {
      total += search.found.size;
    }
  }
  return total;
}

bool CopyManifest(pc::Pc& pc, const std::string& sourceDir, const std::string& destination) {
  pc::Crt& crt = pc.crt;
  ClearWindow(crt, 11, 6, 69, 16, kBlack);
  ClearWindow(crt, 12, 6, 68, 17, kFrame);
  ClearWindow(crt, 14, 7, 66, 16, kBlack);
  crt.Window(15, 8, 65, 15);
  crt.TextColor(kCyan);
  bool copied = true;
  for (const std::string_view name : kInstallManifest) {
    if (!CopyFile(pc, sourceDir, destination, name)) copied = false;
  }
  return copied;
}

}  // namespace install
