/*
 * Lays out the loan's terms and its ledger as rows of fixed-width text. The row functions each
 * build their text from the values given and keep no state. PrintedLedger strings them together
 * into pages, counting the lines on the current page to know when to leave a gap and repeat the
 * headings.
 */
#include "engine/tracker/ledger_table.h"

#include "engine/calc/calculator_records.h"
#include "engine/output/money_format.h"
#include "engine/output/table_lines.h"
#include "engine/output/text_fields.h"
#include "engine/tracker/ledger_lines.h"

namespace tracker {
namespace {

using output::RightAligned;

constexpr int kTopMargin = 6;

}  // namespace

std::string LedgerTitle() {
  return output::TableTitleText(*calc::FindCalculator(calc::code::LoanTracker));
}

std::array<std::string, 2> LoanTermsRows(const LoanHeader& header) {
  // The widths include the labels' own trailing spaces: the 14 characters of "Date Opened:  " in a
  // width of 20 leave six spaces before it.
  return {"Principle:      $" + output::MoneyText(header.principal) +
              RightAligned("Date Opened:  ", 20) + RightAligned(header.dateOpened, 8) +
              RightAligned(std::to_string(header.paymentCount), 8) + " Payments",
          "Scheduled Payment:  $" + output::MoneyShortText(header.scheduledPayment) +
              RightAligned("Rate:  ", 13) + output::FixedText(header.annualRate, 5, 2) + "%" +
              RightAligned("Code:  " + std::string(calc::MethodLetter(MethodOfFile(header.method))),
                           23)};
}

std::array<std::string, 3> LedgerHeadingRows() {
  return {RightAligned("Payment", 8) + RightAligned("Payment", 28) +
              RightAligned("Balance Due", 20) + RightAligned("Balance Due", 21),
          RightAligned("Number", 7) + RightAligned("Date", 13) + RightAligned("Amount", 15) +
              RightAligned("Before Pmn't", 22) + RightAligned("After Pmn't", 20),
          "--------      --------     -----------     ---------------      ---------------"};
}

std::string LedgerRowText(const LedgerLine& line) {
  return RightAligned(std::to_string(line.number), 6) + RightAligned(line.date, 16) +
         RightAligned("$", 6) + output::MoneyShortText(line.amount) + RightAligned("$", 6) +
         output::MoneyText(line.balanceBefore) + RightAligned("$", 7) +
         output::MoneyText(line.balanceAfter);
}

std::vector<std::string> PrintedLedger(const Ledger& ledger) {
  std::vector<std::string> printed(kTopMargin);
  printed.push_back(LedgerTitle());
  for (std::string& row : LoanTermsRows(ledger.header)) printed.push_back(std::move(row));
  printed.emplace_back();
  // Starts at 10: six blank lines, the title, two rows of terms and a blank line.
  int counter = static_cast<int>(printed.size());  // the lines on this page
  bool headed = false;
  for (std::size_t k = 0; k < ledger.lines.size(); ++k) {
    // The headings wait for a line to stand under them, so a ledger without lines prints none.
    if (!headed) {
      for (std::string& row : LedgerHeadingRows()) printed.push_back(std::move(row));
      counter += 3;
      headed = true;
    }
    printed.push_back(LedgerRowText(ledger.lines[k]));
    ++counter;
    // On the first page 10 + 3 headings + 47 lines make 60. The second condition keeps a ledger
    // that ends exactly on a full page from trailing a gap.
    if (counter == kPageLines && k + 1 < ledger.lines.size()) {
      printed.insert(printed.end(), kPageGap, std::string());
      // Six of the twelve blank lines count as the next page's top margin, so that page has 6 + 3
      // + 51 = 60 lines.
      counter = kTopMargin;
      headed = false;
    }
  }
  return printed;
}

}  // namespace tracker
