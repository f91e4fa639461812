#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli_app.h"
#include "cli/text_chart.h"
#include "pc/host_file/host_file.h"
#include "pc/keys/dos_error.h"

namespace {

// The first bytes of a host file for the ledger subcommands, with the DOS
// error code of a failure as QUIDQT's open would have it.
cli::FileBytes ReadFile(const std::string& path, std::size_t limit) {
  pc::HostFileRead read = pc::ReadHostFile(path, limit);
  return {.error = pc::DosErrorFromErrno(read.error), .bytes = std::move(read.bytes)};
}

// Saves a ledger file as QUIDQT saves one.
int WriteFile(const std::string& path, std::span<const std::uint8_t> bytes,
              const std::string& backupPath) {
  return pc::ReplaceErrorCode(pc::ReplaceHostFile(path, bytes, backupPath));
}

// Whether the locale's characters are UTF-8, by the variables that name it
// in their order of precedence.
bool Utf8Locale() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return cli::NamesUtf8(value);
  }
  return false;
}

// Writes a text to a stream; false when it could not be written whole.
bool WriteAll(std::FILE* stream, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

}  // namespace

int main(int argc, char** argv) {
  pc::FailWritesPastFileSizeLimit();  // --output past ulimit -f: a failed write, told
  const cli::CliRun run =
      cli::RunCli(std::vector<std::string>(argv + 1, argv + argc),
                  cli::CliHost{.read = ReadFile, .write = WriteFile, .utf8 = Utf8Locale()});
  WriteAll(stderr, run.err);
  if (run.outputPath) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(run.out.data()),
                                              run.out.size());
    if (const int error = pc::ReplaceHostFile(*run.outputPath, bytes); error != 0) {
      std::fprintf(stderr, "quidqt-cli: %s: %s\n", cli::Echoed(*run.outputPath).c_str(),
                   std::strerror(error));
      return cli::kBadValue;
    }
    return run.exitCode;
  }
  if (!WriteAll(stdout, run.out) || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "quidqt-cli: standard output: %s\n", std::strerror(errno));
    return cli::kBadValue;
  }
  return run.exitCode;
}
