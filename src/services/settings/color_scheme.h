#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "pc/machine/pc_fwd.h"

namespace settings {

// The twenty PC colour numbers every screen of the program is drawn in,
// in the order in which they stand in QUIDQT.CFG.
struct ColorScheme {
  std::uint8_t MenuBack = 0;
  std::uint8_t MenuSelectBack = 0;
  std::uint8_t MenuSelectText = 0;
  std::uint8_t MenuHotLetter = 0;
  std::uint8_t MenuText = 0;
  std::uint8_t HelpBack = 0;
  std::uint8_t HelpKeysText = 0;
  std::uint8_t HelpKeysBack = 0;
  std::uint8_t HelpText = 0;
  std::uint8_t MainMenuBack = 0;
  std::uint8_t MainMenuText = 0;
  std::uint8_t DesktopBack = 0;
  std::uint8_t WorkBack = 0;
  std::uint8_t FooterText = 0;
  std::uint8_t FooterBack = 0;
  std::uint8_t PromptText = 0;
  std::uint8_t QuestionText = 0;
  std::uint8_t TableOddText = 0;
  std::uint8_t TableEvenText = 0;
  std::uint8_t TitleText = 0;

  static constexpr int kEntries = 20;
  // The entry at a file position, 1 to 20 (asserted).
  std::uint8_t& Entry(int position);
  std::uint8_t Entry(int position) const;
  friend bool operator==(const ColorScheme&, const ColorScheme&) = default;
};

void SetDefaultColors(ColorScheme& scheme);
ColorScheme DefaultColors();

// The file's contents: each entry in decimal digits followed by the byte 24.
std::string ColorFileText(const ColorScheme& scheme);
// Reads the fields of a colour file into the scheme; entries without a field
// keep their values.
void ParseColorFile(std::string_view bytes, ColorScheme& scheme);

// QUIDQT.CFG lives beside the real executable, whatever the drive map says,
// or, where that directory cannot be written, in the user's configuration
// directory (pc::FindSettingsDir), and is never looked for anywhere else
// (before DOS 3.0, which does not tell a program its own path: the current
// directory). The load and the save show its path: in DOS form, the
// directory in capitals for the load; the host path as it is where no drive
// holds the program's directory; the bare name before DOS 3.0.

// Start-up: reports what it finds on the screen and fills the scheme from the
// file, or with the defaults when there is none. Reads at most a bounded start
// of the file, however large it is.
void LoadColorScheme(pc::Pc& pc, ColorScheme& scheme);
// Writes the scheme to QUIDQT.CFG, in place of the old file only once the new
// one is whole. Answers the DOS error code, 0 when saved; a failure is
// reported at the cursor as well, and the old file is left as it was.
int SaveColorScheme(pc::Pc& pc, const ColorScheme& scheme);

}  // namespace settings
