#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pc/keys/bios_key.h"

// The keys' characters and scan codes keep the BIOS's names and read as
// enumerators (pc::scan::F10, pc::key_char::Esc), not as kName constants.
// NOLINTBEGIN(readability-identifier-naming)

// The characters of the keys that have one besides their scan code.
namespace pc::key_char {
inline constexpr std::uint8_t Backspace = 8;
inline constexpr std::uint8_t Tab = 9;
inline constexpr std::uint8_t Enter = 13;
inline constexpr std::uint8_t Esc = 27;
}  // namespace pc::key_char

// Named BIOS scan codes.
namespace pc::scan {

inline constexpr std::uint8_t Esc = 1;
inline constexpr std::uint8_t Backspace = 14;
inline constexpr std::uint8_t Tab = 15;
inline constexpr std::uint8_t Enter = 28;
inline constexpr std::uint8_t Space = 57;

// Alt-letters: the scan code of the letter's key.
inline constexpr std::uint8_t AltQ = 16, AltW = 17, AltE = 18, AltR = 19, AltT = 20, AltY = 21,
                              AltU = 22, AltI = 23, AltO = 24, AltP = 25;
inline constexpr std::uint8_t AltA = 30, AltS = 31, AltD = 32, AltF = 33, AltG = 34, AltH = 35,
                              AltJ = 36, AltK = 37, AltL = 38;
inline constexpr std::uint8_t AltZ = 44, AltX = 45, AltC = 46, AltV = 47, AltB = 48, AltN = 49,
                              AltM = 50;

inline constexpr std::uint8_t F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65,
                              F8 = 66, F9 = 67, F10 = 68;
inline constexpr std::uint8_t Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79,
                              Down = 80, PgDn = 81, Ins = 82, Del = 83;
inline constexpr std::uint8_t ShiftF1 = 84;  // .. ShiftF10 = 93
inline constexpr std::uint8_t CtrlF1 = 94, CtrlF7 = 100, CtrlF8 = 101, CtrlF9 = 102;  // .. 103
inline constexpr std::uint8_t AltF1 = 104, AltF7 = 110, AltF8 = 111, AltF9 = 112;     // .. 113
inline constexpr std::uint8_t Alt1 = 120;  // .. Alt0 = 129
inline constexpr std::uint8_t AltMinus = 130, AltEquals = 131;
// Ctrl with the cursor keys that the keyboard BIOS reports with it.
inline constexpr std::uint8_t CtrlLeft = 115, CtrlRight = 116, CtrlEnd = 117, CtrlPgDn = 118,
                              CtrlHome = 119, CtrlPgUp = 132;
// NOLINTEND(readability-identifier-naming)

// Function key n (1-10) with a modifier: 0 none, else Shift, Ctrl or Alt.
enum class Modifier { None, Shift, Ctrl, Alt };
constexpr std::uint8_t FunctionKey(int n, Modifier m = Modifier::None) {
  const int base[] = {F1, ShiftF1, CtrlF1, AltF1};
  return static_cast<std::uint8_t>(base[static_cast<int>(m)] + n - 1);
}

namespace detail {
// The scan code of every key of the US layout's letter and digit rows, by
// unshifted and shifted character.
struct KeyRow {
  std::uint8_t firstScan;
  std::string_view plain;
  std::string_view shifted;
};
inline constexpr KeyRow kKeyRows[] = {
    {2, "1234567890-=", "!@#$%^&*()_+"},
    {16, "qwertyuiop[]", "QWERTYUIOP{}"},
    {30, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {43, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
};
}  // namespace detail

// The key a plain character arrives as on a US keyboard (its scan code filled in).
constexpr BiosKey PlainKey(std::uint8_t ch) {
  switch (ch) {
    case key_char::Backspace:
      return {ch, Backspace};
    case key_char::Tab:
      return {ch, Tab};
    case key_char::Enter:
      return {ch, Enter};
    case key_char::Esc:
      return {ch, Esc};
    case ' ':
      return {ch, Space};
    default:
      break;
  }
  for (const detail::KeyRow& row : detail::kKeyRows) {
    for (std::size_t i = 0; i < row.plain.size(); ++i) {
      if (row.plain[i] == static_cast<char>(ch) || row.shifted[i] == static_cast<char>(ch)) {
        return {ch, static_cast<std::uint8_t>(row.firstScan + i)};
      }
    }
  }
  if (ch >= 1 && ch <= 26) {  // Ctrl-letter: the letter's key
    return {ch, PlainKey(static_cast<std::uint8_t>('a' + ch - 1)).scan};
  }
  return {ch, 0};
}

// The scan code of an Alt-letter (either case); 0 for anything else.
constexpr std::uint8_t AltLetter(char letter) {
  const char lower =
      letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
  if (lower < 'a' || lower > 'z') return 0;
  return PlainKey(static_cast<std::uint8_t>(lower)).scan;
}

// The scan code of Alt with a digit key: Alt-1 120 ... Alt-9 128, Alt-0 129.
constexpr std::uint8_t AltDigit(char digit) {
  if (digit < '0' || digit > '9') return 0;
  return static_cast<std::uint8_t>(digit == '0' ? Alt1 + 9 : Alt1 + (digit - '1'));
}

inline constexpr BiosKey Extended(std::uint8_t code) { return BiosKey{0, code}; }

}  // namespace pc::scan
