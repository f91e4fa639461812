#pragma once
#include <string_view>

namespace bench {

// Formats count amounts of money with the formatter named (FixedText,
// MoneyText, MoneyShortText or Cents), for a run under callgrind that counts
// the instructions of that alone; the exit code.
int FormatMoney(std::string_view formatter, int count);

}  // namespace bench
