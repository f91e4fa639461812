/*
 * Computes which lines of the table the window shows, without holding a position itself. Each move
 * takes the current window and returns a new one. The moves rely on a window shorter than six
 * lines showing the whole table, as LastLines and LinesFrom make it.
 */
#include "engine/tracker/ledger_view.h"

#include <algorithm>

namespace tracker {
namespace {

constexpr int kSpan = kShownLines - 1;

}  // namespace

LedgerView LastLines(int lineCount) {
  return {lineCount >= kShownLines ? lineCount - kSpan : 1, lineCount};
}

LedgerView LinesFrom(int lineCount, int index) {
  // With 10 lines and index 9, last is 10 and first falls back to 5.
  const int last = std::min(lineCount, index + kSpan);
  return {std::max(last - kSpan, 1), last};
}

std::optional<LedgerView> ViewUp(const LedgerView& view) {
  if (view.first <= 1) return std::nullopt;
  return LedgerView{view.first - 1, view.last - 1};
}

std::optional<LedgerView> ViewPageUp(const LedgerView& view) {
  if (view.first <= 1) return std::nullopt;
  // From 3..8 the page is cut short at the top and gives 1..6.
  const int first = std::max(view.first - kViewPage, 1);
  return LedgerView{first, first + kSpan};
}

std::optional<LedgerView> ViewDown(const LedgerView& view, int lineCount) {
  if (view.last >= lineCount) return std::nullopt;
  return LedgerView{view.first + 1, view.last + 1};
}

std::optional<LedgerView> ViewPageDown(const LedgerView& view, int lineCount) {
  if (view.last >= lineCount) return std::nullopt;
  const int last = std::min(view.last + kViewPage, lineCount);
  return LedgerView{last - kSpan, last};
}

}  // namespace tracker
