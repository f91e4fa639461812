#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "cli/ledger_file.h"
#include "engine/tracker/tracker_image.h"

// A ledger as quidqt-cli prints it: the printed ledger's text, CSV and JSON.
namespace cli {

// "A" or "E": the method the file is computed by, as its screen shows it.
std::string MethodLetter(const tracker::LoanHeader& header);

// A payment line in cents: what it paid of the balance due (its principal,
// the fall of the balance due after the payment from the line before, both
// as the screen shows them) and of the interest (the rest of the amount). So
// the principal of the lines adds up to what the balance due fell by, to the
// cent. None where an amount or balance reaches 10^13 dollars, past what a
// file's amounts hold to the cent (only a damaged file has such).
struct PaymentSplit {
  std::int64_t interest = 0;
  std::int64_t principal = 0;
};
std::optional<PaymentSplit> SplitPayment(const tracker::LedgerLine& previous,
                                         const tracker::LedgerLine& line);

// The printed ledger's title, the loan's terms, a blank line, the headings
// and every line, without the paper's top margin and page breaks.
std::string LedgerText(const tracker::Ledger& ledger);

// A header line and a record a line: number, ISO date, amount, the
// payment's interest and principal (empty on the opening line, and where
// SplitPayment gives none), the balances
// due before and after the payment, the scheduled balance; amounts to the
// cent as the screen rounds them.
std::string LedgerCsv(const LedgerFile& file);
// {"loan": the terms, "lines": the records of the CSV}; the opening line's
// interest and principal are null.
std::string LedgerJson(const LedgerFile& file);

}  // namespace cli
