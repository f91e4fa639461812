#pragma once
#include <string>
#include <string_view>

namespace output {

// The text right-aligned in a field of width characters; a longer text is
// kept whole.
std::string RightAligned(std::string_view text, int width);

// The value in fixed-point notation rounded to decimals places (halves away
// from zero, no point when decimals is 0), right-aligned in width characters
// and written in full when it needs more (width 0: no leading spaces). A value
// that rounds to zero has no minus sign. A value that is not a number, or is
// infinite, fills its field with asterisks.
std::string FixedText(double value, int width, int decimals);

// The first text padded on the left with zeros to width characters.
std::string ZeroPadded(std::string_view text, int width);

}  // namespace output
