/*
 * Finds the scan code for a character by searching rows of US-layout keys, where a key's code is
 * its row's first code plus its position. AltLetter borrows PlainKey's search, while AltDigit
 * counts from Alt1.
 */
#include "pc/scan_codes.h"

#include <cctype>
#include <string_view>

namespace pc::scan {
namespace {

// The scan code of every key of the US layout's letter and digit rows, by
// unshifted and shifted character.
struct KeyRow {
  std::uint8_t first_scan;
  std::string_view plain;
  std::string_view shifted;
};
constexpr KeyRow kRows[] = {
    {2, "1234567890-=", "!@#$%^&*()_+"},
    {16, "qwertyuiop[]", "QWERTYUIOP{}"},
    {30, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {43, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
};

}  // namespace

std::uint8_t AltLetter(char letter) {
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  if (lower < 'a' || lower > 'z') return 0;
  return PlainKey(static_cast<std::uint8_t>(lower)).scan;
}

std::uint8_t AltDigit(char digit) {
  if (digit < '0' || digit > '9') return 0;
  // '0' lies after '9' in the row, so it gets Alt1 + 9, while '3' gets Alt1 + 2.
  return static_cast<std::uint8_t>(digit == '0' ? Alt1 + 9 : Alt1 + (digit - '1'));
}

BiosKey PlainKey(std::uint8_t ch) {
  // 8, 9 and 13 also lie in the Ctrl-letter range below, so their own keys must be matched first.
  switch (ch) {
    case 8: return {ch, Backspace};
    case 9: return {ch, Tab};
    case 13: return {ch, Enter};
    case 27: return {ch, Esc};
    case ' ': return {ch, Space};
    default: break;
  }
  for (const KeyRow& row : kRows) {
    for (std::size_t i = 0; i < row.plain.size(); ++i) {
      if (row.plain[i] == static_cast<char>(ch) || row.shifted[i] == static_cast<char>(ch)) {
        // 'd' and 'D' are at position 2 of the row from 30, giving 32.
        return {ch, static_cast<std::uint8_t>(row.first_scan + i)};
      }
    }
  }
  if (ch >= 1 && ch <= 26) {  // Ctrl-letter: the letter's key
    return {ch, PlainKey(static_cast<std::uint8_t>('a' + ch - 1)).scan};
  }
  return {ch, 0};
}

}  // namespace pc::scan
