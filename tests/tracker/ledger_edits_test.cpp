#include "engine/tracker/ledger_edits.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// What the insert and delete prompts and quidqt-cli take as a line number:
// a 16-bit integer and nothing else; the range is the refusals' to check.
TEST(LedgerLineNumber, IsTheWholeTextAsASixteenBitInteger) {
  const struct {
    std::string text;
    std::optional<int> number;
  } cases[] = {
      {"1", 1},
      {"480", 480},
      {"0", 0},
      {"-5", -5},
      {"00012", 12},
      {"32767", 32767},
      {"-32768", -32768},
      {"32768", std::nullopt},
      {"", std::nullopt},
      {"5-", std::nullopt},
      {"-", std::nullopt},
      {"+5", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tracker::ParseLineNumber(c.text), c.number) << c.text;
  }
}

}  // namespace
