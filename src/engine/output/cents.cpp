/*
 * Turns a dollar amount into signed whole cents: the size is scaled first, then the sign is put
 * back, and a size beyond 64 bits gives 0.
 */
#include "engine/output/cents.h"

#include <limits>
#include <optional>

#include "engine/output/text_fields.h"

namespace output {

std::int64_t Cents(double amount) {
  const std::optional<std::uint64_t> cents = ScaledMagnitude(amount, 2);
  constexpr auto kMost = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (!cents || *cents > kMost + (amount < 0 ? 1 : 0)) return 0;
  if (amount >= 0) return static_cast<std::int64_t>(*cents);
  // The lowest value has no positive counterpart, so it cannot be made by negation.
  return *cents == kMost + 1 ? std::numeric_limits<std::int64_t>::min()
                             : -static_cast<std::int64_t>(*cents);
}

}  // namespace output
