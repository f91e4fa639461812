#include "entry/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using entry::FixedText;

TEST(FixedText, RoundsHalvesAwayFromZeroAndPadsToTheWidth) {
  struct Case {
    double value;
    int width, decimals;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, 2, "0.00"},
      {12.5, 0, 2, "12.50"},
      {3.14159, 8, 3, "   3.142"},
      {0.125, 0, 2, "0.13"},       // an exact half goes up
      {2.5, 0, 0, "3"},            // no point when there are no decimals
      {-2.5, 0, 0, "-3"},
      {-0.125, 7, 2, "  -0.13"},
      {-0.001, 0, 2, "0.00"},      // rounds to zero: no sign
      {9.995, 0, 2, "9.99"},       // the double lies below the half
      {99.996, 0, 2, "100.00"},    // the carry runs through every digit
      {10000000, 14, 2, "   10000000.00"},
      {1234567.891, 4, 1, "1234567.9"},  // wider than the field: written in full
      {1e-300, 0, 2, "0.00"},
      {480, 12, 0, "         480"},
  };
  for (const auto& c : cases) EXPECT_EQ(FixedText(c.value, c.width, c.decimals), c.text) << c.value;
}

TEST(WholeText, PlainDecimalInTheWidth) {
  EXPECT_EQ(entry::WholeText(0), "0");
  EXPECT_EQ(entry::WholeText(600, 6), "   600");
  EXPECT_EQ(entry::WholeText(-32768, 3), "-32768");
}

TEST(ParseReal, DigitsWithAtMostOnePoint) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"1000", 1000},  {"12500.00", 12500}, {"5.", 5},    {".5", 0.5},         {"0.25", 0.25},
      {"-3.5", -3.5},  {"+2", 2},           {"", {}},     {".", {}},           {"...", {}},
      {"1.2.3", {}},   {"1,000", {}},       {" 1", {}},   {"1e5", {}},         {"-", {}},
      {"00012", 12},   {"99999999999999", 99999999999999.0},
  };
  for (const auto& c : cases) EXPECT_EQ(entry::ParseReal(c.text), c.value) << '"' << c.text << '"';
  EXPECT_TRUE(std::isinf(*entry::ParseReal(std::string(400, '9'))));
  EXPECT_EQ(entry::ParseReal("0." + std::string(400, '0') + "1"), 0);
}

TEST(ParseWhole, DigitsOnlyAndNeverWrapped) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> value;
  };
  const Case cases[] = {
      {"480", 480}, {"0", 0},     {"-5", -5},  {"65537", 65537},   {"", {}},
      {"5.", {}},   {"4.0", {}},  {"1 2", {}}, {"-", {}},          {"12a", {}},
      {"99999999999999999999999", std::numeric_limits<std::int64_t>::max()},
  };
  for (const auto& c : cases) EXPECT_EQ(entry::ParseWhole(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
