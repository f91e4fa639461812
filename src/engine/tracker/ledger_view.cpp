#include "engine/tracker/ledger_view.h"

#include <algorithm>

namespace tracker {
namespace {

constexpr int kSpan = kShownLines - 1;

}  // namespace

LedgerView LastLines(int line_count) {
  return {line_count >= kShownLines ? line_count - kSpan : 1, line_count};
}

LedgerView LinesFrom(int line_count, int index) {
  const int last = std::min(line_count, index + kSpan);
  return {std::max(last - kSpan, 1), last};
}

std::optional<LedgerView> ViewUp(const LedgerView& view) {
  if (view.first <= 1) return std::nullopt;
  return LedgerView{view.first - 1, view.last - 1};
}

std::optional<LedgerView> ViewPageUp(const LedgerView& view) {
  if (view.first <= 1) return std::nullopt;
  const int first = std::max(view.first - kViewPage, 1);
  return LedgerView{first, first + kSpan};
}

std::optional<LedgerView> ViewDown(const LedgerView& view, int line_count) {
  if (view.last >= line_count) return std::nullopt;
  return LedgerView{view.first + 1, view.last + 1};
}

std::optional<LedgerView> ViewPageDown(const LedgerView& view, int line_count) {
  if (view.last >= line_count) return std::nullopt;
  const int last = std::min(view.last + kViewPage, line_count);
  return LedgerView{last - kSpan, last};
}

}  // namespace tracker
