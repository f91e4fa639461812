#include "engine/tracker/real6.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using tracker::Real6;

struct Encoding {
  double value;
  Real6 bytes;
};

TEST(Real6, EncodesRoundingTheFractionTo39Bits) {
  const double halfStep = std::ldexp(1.0, -40);  // half of the last fraction bit at 1.0
  const Encoding cases[] = {
      {100.0, {0x87, 0x00, 0x00, 0x00, 0x00, 0x48}},
      {0.0, {}},
      {-0.0, {}},
      {1.0, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {-1.0, {0x81, 0x00, 0x00, 0x00, 0x00, 0x80}},
      {0.5, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {-1234.56, {0x8B, 0x1F, 0x85, 0xEB, 0x51, 0x9A}},
      {10'000'000.0, {0x98, 0x00, 0x00, 0x80, 0x96, 0x18}},
      // Halves go away from zero, less than half goes down.
      {1.0 + halfStep, {0x81, 0x01, 0x00, 0x00, 0x00, 0x00}},
      {-(1.0 + halfStep), {0x81, 0x01, 0x00, 0x00, 0x00, 0x80}},
      {1.0 + halfStep / 2, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}},
      // A fraction that rounds up to 1 carries into the exponent.
      {2.0 - halfStep, {0x82, 0x00, 0x00, 0x00, 0x00, 0x00}},
      // The smallest exponent; below it the value is zero.
      {std::ldexp(1.0, -128), {0x01, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {std::ldexp(1.0, -129), {}},
      // Too large, or infinite: the largest magnitude with the sign.
      {std::ldexp(1.0, 127), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
      {-std::numeric_limits<double>::infinity(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {std::numeric_limits<double>::quiet_NaN(), {}},
  };
  for (const Encoding& c : cases) {
    EXPECT_EQ(tracker::EncodeReal6(c.value), c.bytes) << c.value;
  }
}

struct Vector {
  Real6 bytes;
  std::uint64_t doubleBits;
};

// Byte patterns and what Free Pascal's Real2Double makes of them
// (fixtures/real48_vectors.pas).
std::vector<Vector> FreePascalVectors() {
  std::ifstream file(std::string(TEST_SOURCE_DIR) + "/tracker/fixtures/real48_vectors.txt");
  std::vector<Vector> vectors;
  for (std::string line; std::getline(file, line);) {
    std::istringstream in(line);
    Vector v{};
    for (auto& byte : v.bytes) {
      unsigned value = 0;
      in >> std::hex >> value;
      byte = static_cast<std::uint8_t>(value);
    }
    in >> std::hex >> v.doubleBits;
    vectors.push_back(v);
  }
  return vectors;
}

TEST(Real6, DecodesAsFreePascalDoesAndEncodesBack) {
  const std::vector<Vector> vectors = FreePascalVectors();
  ASSERT_EQ(vectors.size(), 66u);
  for (const Vector& v : vectors) {
    const double value = tracker::DecodeReal6(v.bytes);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(value), v.doubleBits) << std::hex << v.doubleBits;
    // Every stored value comes back as it was; exponent 0 is zero whatever follows.
    const Real6 expected = v.bytes[0] == 0 ? Real6{} : v.bytes;
    EXPECT_EQ(tracker::EncodeReal6(value), expected) << value;
  }
}

}  // namespace
