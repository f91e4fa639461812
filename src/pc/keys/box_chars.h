#pragma once
#include <algorithm>
#include <string>

namespace pc {

// The line characters of the PC character set that frame boxes.
struct BoxChars {
  char topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;

  // A frame's three kinds of row, `inner` cells between the corners (the
  // corners alone for fewer than one): the top, a side row of blanks between
  // the lines, the bottom.
  std::string Top(int inner) const { return Row(topLeft, horizontal, topRight, inner); }
  std::string Side(int inner) const { return Row(vertical, ' ', vertical, inner); }
  std::string Bottom(int inner) const { return Row(bottomLeft, horizontal, bottomRight, inner); }

 private:
  static std::string Row(char left, char fill, char right, int inner) {
    std::string row(static_cast<std::size_t>(std::max(inner, 0)) + 2, fill);
    row.front() = left;
    row.back() = right;
    return row;
  }
};

inline constexpr BoxChars kSingleLine{'\xDA', '\xC4', '\xBF', '\xB3', '\xC0', '\xD9'};
inline constexpr BoxChars kDoubleLine{'\xC9', '\xCD', '\xBB', '\xBA', '\xC8', '\xBC'};

}  // namespace pc
