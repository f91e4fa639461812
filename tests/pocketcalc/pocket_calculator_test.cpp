#include "pocketcalc/pocket_calculator.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;

// What the display prints for the keys, its line breaks written "\n".
std::string Tape(std::string_view keys) {
  pocketcalc::PocketCalculator calculator;
  std::string tape;
  for (const char key : keys) tape += calculator.Press(key);
  for (std::size_t at; (at = tape.find("\r\n")) != std::string::npos;) tape.replace(at, 2, "\n");
  return tape;
}

TEST(PocketCalculator, KeySequencesAndWhatTheyPrint) {
  struct Case {
    std::string_view keys;
    std::string_view printed;
  };
  const Case cases[] = {
      // Order of touch: 12 after the "*", 24 after the "=".
      {"7+5*2=", "7+\n5*\n12\n2=\n24\n"},
      // Division by zero drops the pending operator and "=" does not clear:
      // the next number replaces the accumulator.
      {"1/0=3+4=", "1/\n0=\nERROR\n3+\n4=\n7\n"},
      {"8/0+2=", "8/\n0+\nERROR\n2=\n"},
      // The limit: exactly 1e10 is an error, just below shows ten digits.
      {"100000*100000=", "100000*\n100000=\nERROR\n"},
      {"99999*100000=", "99999*\n100000=\n9999900000\n"},
      // After an error of size the accumulator is 0 and the operator stays.
      {"100000*100000+5=", "100000*\n100000+\nERROR\n5=\n5\n"},
      // Negative results are never refused.
      {"0-9999999999*9999999999=", "0-\n9999999999*\n-9999999999\n9999999999=\n-9.999999998e+19\n"},
      {"1/3=", "1/\n3=\n0.3333333333\n"},
      // Ten digits at most, one point at most.
      {"12345678901+0=", "1234567890+\n0=\n1234567890\n"},
      {"1.2.3+0=", "1.23+\n0=\n1.23\n"},
      {".+2=", ".+\n2=\n2\n"},
      {"5.+1=", "5.+\n1=\n6\n"},
      // An operator with no number uses 0.
      {"5+*3=", "5+\n*\n5\n3=\n15\n"},
      // "=" clears everything: the result is not used further.
      {"2*3=*4=", "2*\n3=\n6\n*\n4=\n0\n"},
      // E shows the previous operand and the pending operator; the entry
      // starts again (the 3 is gone).
      {"7+5*3E2=", "7+\n5*\n12\n3\n5*\n2=\n24\n"},
      {"7+5*3e", "7+\n5*\n12\n3\n5*\n"},
      // E with nothing pending prints the character 0 for the operator.
      {"E", "\n0\0\n"sv},
      // C shows 0.000000 and starts from nothing.
      {"7+5C3+4=", "7+\n5\n0.000000\n3+\n4=\n7\n"},
      {"9c", "9\n0.000000\n"},
      // Keys it does not know change nothing.
      {"7\r\b\tx+1=", "7+\n1=\n8\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Tape(c.keys), c.printed) << c.keys;
}

}  // namespace
