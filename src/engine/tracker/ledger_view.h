#pragma once
#include <optional>

namespace tracker {

// The ledger screen's window on the table: lines first..last, 1-based, six
// at most.
struct LedgerView {
  int first = 0;
  int last = 0;
  friend bool operator==(const LedgerView&, const LedgerView&) = default;
};
inline constexpr int kShownLines = 6;
inline constexpr int kViewPage = 5;

// The last six of lineCount lines (all of them when fewer): on entry and
// after an append.
LedgerView LastLines(int lineCount);
// The line given and up to five after it, earlier ones filling the window
// where the table ends sooner: after an insert or a delete at that line.
LedgerView LinesFrom(int lineCount, int index);

// Up and Down move the window one line, PgUp and PgDn five: the window moved,
// or none at the end of the table it would move past.
[[nodiscard]] std::optional<LedgerView> ViewUp(const LedgerView& view);
[[nodiscard]] std::optional<LedgerView> ViewPageUp(const LedgerView& view);
[[nodiscard]] std::optional<LedgerView> ViewDown(const LedgerView& view, int lineCount);
[[nodiscard]] std::optional<LedgerView> ViewPageDown(const LedgerView& view, int lineCount);

}  // namespace tracker
