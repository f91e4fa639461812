/*
 * Converts between double and the 6-byte number form. EncodeReal6 splits a value into exponent and
 * fraction and lets Pack lay out the bytes; DecodeReal6 reverses this. The leading 1 of the
 * mantissa is not stored: encoding subtracts it and decoding adds it back.
 */
#include "engine/tracker/real6.h"

#include <cmath>

namespace tracker {
namespace {

constexpr int kBias = 129;
constexpr int kFractionBits = 39;
constexpr std::uint64_t kFractionLimit = std::uint64_t{1} << kFractionBits;

Real6 Pack(int exponent, std::uint64_t fraction, bool negative) {
  Real6 bytes{};
  bytes[0] = static_cast<std::uint8_t>(exponent);
  for (int i = 1; i <= 5; ++i) bytes[i] = static_cast<std::uint8_t>(fraction >> (8 * (i - 1)));
  if (negative) bytes[5] |= 0x80;
  return bytes;
}

}  // namespace

Real6 EncodeReal6(double value) {
  if (value == 0 || std::isnan(value)) return {};
  const bool negative = std::signbit(value);
  if (std::isinf(value)) return Pack(255, kFractionLimit - 1, negative);
  int power = 0;
  const double mantissa = std::frexp(std::fabs(value), &power);  // in [0.5, 1)
  // For 1.0, frexp gives 0.5 and power 1, so the exponent is 129 and the fraction 0.
  int exponent = power - 1 + kBias;
  auto fraction =
      static_cast<std::uint64_t>(std::round(std::ldexp(mantissa * 2 - 1, kFractionBits)));
  // A mantissa just under 2 can round up to 2^39, whose bit would land on the sign. It becomes the
  // next power of two instead, before the range checks, as the exponent may change.
  if (fraction == kFractionLimit) {
    fraction = 0;
    ++exponent;
  }
  if (exponent < 1) return {};
  if (exponent > 255) return Pack(255, kFractionLimit - 1, negative);
  return Pack(exponent, fraction, negative);
}

double DecodeReal6(std::span<const std::uint8_t, 6> bytes) {
  if (bytes[0] == 0) return 0;
  std::uint64_t fraction = bytes[5] & 0x7F;
  for (int i = 4; i >= 1; --i) fraction = fraction << 8 | bytes[i];
  const double magnitude =
      std::ldexp(1 + std::ldexp(static_cast<double>(fraction), -kFractionBits), bytes[0] - kBias);
  return (bytes[5] & 0x80) != 0 ? -magnitude : magnitude;
}

}  // namespace tracker
