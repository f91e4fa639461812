/*
 * Checks how numbers are written as text and read back: which texts count as a number, and what
 * happens to those too large or too small to hold.
 */
#include "engine/entry/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(WholeText, PlainDecimalInTheWidth) {
  EXPECT_EQ(entry::WholeText(0), "0");
  EXPECT_EQ(entry::WholeText(600, 6), "   600");
  // The width is a minimum: shorter numbers are filled with blanks on the left, longer ones are
  // not cut.
  EXPECT_EQ(entry::WholeText(-32768, 3), "-32768");
}

TEST(ParseReal, DigitsWithAtMostOnePoint) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"1000", 1000},
      {"12500.00", 12500},
      {"5.", 5},
      {".5", 0.5},
      {"0.25", 0.25},
      {"-3.5", -3.5},
      {"+2", 2},
      {"", {}},
      {".", {}},
      {"...", {}},
      {"1.2.3", {}},
      {"1,000", {}},
      {" 1", {}},
      {"1e5", {}},
      {"-", {}},
      {"00012", 12},
      {"99999999999999", 99999999999999.0},
  };
  for (const auto& c : cases) EXPECT_EQ(entry::ParseReal(c.text), c.value) << '"' << c.text << '"';
  // Too many digits is not a refusal: the text still reads as a number, infinity here and zero for
  // the tiny one below.
  EXPECT_TRUE(std::isinf(*entry::ParseReal(std::string(400, '9'))));
  EXPECT_EQ(entry::ParseReal("0." + std::string(400, '0') + "1"), 0);
}

TEST(ParseWhole, DigitsOnlyAndNeverWrapped) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> value;
  };
  // Stricter than ParseReal, which takes "5."; a number too large stops at the largest 64-bit
  // value.
  const Case cases[] = {
      {"480", 480},
      {"0", 0},
      {"-5", -5},
      {"65537", 65537},
      {"", {}},
      {"5.", {}},
      {"4.0", {}},
      {"1 2", {}},
      {"-", {}},
      {"12a", {}},
      {"99999999999999999999999", std::numeric_limits<std::int64_t>::max()},
  };
  for (const auto& c : cases) EXPECT_EQ(entry::ParseWhole(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
