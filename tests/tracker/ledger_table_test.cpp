/*
 * Checks the ledger's text layout: the single rows built from a header or a line, then the whole
 * printout as a vector of strings. The row tests compare against literal text, so the later tests
 * can use the same row functions to find headings and ledger lines in the printout. Those later
 * tests check page breaks by counting lines under each heading and by looking at exact positions.
 */
#include "engine/tracker/ledger_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tracker::Ledger;
using tracker::LedgerLine;

// Gives the opening line numbered 0, then payments 1 to lines - 1. The balances of the payments
// are left unset because only layout is tested. lines must be at least 1: the opening line is
// added whatever the count, so 0 would leave lineCount disagreeing with the vector.
Ledger SampleLedger(int lines) {
  Ledger ledger;
  ledger.header.dateOpened = "1-1-91";
  ledger.header.principal = 100;
  ledger.header.scheduledPayment = 10.60;
  ledger.header.annualRate = 12;
  ledger.header.paymentCount = 480;
  ledger.lines.push_back(tracker::OpeningLine(ledger.header));
  for (int k = 1; k < lines; ++k) {
    ledger.lines.push_back(
        {.number = static_cast<std::uint16_t>(k), .date = "2-1-91", .amount = 10.60});
  }
  ledger.header.lineCount = static_cast<std::int16_t>(lines);
  return ledger;
}

TEST(LedgerTable, RowsOfTheScreenAndThePrinter) {
  Ledger ledger = SampleLedger(1);
  EXPECT_EQ(tracker::LedgerTitle(), std::string(30, ' ') + "TRACK LOAN REPAYMENT");
  const auto terms = tracker::LoanTermsRows(ledger.header);
  EXPECT_EQ(terms[0],
            "Principle:      $        100.00      Date Opened:    1-1-91     480 Payments");
  EXPECT_EQ(terms[1], "Scheduled Payment:  $     10.60      Rate:  12.00%               Code:  A");
  // Column 65 is where the code field starts, so only the method letter's part of the row is
  // compared after the change.
  ledger.header.method = tracker::kFileMethodE;
  EXPECT_EQ(tracker::LoanTermsRows(ledger.header)[1].substr(65), "Code:  E");
  const auto headings = tracker::LedgerHeadingRows();
  EXPECT_EQ(headings[0],
            " Payment                     Payment         Balance Due          Balance Due");
  EXPECT_EQ(headings[1],
            " Number         Date         Amount          Before Pmn't         After Pmn't");
  EXPECT_EQ(headings[2],
            "--------      --------     -----------     ---------------      ---------------");

  const LedgerLine line{
      .number = 1, .date = "2-1-91", .amount = 10.60, .balanceBefore = 101, .balanceAfter = 90.40};
  const std::string row = tracker::LedgerRowText(line);
  EXPECT_EQ(row, "     1          2-1-91     $     10.60     $        101.00      $         90.40");
  EXPECT_EQ(row.size(), 79u);
  // The opening line carries the principal as a negative amount and as the balance after it.
  EXPECT_EQ(tracker::LedgerRowText(ledger.lines[0]),
            "     0          1-1-91     $   -100.00     $          0.00      $        100.00");
  // A typed date is shown as typed.
  EXPECT_EQ(tracker::LedgerRowText({.number = 12, .date = "12/31/105"}).substr(0, 22),
            "    12       12/31/105");
}

// The ledger lines on each printed page, told by the headings above them.
std::vector<int> PageLengths(const std::vector<std::string>& printed) {
  const std::string dashes = tracker::LedgerHeadingRows()[2];
  std::vector<int> pages;
  for (const std::string& line : printed) {
    // The dashes are the last heading row, so each one starts a new page's count. The terms rows
    // also hold a $, but they come before the first dashes, while pages is still empty.
    if (line == dashes) {
      pages.push_back(0);
    } else if (!pages.empty() && line.size() == 79 && line.find('$') != std::string::npos) {
      ++pages.back();
    }
  }
  return pages;
}

// Page 1 spends 10 lines on the top block and 3 on headings, leaving 47 of 60. For 481 lines, 47 +
// 8 * 51 = 455, and the last page takes 26.
TEST(LedgerTable, PrintedPagesHold47LinesThen51) {
  const struct {
    int lines;
    std::vector<int> pages;
  } cases[] = {
      {1, {1}},
      {47, {47}},
      {48, {47, 1}},
      {98, {47, 51}},
      {99, {47, 51, 1}},
      {100, {47, 51, 2}},
      {481, {47, 51, 51, 51, 51, 51, 51, 51, 51, 26}},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> printed = tracker::PrintedLedger(SampleLedger(c.lines));
    EXPECT_EQ(PageLengths(printed), c.pages) << c.lines << " lines";
    // Every page but the last ends after its 60th line with 12 blank lines.
    const std::size_t pages = c.pages.size();
    // For 100 lines on 3 pages this is 10 + 9 + 100 + 24 = 143.
    EXPECT_EQ(printed.size(), 10 + 3 * pages + c.lines + 12 * (pages - 1)) << c.lines << " lines";
  }
}

TEST(LedgerTable, PrintedLedgerLayout) {
  const Ledger ledger = SampleLedger(100);
  const std::vector<std::string> printed = tracker::PrintedLedger(ledger);
  // Indexes without a bounds check, so the range must lie inside the printout.
  const auto blank = [&](std::size_t from, std::size_t count) {
    for (std::size_t i = from; i < from + count; ++i) {
      if (!printed[i].empty()) return false;
    }
    return true;
  };
  EXPECT_TRUE(blank(0, 6));
  EXPECT_EQ(printed[6], tracker::LedgerTitle());
  EXPECT_EQ(printed[7], tracker::LoanTermsRows(ledger.header)[0]);
  EXPECT_EQ(printed[8], tracker::LoanTermsRows(ledger.header)[1]);
  EXPECT_TRUE(blank(9, 1));
  EXPECT_EQ(printed[10], tracker::LedgerHeadingRows()[0]);
  EXPECT_EQ(printed[13], tracker::LedgerRowText(ledger.lines[0]));
  EXPECT_EQ(printed[59], tracker::LedgerRowText(ledger.lines[46]));  // the page's 60th line
  EXPECT_TRUE(blank(60, 12));
  EXPECT_EQ(printed[72], tracker::LedgerHeadingRows()[0]);
  EXPECT_EQ(printed[75], tracker::LedgerRowText(ledger.lines[47]));
  EXPECT_EQ(printed[125], tracker::LedgerRowText(ledger.lines[97]));  // 6 + 54 lines on page 2
  EXPECT_TRUE(blank(126, 12));
  EXPECT_EQ(printed.back(), tracker::LedgerRowText(ledger.lines[99]));
}

}  // namespace
