#pragma once
#include <cstdint>
#include <optional>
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
// The same text at the end of out; a fill of '0' pads with zeros instead of
// spaces (for a value that is not negative).
void AppendFixed(std::string& out, double value, int width, int decimals, char fill = ' ');
// The same for a number already scaled (ScaledMagnitude's) and its sign,
// decimals from 0 to 19.
void AppendScaled(std::string& out, std::uint64_t scaled, bool negative, int width, int decimals,
                  char fill = ' ');

// |value| x 10^decimals rounded to a whole number as FixedText rounds it (on
// the exact binary value, halves away from zero): its digits without the
// point. nullopt when the value is not finite, decimals lies outside 0-19, or
// the number does not fit 64 bits.
std::optional<std::uint64_t> ScaledMagnitude(double value, int decimals);

// The first text padded on the left with zeros to width characters.
std::string ZeroPadded(std::string_view text, int width);

}  // namespace output
