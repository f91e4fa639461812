#pragma once
#include <string>
#include <string_view>

#include "cli/loan_chart.h"

// A loan's chart in the characters of a terminal, within 80 columns.
namespace cli {

// Whether a locale's name (LANG, LC_ALL: "en_GB.UTF-8") names the UTF-8
// character set.
bool NamesUtf8(std::string_view locale);

// The terms; the balance as columns of block characters over the loan's life
// (a ledger's balance due and the planned balance in pairs side by side),
// the money up the side and the months or dates along the bottom; then a
// line a year with its interest and principal and a bar of the two, and
// their totals. Unicode block characters, or plain ASCII.
std::string TextChart(const LoanChart& chart, bool utf8);

// The plot's size: its columns (each a time, or a pair for a ledger) and
// rows of eighths.
inline constexpr int kChartColumns = 64;
inline constexpr int kChartRows = 10;

}  // namespace cli
