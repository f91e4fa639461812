#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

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

// The ledger's true rate (tracker::TrueRate) as ledger show gives it: in
// percent, or why there is none, on one line.
std::variant<double, std::string> TrueRateOf(const LedgerFile& file);

// The printed ledger's title, the loan's terms, a row with the true rate
// under the nominal rate, a blank line, the headings and every line, without
// the paper's top margin and page breaks.
std::string LedgerText(const LedgerFile& file);
// The title, the terms, a blank line, the headings and the lines given: the
// ledger as its screen shows it, with no true rate.
std::string LedgerViewText(const tracker::Ledger& ledger);

// A header line and a record a line: number, ISO date, amount, the
// payment's interest and principal (empty on the opening line, and where
// SplitPayment gives none), the balances
// due before and after the payment, the scheduled balance; amounts to the
// cent as the screen rounds them.
std::string LedgerCsv(const LedgerFile& file);
// That CSV with a column true_rate: the true rate on the last line, where
// the flows end, empty on the others and where there is none.
std::string LedgerShowCsv(const LedgerFile& file);
// {"loan": the terms with the true rate after the rate (null where there is
// none), "lines": the records of LedgerCsv}; the opening line's interest and
// principal are null.
std::string LedgerJson(const LedgerFile& file);

}  // namespace cli
