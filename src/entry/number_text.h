#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Conversions between numbers and their text, as the run-time library's
// Str and Val make them.
namespace entry {

// value in fixed-point notation rounded to decimals places, halves away from
// zero (no decimal point when decimals is 0), right-aligned in a field of
// width characters and written in full when it needs more (width 0: no
// leading spaces). A value that rounds to zero has no minus sign.
// FixedText(12.5, 0, 2) is "12.50"; FixedText(3.14159, 8, 3) is "   3.142".
std::string FixedText(double value, int width, int decimals);

// value in plain decimal, right-aligned in width characters.
std::string WholeText(std::int64_t value, int width = 0);

// A decimal number: an optional sign, then digits with at most one decimal
// point and at least one digit ("5." and ".5" count). Nothing else is
// allowed, not even spaces; empty text is no number.
std::optional<double> ParseReal(std::string_view text);

// A whole number: an optional sign, then digits only. A number beyond the
// 64-bit range is held at its nearest end, so that a limit check refuses it.
std::optional<std::int64_t> ParseWhole(std::string_view text);

}  // namespace entry
