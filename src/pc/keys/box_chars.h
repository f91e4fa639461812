#pragma once

namespace pc {

// The line characters of the PC character set that frame boxes.
struct BoxChars {
  char topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
};

inline constexpr BoxChars kSingleLine{'\xDA', '\xC4', '\xBF', '\xB3', '\xC0', '\xD9'};
inline constexpr BoxChars kDoubleLine{'\xC9', '\xCD', '\xBB', '\xBA', '\xC8', '\xBC'};

}  // namespace pc
