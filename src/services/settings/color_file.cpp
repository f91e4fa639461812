// The ColorScheme and the text of QUIDQT.CFG: the table, its defaults, the
// file's fields.
#include <cassert>
#include <charconv>
#include <string_view>

#include "services/settings/color_scheme.h"

namespace settings {
namespace {

// A field counts only once this byte has been met, so text after the last one is dropped.
constexpr char kSeparator = 24;
// Longer fields are cut, not refused: "12345" is read as 1234, whose low byte, 210, becomes the
// entry.
constexpr std::size_t kFieldLimit = 4;

using Member = std::uint8_t ColorScheme::*;
// The index here, plus one, is the entry's place in the file. Reordering would give existing files
// another meaning, and kDefaults has to follow the same order.
constexpr std::array<Member, ColorScheme::kEntries> kFileOrder = {
    &ColorScheme::MenuBack,      &ColorScheme::MenuSelectBack, &ColorScheme::MenuSelectText,
    &ColorScheme::MenuHotLetter, &ColorScheme::MenuText,       &ColorScheme::HelpBack,
    &ColorScheme::HelpKeysText,  &ColorScheme::HelpKeysBack,   &ColorScheme::HelpText,
    &ColorScheme::MainMenuBack,  &ColorScheme::MainMenuText,   &ColorScheme::DesktopBack,
    &ColorScheme::WorkBack,      &ColorScheme::FooterText,     &ColorScheme::FooterBack,
    &ColorScheme::PromptText,    &ColorScheme::QuestionText,   &ColorScheme::TableOddText,
    &ColorScheme::TableEvenText, &ColorScheme::TitleText,
};

// Matched to kFileOrder by position: the third value, 12, belongs to MenuSelectText.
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
  // The digits must run to the end of the text, so "7x" and "7 " give 0, as does an empty field.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return 0;
  return value;
}

}  // namespace

std::uint8_t& ColorScheme::Entry(int position) {
  // Positions start at 1, the array at 0. With NDEBUG the check is gone, so callers must keep to
  // the range themselves.
  assert(position >= 1 && position <= kEntries);
  return this->*kFileOrder[position - 1];
}

std::uint8_t ColorScheme::Entry(int position) const {
  assert(position >= 1 && position <= kEntries);
  return this->*kFileOrder[position - 1];
}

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
    // Fields past the twentieth are passed over.
    if (position <= ColorScheme::kEntries) {
      // Values wrap to a byte instead of failing: "300" gives 44 and "-1" gives 255.
      scheme.Entry(position) = static_cast<std::uint8_t>(FieldValue(field) & 0xFF);
      ++position;
    }
    field.clear();
  }
}

}  // namespace settings
