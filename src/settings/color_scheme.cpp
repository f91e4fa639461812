/*
 * Keeps the colour scheme in a text file of decimal numbers and supplies the defaults. Entry maps
 * a position in the file to a member, and the defaults, the writer and the parser all go through
 * it, so they share one order. Loading sets the defaults first and lays the parsed fields over
 * them; saving writes the whole text anew and returns the DOS error code.
 */
#include "settings/color_scheme.h"

#include <cctype>
#include <charconv>
#include <string_view>
#include <vector>

#include "pc/pc.h"

namespace settings {
namespace {

// Ends each field, the last one included; ParseColorFile stores a value only on meeting it, so a
// final field without it is dropped.
constexpr char kSeparator = 24;
// Further characters of a field are ignored: "12345" is read as 1234, which is stored as its low
// byte, 210.
constexpr std::size_t kFieldLimit = 4;
constexpr std::size_t kReadBlock = 1024;

using Member = std::uint8_t ColorScheme::*;
// The order is the file format: moving a member gives existing files' numbers to other colours,
// and kDefaults must be moved in step. Position 3, for example, is MenuSelectText with default 12.
constexpr std::array<Member, ColorScheme::kEntries> kFileOrder = {
    &ColorScheme::MenuBack,     &ColorScheme::MenuSelectBack, &ColorScheme::MenuSelectText,
    &ColorScheme::MenuHotLetter, &ColorScheme::MenuText,      &ColorScheme::HelpBack,
    &ColorScheme::HelpKeysText, &ColorScheme::HelpKeysBack,   &ColorScheme::HelpText,
    &ColorScheme::MainMenuBack, &ColorScheme::MainMenuText,   &ColorScheme::DesktopBack,
    &ColorScheme::WorkBack,     &ColorScheme::FooterText,     &ColorScheme::FooterBack,
    &ColorScheme::PromptText,   &ColorScheme::QuestionText,   &ColorScheme::TableOddText,
    &ColorScheme::TableEvenText, &ColorScheme::TitleText,
};

constexpr std::array<std::uint8_t, ColorScheme::kEntries> kDefaults = {
    7, 0, 12, 15, 4, 0, 4, 0, 14, 7, 4, 0, 0, 4, 0, 7, 3, 10, 2, 10,
};

// A signed decimal integer, leading blanks skipped; anything else gives 0.
int FieldValue(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  // One sign at most: from_chars takes only the minus.
  if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the field: "12a" stops at the letter and gives 0, not 12. "+-5" also
  // gives 0, as its plus was left in place.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return 0;
  return value;
}

}  // namespace

// Positions count from 1 to kEntries; the index is not checked, so callers keep within that range.
std::uint8_t& ColorScheme::Entry(int position) { return this->*kFileOrder[position - 1]; }
std::uint8_t ColorScheme::Entry(int position) const { return this->*kFileOrder[position - 1]; }

void SetDefaultColors(ColorScheme& scheme) {
  for (int position = 1; position <= ColorScheme::kEntries; ++position) {
    scheme.Entry(position) = kDefaults[position - 1];
  }
}

ColorScheme DefaultColors() {
  ColorScheme scheme;
  SetDefaultColors(scheme);
  return scheme;
}

std::string ColorFileText(const ColorScheme& scheme) {
  std::string text;
  for (int position = 1; position <= ColorScheme::kEntries; ++position) {
    text += std::to_string(scheme.Entry(position));
    text += kSeparator;
  }
  return text;
}

void ParseColorFile(std::string_view bytes, ColorScheme& scheme) {
  std::string field;
  int position = 1;
  for (const char byte : bytes) {
    if (byte != kSeparator) {
      if (field.size() < kFieldLimit) field += byte;
      continue;
    }
    if (position <= ColorScheme::kEntries) {
      // An empty field stores 0 rather than keeping the old colour, and -1 becomes 255. Fields
      // past kEntries are skipped.
      scheme.Entry(position) = static_cast<std::uint8_t>(FieldValue(field) & 0xFF);
      ++position;
    }
    field.clear();
  }
}

std::string ColorFilePath(const pc::Pc& pc, bool capitals) {
  std::string directory = pc.dos.ProgramPath();
  directory.erase(directory.find_last_of('\\') + 1);  // npos + 1: nothing is left
  if (capitals) {
    // The cast keeps characters above 127 from reaching toupper as negative values, for which it
    // is undefined. Only the directory is changed; the file name is in capitals anyway.
    for (char& c : directory) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return directory + "QUIDQT.CFG";
}

void LoadColorScheme(pc::Pc& pc, ColorScheme& scheme) {
  pc.crt.ClrScr();
  const std::string path = ColorFilePath(pc, true);
  pc.crt.WriteLn("Checking for " + path);
  pc::DosFile file;
  const int code = file.Open(pc.dos, path, pc::DosFile::Mode::ReadWrite);
  pc.crt.WriteLn("IOResult:  " + std::to_string(code));
  // Any open error leads here, not just a missing file, and the program goes on with the defaults.
  if (code != pc::dos_error::kNone) {
    pc.crt.WriteLn("Configuration file not found.");
    pc.crt.WriteLn("Setting default colors...");
    SetDefaultColors(scheme);
    return;
  }
  pc.crt.WriteLn("Reading " + path);
  // Entries the file has no field for keep their defaults.
  SetDefaultColors(scheme);
  // The whole file is parsed, however long, not only a first block.
  std::string bytes;
  std::vector<std::uint8_t> block(kReadBlock);
  for (;;) {
    std::size_t got = 0;
    // A read error ends the loop just as the end of the file does; the fields complete by then are
    // still used.
    if (file.Read(block, got) != pc::dos_error::kNone || got == 0) break;
    bytes.append(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(got));
  }
  file.Close();
  ParseColorFile(bytes, scheme);
}

int SaveColorScheme(pc::Pc& pc, const ColorScheme& scheme) {
  const std::string path = ColorFilePath(pc, false);
  pc.crt.WriteLn("Writing file " + path);
  const std::string text = ColorFileText(scheme);
  pc::DosFile file;
  int code = file.Create(pc.dos, path);
  if (code == pc::dos_error::kNone) {
    code = file.Write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    // Closed even after a failed write, but the write's error is the one kept; a close error
    // counts only when the write succeeded.
    const int closed = file.Close();
    if (code == pc::dos_error::kNone) code = closed;
  }
  if (code != pc::dos_error::kNone) {
    pc.crt.Write("Colors not saved: DOS error " + std::to_string(code) + ".");
  }
  return code;
}

}  // namespace settings
