#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace tracker {

// The 6-byte floating-point form of the amounts in a ledger file: byte 0 the
// exponent biased by 129 (0 means zero), bytes 1-5 a 39-bit fraction, least
// significant first, and bit 7 of byte 5 the sign.
using Real6 = std::array<std::uint8_t, 6>;

// The fraction is rounded to 39 bits, half away from zero. A value too small
// for the smallest exponent, and NaN, are stored as zero; one too large for
// the largest keeps its sign and becomes the largest magnitude.
Real6 EncodeReal6(double value);
double DecodeReal6(std::span<const std::uint8_t, 6> bytes);

}  // namespace tracker
