#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/tracker/tracker_image.h"

namespace tracker {

// The texts of the ledger table, the same on the screen and the printer,
// without line ends.

// The table's title, "TRACK LOAN REPAYMENT" in the middle of the line.
std::string LedgerTitle();
// The loan's terms: the principal, date opened and number of payments; the
// scheduled payment, rate and method letter.
std::array<std::string, 2> LoanTermsRows(const LoanHeader& header);
// The column headings down to the dashes.
std::array<std::string, 3> LedgerHeadingRows();
// One line of the ledger, 79 columns for amounts below a billion.
std::string LedgerRowText(const LedgerLine& line);

// The printed ledger line by line: six blank lines, the title, the terms and
// a blank line; then every ledger line, with the headings at the top of each
// page. A page is full at its 60th line (47 ledger lines on the first, 51 on
// every later one); twelve blank lines then lead to the next page, when
// lines follow.
inline constexpr int kPageLines = 60;
inline constexpr int kPageGap = 12;
std::vector<std::string> PrintedLedger(const Ledger& ledger);

}  // namespace tracker
