#pragma once

namespace pc {

// The line characters of the PC character set that frame boxes.
struct BoxChars {
  char top_left, horizontal, top_right, vertical, bottom_left, bottom_right;
};

inline constexpr BoxChars kSingleLine{'\xDA', '\xC4', '\xBF', '\xB3', '\xC0', '\xD9'};
inline constexpr BoxChars kDoubleLine{'\xC9', '\xCD', '\xBB', '\xBA', '\xC8', '\xBC'};

}  // namespace pc
