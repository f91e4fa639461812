#include "engine/output/text_fields.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace output {
namespace {

// Enough digits beyond the rounding place for the exact decimal expansion of
// every double that can round up there.
constexpr int kExactDigits = 80;

// The decimals of a value's exact decimal expansion: its last binary place is
// 2 to the (exponent - 52), which has 52 - exponent decimals.
int ExactDecimals(double magnitude) {
  return magnitude == 0 ? 0 : std::max(0, 52 - std::ilogb(magnitude));
}

// The exact decimal expansion of a finite non-negative value, with at least
// decimals + 1 digits after the point and no more than the expansion needs
// (nor more than kExactDigits beyond the decimals); zero, with its point and
// digits, should the conversion fail.
std::string Expansion(double magnitude, int decimals) {
  const int precision =
      std::max(decimals + 1, std::min(ExactDecimals(magnitude), decimals + kExactDigits));
  char buffer[512];
  const int size = std::snprintf(buffer, sizeof buffer, "%.*f", precision, magnitude);
  if (size > 0 && static_cast<std::size_t>(size) < sizeof buffer) return std::string(buffer, size);
  std::string text(size > 0 ? static_cast<std::size_t>(size) + 1 : 0, '\0');
  if (size <= 0 || std::snprintf(text.data(), text.size(), "%.*f", precision, magnitude) != size) {
    return "0." + std::string(static_cast<std::size_t>(precision), '0');
  }
  text.resize(static_cast<std::size_t>(size));
  return text;
}

// Adds one to the last digit of a string of decimal digits.
void Increment(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return;
    }
    *digit = '0';
  }
  digits.insert(digits.begin(), '1');
}

// FixedText from the exact decimal expansion, for the values whose digits do
// not fit 64 bits.
std::string FixedTextByExpansion(double value, int width, int decimals) {
  const std::string exact = Expansion(std::fabs(value), decimals);
  const std::size_t point = exact.find('.');
  // Whole part and the kept decimals as one digit string, rounded at the
  // first dropped digit.
  std::string digits = exact.substr(0, point) + exact.substr(point + 1, decimals);
  if (exact[point + 1 + decimals] >= '5') Increment(digits);
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  std::string text = (value < 0 && !zero) ? "-" : "";
  const std::size_t whole = digits.size() - static_cast<std::size_t>(decimals);
  text.append(digits, 0, whole);
  if (decimals > 0) text.append(".").append(digits, whole, std::string::npos);
  return RightAligned(text, width);
}

constexpr int kMostScaledDecimals = 19;  // 10^19 is the largest power of ten below 2^64

constexpr std::array<std::uint64_t, kMostScaledDecimals + 1> MakePowersOfTen() {
  std::array<std::uint64_t, kMostScaledDecimals + 1> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}
constexpr std::array<std::uint64_t, kMostScaledDecimals + 1> kPowersOfTen = MakePowersOfTen();

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

}  // namespace

std::optional<std::uint64_t> ScaledMagnitude(double value, int decimals) {
  if (!std::isfinite(value) || decimals < 0 || decimals > kMostScaledDecimals) return std::nullopt;
  // |value| is mantissa x 2^exponent exactly.
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const int biased = static_cast<int>(bits >> 52 & 0x7FF);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent = -1074;
  if (biased != 0) {
    mantissa |= std::uint64_t{1} << 52;
    exponent = biased - 1075;
  }
  if (mantissa == 0) return 0;
  // Below 2^53 x 10^19 < 2^117: the scaled value, exact.
  const unsigned __int128 scaled =
      static_cast<unsigned __int128>(mantissa) * kPowersOfTen[static_cast<std::size_t>(decimals)];
  if (exponent >= 0) {
    if (exponent >= 64 || scaled >> (64 - exponent) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(scaled << exponent);
  }
  const int shift = -exponent;
  if (shift > 117) return 0;  // below a half
  // The whole part, and one more when the rest is at least a half; in 64
  // bits where they hold it, as for the amounts of money.
  if (scaled >> 64 == 0 && shift < 64) {
    const auto narrow = static_cast<std::uint64_t>(scaled);
    return (narrow >> shift) + (narrow >> (shift - 1) & 1);
  }
  const unsigned __int128 rounded = (scaled >> shift) + (scaled >> (shift - 1) & 1);
  if (rounded >> 64 != 0) return std::nullopt;
  return static_cast<std::uint64_t>(rounded);
}

std::string RightAligned(std::string_view text, int width) {
  const std::size_t size = std::max(text.size(), static_cast<std::size_t>(std::max(width, 0)));
  std::string aligned(size, ' ');
  text.copy(aligned.data() + (size - text.size()), text.size());
  return aligned;
}

void AppendScaled(std::string& out, std::uint64_t scaled, bool negative, int width, int decimals,
                  char fill) {
  decimals = std::min(std::max(decimals, 0), kMostScaledDecimals);
  // From the right, two digits at a time: the decimals, the point, the whole
  // part (a zero at least), the sign; then as much of the field's padding as
  // the buffer holds. 20 digits, the point and a sign at most.
  char buffer[64];
  char* const end = buffer + sizeof buffer;
  char* first = end;
  std::uint64_t rest = scaled;
  auto pair = [&] {
    first -= 2;
    std::memcpy(first, &kDigitPairs[rest % 100 * 2], 2);
    rest /= 100;
  };
  auto single = [&] {
    *--first = static_cast<char>('0' + rest % 10);
    rest /= 10;
  };
  int left = decimals;
  for (; left >= 2; left -= 2) pair();
  if (left == 1) single();
  if (decimals > 0) *--first = '.';
  while (rest >= 100) pair();
  if (rest >= 10) {
    pair();
  } else {
    single();
  }
  if (negative && scaled != 0) *--first = '-';
  int pad = width - static_cast<int>(end - first);
  const int room = static_cast<int>(first - buffer);
  if (pad > room) {
    out.append(static_cast<std::size_t>(pad - room), fill);
    pad = room;
  }
  for (; pad > 0; --pad) *--first = fill;
  out.append(first, static_cast<std::size_t>(end - first));
}

void AppendFixed(std::string& out, double value, int width, int decimals, char fill) {
  if (decimals < 0) decimals = 0;
  const std::optional<std::uint64_t> scaled = ScaledMagnitude(value, decimals);
  if (!scaled) {
    out += std::isfinite(value) ? FixedTextByExpansion(value, width, decimals)
                                : std::string(static_cast<std::size_t>(width > 0 ? width : 1), '*');
    return;
  }
  AppendScaled(out, *scaled, value < 0, width, decimals, fill);
}

std::string FixedText(double value, int width, int decimals) {
  std::string text;
  AppendFixed(text, value, width, decimals);
  return text;
}

std::string ZeroPadded(std::string_view text, int width) {
  const int pad = width - static_cast<int>(text.size());
  return std::string(pad > 0 ? static_cast<std::size_t>(pad) : 0, '0').append(text);
}

}  // namespace output
