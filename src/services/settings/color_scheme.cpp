#include "services/settings/color_scheme.h"

#include <cctype>
#include <string_view>
#include <vector>

#include "pc/machine/dos_api.h"
#include "pc/machine/pc.h"
#include "pc/machine/program_dir.h"

namespace settings {
namespace {

// The load reads no more than this of the file. Only the first twenty fields
// matter, and a file the program writes is at most 80 bytes; a longer file
// (a hand-edited one with long fields) is read as far as this bound and the
// rest ignored, so that a huge file costs neither time nor memory.
constexpr std::size_t kReadLimit = 65536;

constexpr std::string_view kFileName = "QUIDQT.CFG";

// QUIDQT.CFG's path as the screen shows it, in the settings directory found.
std::string ShownPath(const pc::Pc& pc, const pc::SettingsDir& settings, bool capitals) {
  std::string directory;
  if (settings.usersOwn) {
    directory = pc.dos.ToDos(settings.dir.hostPath);
    if (!directory.empty() && !directory.ends_with('\\')) directory += '\\';
  } else {
    directory = pc.dos.ProgramPath();
    directory.erase(directory.find_last_of('\\') + 1);
  }
  if (directory.empty()) {
    // No drive holds the directory: its host path, as it is.
    const std::string& host = settings.dir.hostPath;
    directory = host == "/" ? "/" : host + "/";
  } else if (capitals) {
    for (char& c : directory) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return directory + std::string(kFileName);
}

// Where QUIDQT.CFG is opened: beside the real executable, whatever the drive
// map says, or in the user's configuration directory where that cannot be
// written (pc::FindSettingsDir); before DOS 3.0, in the current directory.
// With its path as the screen shows it.
struct ColorFile {
  pc::Dos dos;
  std::string dosPath;
  std::string shownPath;
};

ColorFile FindColorFile(const pc::Pc& pc, bool capitals) {
  if (auto settings = pc::FindSettingsDir(pc.dos)) {
    std::string shown = ShownPath(pc, *settings, capitals);
    return {std::move(settings->dir.dos), "C:\\" + std::string(kFileName), std::move(shown)};
  }
  return {pc.dos, std::string(kFileName), std::string(kFileName)};
}

}  // namespace

void LoadColorScheme(pc::Pc& pc, ColorScheme& scheme) {
  pc.crt.ClrScr();
  const ColorFile home = FindColorFile(pc, true);
  pc.crt.WriteLn("Checking for " + home.shownPath);
  pc::DosFile file;
  const int code = file.Open(home.dos, home.dosPath, pc::DosFile::Mode::ReadWrite);
  pc.crt.WriteLn("IOResult:  " + std::to_string(code));
  if (code != pc::dos_error::kNone) {
    pc.crt.WriteLn("Configuration file not found.");
    pc.crt.WriteLn("Setting default colors...");
    SetDefaultColors(scheme);
    return;
  }
  pc.crt.WriteLn("Reading " + home.shownPath);
  // Entries the file has no field for keep their defaults.
  SetDefaultColors(scheme);
  std::vector<std::uint8_t> block(kReadLimit);
  std::size_t got = 0;
  static_cast<void>(file.Read(block, got));  // a read that fails keeps what came before it
  static_cast<void>(file.Close());           // read whole: nothing to lose
  ParseColorFile({reinterpret_cast<const char*>(block.data()), got}, scheme);
}

int SaveColorScheme(pc::Pc& pc, const ColorScheme& scheme) {
  const ColorFile home = FindColorFile(pc, false);
  pc.crt.WriteLn("Writing file " + home.shownPath);
  const std::string text = ColorFileText(scheme);
  const int code = pc::ReplaceFile(
      home.dos, home.dosPath, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  if (code != pc::dos_error::kNone) {
    pc.crt.Write("Colors not saved: DOS error " + std::to_string(code) + ".");
  }
  return code;
}

}  // namespace settings
