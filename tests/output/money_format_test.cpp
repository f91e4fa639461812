/*
 * Checks how doubles become money text and whole cents. Tables give the expected texts for a wide
 * field of 14 characters and a short one of 10, and loops check those widths over growing amounts.
 * FixedText is then compared with RoundedFromWholeExpansion as the reference, and Cents with the
 * digits of FixedText, so the cents tests rest on the rounding tests. The random engines have
 * fixed seeds, and the random tests print a failing double in hexfloat, which keeps its exact
 * value.
 */
#include "engine/output/money_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/output/cents.h"
#include "engine/output/text_fields.h"
#include "whole_expansion.h"

namespace {

std::string Spaces(int n) { return std::string(n, ' '); }

struct MoneyCase {
  double amount;
  std::string money;
  std::string shortMoney;
};

// The documented amounts, with both fields.
const MoneyCase kDocumentedCases[] = {
    {0, Spaces(10) + "0.00", Spaces(6) + "0.00"},
    {0.5, Spaces(10) + "0.50", Spaces(6) + "0.50"},
    {123.456, Spaces(8) + "123.46", Spaces(4) + "123.46"},
    {1000, Spaces(6) + "1,000.00", Spaces(2) + "1,000.00"},
    {10719, Spaces(5) + "10,719.00", Spaces(1) + "10,719.00"},
    {122658.13, Spaces(4) + "122,658.13", "122,658.13"},
    {10000000, Spaces(1) + "10,000,000.00", Spaces(1) + "10.00 mil"},
    {100000000, "100,000,000.00", "100.00 mil"},
    {-1000, Spaces(6) + "-1000.00", Spaces(2) + "-1000.00"},
    {-10000000, Spaces(2) + "-10000000.00", "-10.00 mil"},
    {1e9, "1000,000,000.00", ">1 billion"},
    {-1e9, "-1000000000.00", "<-1billion"},
};

// Amounts around the groups: padding, the one-cent snap, carries of
// rounding into a higher group, and negative amounts.
const MoneyCase kGroupCases[] = {
    {0.001, Spaces(10) + "0.00", Spaces(6) + "0.00"},
    {-0.001, Spaces(10) + "0.00", Spaces(6) + "0.00"},  // no "-0.00"
    {0.125, Spaces(10) + "0.13", Spaces(6) + "0.13"},   // a half rounds away from zero
    {1000.001, Spaces(6) + "1,000.00", Spaces(2) + "1,000.00"},
    {1005, Spaces(6) + "1,005.00", Spaces(2) + "1,005.00"},
    {1050.5, Spaces(6) + "1,050.50", Spaces(2) + "1,050.50"},
    {2000001, Spaces(2) + "2,000,001.00", Spaces(2) + "2.00 mil"},
    {12345678.9, Spaces(1) + "12,345,678.90", Spaces(1) + "12.35 mil"},
    {1000999.5, Spaces(2) + "1,000,999.50", Spaces(2) + "1.00 mil"},
    // Rounding to a whole thousand or million at two decimals: the whole
    // number; a cent or more below it: the cents as they are.
    {1999.996, Spaces(6) + "2,000.00", Spaces(2) + "2,000.00"},
    {1999.992, Spaces(6) + "1,999.99", Spaces(2) + "1,999.99"},
    {1999.99, Spaces(6) + "1,999.99", Spaces(2) + "1,999.99"},
    {1999999.99, Spaces(2) + "1,999,999.99", Spaces(2) + "2.00 mil"},
    {1999999.996, Spaces(2) + "2,000,000.00", Spaces(2) + "2.00 mil"},
    {1999.98, Spaces(6) + "1,999.98", Spaces(2) + "1,999.98"},
    // Carries into a group already decided keep three-digit groups.
    {999999.996, Spaces(2) + "1,000,000.00", Spaces(2) + "1.00 mil"},
    {999.996, Spaces(6) + "1,000.00", Spaces(2) + "1,000.00"},
    {1000999.996, Spaces(2) + "1,001,000.00", Spaces(2) + "1.00 mil"},
    {1099.996, Spaces(6) + "1,100.00", Spaces(2) + "1,100.00"},
    {1009.996, Spaces(6) + "1,010.00", Spaces(2) + "1,010.00"},
    {99.996, Spaces(8) + "100.00", Spaces(4) + "100.00"},
    {-999999.996, Spaces(3) + "-1000000.00", Spaces(1) + "-1.00 mil"},
    {-999999.99, Spaces(4) + "-999999.99", "-999999.99"},
    {-1234567.891, Spaces(3) + "-1234567.89", Spaces(1) + "-1.23 mil"},
    // The widths of the " mil" field at its ends.
    {-99990000, Spaces(2) + "-99990000.00", "-99.99 mil"},
    {-100000000, Spaces(1) + "-100000000.00", "-100.00 mil"},
    {999999999, "999,999,999.00", "1000.00 mil"},
    {999999999.996, "1000,000,000.00", "1000.00 mil"},
};

void ExpectCase(const MoneyCase& c) {
  EXPECT_EQ(output::MoneyText(c.amount), c.money) << c.amount;
  EXPECT_EQ(output::MoneyShortText(c.amount), c.shortMoney) << c.amount;
}

TEST(MoneyFormat, DocumentedAmounts) {
  for (const MoneyCase& c : kDocumentedCases) ExpectCase(c);
}

// At the billion limit the short field goes by the amount before rounding: 999999999.996 gives
// "1000.00 mil", 11 characters, while 1e9 gives ">1 billion". At a million rounding counts:
// 999999.996 already gives "1.00 mil".
TEST(MoneyFormat, GroupsSnapsCarriesAndNegatives) {
  for (const MoneyCase& c : kGroupCases) ExpectCase(c);
}

TEST(MoneyFormat, FixedWidthsBelowOneBillion) {
  // The added 0.731 moves the sequence off 0, which multiplying alone would never leave; the
  // factor 1.37 then crosses the magnitudes in few steps.
  for (double amount = 0.0; amount < 1e9; amount = amount * 1.37 + 0.731) {
    EXPECT_EQ(output::MoneyText(amount).size(), 14u) << amount;
    // Close to a billion the short text can be "1000.00 mil", one character too wide, so its check
    // stops at 999 million.
    if (amount < 999e6) {
      EXPECT_EQ(output::MoneyShortText(amount).size(), 10u) << amount;
    }
  }
  // The negative side ends sooner because the minus sign takes a place: "-99.99 mil" fills the ten
  // characters, "-100.00 mil" needs eleven.
  for (double amount = -0.731; amount > -99.99e6; amount = amount * 1.37 - 0.731) {
    EXPECT_EQ(output::MoneyText(amount).size(), 14u) << amount;
    EXPECT_EQ(output::MoneyShortText(amount).size(), 10u) << amount;
  }
}

// The two fields differ on infinity: the wide one is filled with stars, while the short one
// reports it as beyond the billion limit on its side. NaN is neither above nor below a limit and
// fills both.
TEST(MoneyFormat, NotANumberFillsTheField) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(output::MoneyText(nan), std::string(14, '*'));
  EXPECT_EQ(output::MoneyText(inf), std::string(14, '*'));
  EXPECT_EQ(output::MoneyShortText(nan), std::string(10, '*'));
  EXPECT_EQ(output::MoneyShortText(inf), ">1 billion");
  EXPECT_EQ(output::MoneyShortText(-inf), "<-1billion");
}

// The arguments are value, least width and decimals: 2.5 in width 3 gets two blanks before its one
// digit, while 12345.678 in width 4 still shows all seven characters.
TEST(FixedText, RoundsHalvesAwayFromZeroAndKeepsWideValuesWhole) {
  EXPECT_EQ(output::FixedText(2.5, 3, 0), "  3");
  EXPECT_EQ(output::FixedText(-2.5, 3, 0), " -3");
  EXPECT_EQ(output::FixedText(9.995, 0, 2), "9.99");  // just below the half in binary
  EXPECT_EQ(output::FixedText(9.9951, 0, 2), "10.00");
  EXPECT_EQ(output::FixedText(12345.678, 4, 1), "12345.7");
  EXPECT_EQ(output::FixedText(1e20, 0, 0), "100000000000000000000");
}

}  // namespace

namespace {

using output_test::RoundedFromWholeExpansion;

// Halves are judged on the exact binary value, however many digits it takes.
TEST(FixedText, RoundsAsTheWholeExactExpansionDoes) {
  std::mt19937_64 random(20261220);
  // The exponent is drawn evenly, not the value, so small amounts are tried as often as large
  // ones.
  std::uniform_real_distribution<double> exponent(-12, 16);
  for (int i = 0; i < 20000; ++i) {
    const double magnitude = std::pow(10.0, exponent(random));
    const double value = (random() & 1 ? -1 : 1) * magnitude;
    const int decimals = static_cast<int>(random() % 5);
    ASSERT_EQ(output::FixedText(value, 0, decimals), RoundedFromWholeExpansion(value, decimals))
        << std::hexfloat << value << " " << decimals;
  }
  // 0.125 at two decimals, and 2.5 and 1e15 + 0.5 at none, are exact halves in binary and round
  // away from zero. 1.005 is stored slightly below its half, so two decimals give 1.00.
  for (const double tie : {0.125, 2.5, 1.005, 1e15 + 0.5, 0.015625}) {
    for (int decimals = 0; decimals <= 4; ++decimals) {
      EXPECT_EQ(output::FixedText(tie, 0, decimals), RoundedFromWholeExpansion(tie, decimals))
          << tie;
    }
  }
}

// Every kind of double: subnormals, values whose digits take more than 64
// bits, more decimals than a 64-bit number holds, and the edges between.
TEST(FixedText, RoundsEveryKindOfDoubleAsTheWholeExpansionDoes) {
  std::mt19937_64 random(1221);
  std::vector<double> values = {std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::max(),
                                0x1p64,
                                0x1p64 - 2048,
                                0x1p63,
                                18446744073709551615.0,
                                1844674407370955.1615,
                                0.5,
                                0.05,
                                0.005};
  for (int i = 0; i < 1500; ++i) {
    double value = 0;
    do {
      // Random bit patterns reach the whole range of exponents, subnormals included; the patterns
      // for NaN and infinity are drawn again.
      value = std::bit_cast<double>(random());
    } while (!std::isfinite(value));
    values.push_back(value);
  }
  for (int i = 0; i < 500; ++i) {  // around 2^64 / 10^decimals
    // Scaled by 10^decimals, these values land on either side of 2^64, where an unsigned 64-bit
    // number overflows. The factor strays from 1 by at most 1000 * 1e-16 = 1e-13. The cast comes
    // before the subtraction because the unsigned remainder would wrap below 1000.
    const int decimals = static_cast<int>(random() % 20);
    values.push_back(std::ldexp(1.0, 64) / std::pow(10.0, decimals) *
                     (1 + (static_cast<double>(random() % 2001) - 1000) * 1e-16));
  }
  for (const double value : values) {
    for (const int decimals : {0, 1, 2, static_cast<int>(random() % 25)}) {
      ASSERT_EQ(output::FixedText(value, 0, decimals), RoundedFromWholeExpansion(value, decimals))
          << std::hexfloat << value << " " << decimals;
    }
  }
  // Zero carries no minus sign, even as -0.0. The double nearest 0.005 lies just above the half,
  // so -0.005 becomes -0.01, and a negative width pads nothing.
  EXPECT_EQ(output::FixedText(-0.0, 5, 2), " 0.00");
  EXPECT_EQ(output::FixedText(0.004, 6, 2), "  0.00");
  EXPECT_EQ(output::FixedText(-0.005, 6, 2), " -0.01");
  EXPECT_EQ(output::FixedText(7, -3, 0), "7");
}

// Whole cents are the digits of the two-decimal text; 0 where they do not fit
// a signed 64-bit number, and for what is not a number.
std::int64_t DigitsOfTheText(double value) {
  // Without its point, "-0.01" reads as -001, which parses to -1. Text that is out of range, or
  // not consumed to its end, counts as 0, so a partly read number cannot pass for a result.
  std::string digits = output::FixedText(value, 0, 2);
  std::erase(digits, '.');
  std::int64_t cents = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), cents);
  return error == std::errc() && end == digits.data() + digits.size() ? cents : 0;
}

TEST(Cents, AreTheDigitsOfTheTwoDecimalText) {
  std::mt19937_64 random(77);
  std::uniform_real_distribution<double> exponent(-4, 19);
  // The limit is 2^63 / 100, about 92233720368547758.08, and doubles of this size are 16 apart.
  // The first value gives 9223372036854774400 cents, which fits; the second would give
  // 9223372036854776000, which is above 9223372036854775807.
  std::vector<double> values = {92233720368547744.0,
                                92233720368547760.0,
                                0x1p64 / 100,
                                0.005,
                                0.0049,
                                1e17,
                                std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity()};
  for (int i = 0; i < 20000; ++i) values.push_back(std::pow(10.0, exponent(random)));
  for (const double value : values) {
    ASSERT_EQ(output::Cents(value), DigitsOfTheText(value)) << std::hexfloat << value;
    ASSERT_EQ(output::Cents(-value), DigitsOfTheText(-value)) << std::hexfloat << -value;
  }
  EXPECT_EQ(output::Cents(-0.005), -1);
  EXPECT_EQ(output::Cents(-92233720368547744.0),
            -9223372036854774400);  // the last double that fits
  EXPECT_EQ(output::Cents(92233720368547760.0), 0) << "the next one does not";
}

}  // namespace
