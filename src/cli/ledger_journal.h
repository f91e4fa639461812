#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "cli/ledger_file.h"

// A ledger as a plain-text accounting journal that hledger and ledger read.
namespace cli {

// The accounts of the journal: the loan, a liability, and the account the
// payments come from; the interest and the opening balance have their own.
struct JournalAccounts {
  std::string loan = "liabilities:loan";
  std::string from = "assets:cash";
};
inline constexpr std::string_view kInterestAccount = "expenses:interest";
inline constexpr std::string_view kOpeningAccount = "equity:opening balances";

// The longest account name, in bytes: ledger reads a journal line into 4,096
// bytes, and a posting's line holds the name with its indent, the spaces
// after it and an amount of up to 27 characters.
inline constexpr std::size_t kLongestAccountName = 4000;

// Why a name cannot be an account of the journal (it would end early, be
// cut, or read as something else), or nullopt: a name is not empty nor
// longer than kLongestAccountName, has no control character, no ";" and no
// two spaces together, neither starts nor ends with a space, and does not
// start with the marks of a virtual posting or a status ("(", "[", "*", "!").
std::optional<std::string> AccountNameProblem(std::string_view name);

// Why the ledger cannot be a journal: the first line whose date is not on
// the calendar; nullopt when every date is.
std::optional<std::string> JournalProblem(const LedgerFile& file);

// The journal: a comment with the loan's terms, then a transaction a line.
// The opening line is the loan's opening balance: the balance due after it
// owed on the loan, against the opening balances. Each payment is paid from
// the payments' account and split, as SplitPayment splits it, into the
// interest (an expense) and the principal (off the loan); so the loan's
// balance after each transaction is the balance due after the payment, to
// the cent. Dates in ISO form, amounts in dollars with two decimals.
std::string JournalText(const LedgerFile& file, const JournalAccounts& accounts);

}  // namespace cli
