#include "engine/output/cents.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/output/text_fields.h"

namespace output {

std::int64_t Cents(double amount) {
  std::string digits = FixedText(amount, 0, 2);
  std::erase(digits, '.');
  std::int64_t cents = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), cents);
  if (error != std::errc() || end != digits.data() + digits.size()) return 0;
  return cents;
}

}  // namespace output
