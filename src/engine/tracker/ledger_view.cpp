#include "engine/tracker/ledger_view.h"

#include <algorithm>

namespace tracker {
namespace {

constexpr int kSpan = kShownLines - 1;

void Show(LoanHeader& header, int first, int last) {
  header.firstShown = static_cast<std::int16_t>(first);
  header.lastShown = static_cast<std::int16_t>(last);
}

}  // namespace

void ShowLastLines(LoanHeader& header) {
  const int count = header.lineCount;
  Show(header, count >= kShownLines ? count - kSpan : 1, count);
}

void ShowLinesFrom(LoanHeader& header, int index) {
  const int last = std::min<int>(header.lineCount, index + kSpan);
  Show(header, std::max(last - kSpan, 1), last);
}

bool ViewUp(LoanHeader& header) {
  if (header.firstShown <= 1) return false;
  Show(header, header.firstShown - 1, header.lastShown - 1);
  return true;
}

bool ViewPageUp(LoanHeader& header) {
  if (header.firstShown <= 1) return false;
  const int first = std::max(header.firstShown - kViewPage, 1);
  Show(header, first, first + kSpan);
  return true;
}

bool ViewDown(LoanHeader& header) {
  if (header.lastShown >= header.lineCount) return false;
  Show(header, header.firstShown + 1, header.lastShown + 1);
  return true;
}

bool ViewPageDown(LoanHeader& header) {
  if (header.lastShown >= header.lineCount) return false;
  const int last = std::min<int>(header.lastShown + kViewPage, header.lineCount);
  Show(header, last - kSpan, last);
  return true;
}

}  // namespace tracker
