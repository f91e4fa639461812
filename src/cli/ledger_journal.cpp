/*
 * Writes a loan's ledger as journal text and finds what would keep it from being one.
 * AccountNameProblem tests a name, JournalProblem the dates and the size of the amounts;
 * JournalText repeats neither test, so both belong before it. It takes each payment's cents from
 * SplitPayment, lays them out through Transaction and puts the terms in front as a comment.
 * Amounts stay whole cents until they are printed, so the postings of a transaction add up to
 * zero.
 */
#include "cli/ledger_journal.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "cli/ledger_dates.h"
#include "cli/ledger_output.h"
#include "cli/output_format.h"
#include "engine/output/cents.h"
#include "engine/output/text_fields.h"

namespace cli {
namespace {

constexpr std::string_view kMarks = "([*!";
constexpr int kAmountWidth = 14;

struct Posting {
  std::string_view account;
  std::int64_t cents;
};

std::string AmountText(double dollars) { return "$" + PlainNumber(dollars, 2); }

// The postings under the date and description; accounts padded to the
// longest name, amounts right-aligned.
std::string Transaction(const std::string& date, const std::string& description,
                        const std::vector<Posting>& postings, std::size_t nameWidth) {
  std::string text = date + " " + description + "\n";
  for (const Posting& posting : postings) {
    // At least two spaces follow the name, because two spaces are what ends it. The subtraction is
    // unsigned, so nameWidth must not be less than the size of any account here.
    text += "    " + std::string(posting.account) +
            std::string(nameWidth - posting.account.size() + 2, ' ') +
            output::RightAligned(AmountText(output::Dollars(posting.cents)), kAmountWidth) + "\n";
  }
  return text;
}

std::string Terms(const LedgerFile& file) {
  const tracker::LoanHeader& header = file.Ledger().header;
  return "; Loan of " + AmountText(header.principal) + " at " +
         output::FixedText(header.annualRate, 0, 2) + "% opened " + IsoDate(file.DateOpened()) +
         ": " + std::to_string(header.paymentCount) + " payments of " +
         AmountText(header.scheduledPayment) + ", method " + MethodLetter(header) + "\n";
}

}  // namespace

std::optional<std::string> AccountNameProblem(std::string_view name) {
  if (name.empty()) return "no account named";
  if (name.size() > kLongestAccountName) return "an account name is at most 4,000 bytes long";
  // Compared as unsigned, bytes from 0x80 up pass, as in UTF-8 names; a signed char would put them
  // below 0x20.
  if (std::any_of(name.begin(), name.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; })) {
    return "an account name has no control characters";
  }
  if (name.find("  ") != std::string_view::npos) return "two spaces would end the account name";
  if (name.front() == ' ' || name.back() == ' ') {
    return "an account name neither starts nor ends with a space";
  }
  if (name.find(';') != std::string_view::npos) return "\";\" would start a comment";
  if (kMarks.find(name.front()) != std::string_view::npos) {
    return "\"" + std::string(1, name.front()) + "\" would mark the posting";
  }
  return std::nullopt;
}

std::optional<std::string> JournalProblem(const LedgerFile& file) {
  const std::vector<tracker::LedgerLine>& lines = file.Ledger().lines;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string line = "line " + std::to_string(k);
    if (!OnCalendar(file.LineDate(k))) {
      return line + " is dated " + lines[k].date +
             ", a day the calendar does not have; a journal cannot hold it";
    }
    // The opening line has no line before it and is paired with itself, so only the size of its
    // figures is tested. The split is thrown away here.
    if (!SplitPayment(k > 0 ? lines[k - 1] : lines[k], lines[k])) {
      return line + " holds an amount too large to count in cents; a journal cannot hold it";
    }
  }
  return std::nullopt;
}

std::string JournalText(const LedgerFile& file, const JournalAccounts& accounts) {
  const std::size_t nameWidth = std::max({accounts.loan.size(), accounts.from.size(),
                                          kInterestAccount.size(), kOpeningAccount.size()});
  const std::vector<tracker::LedgerLine>& lines = file.Ledger().lines;
  // front() needs the opening line to be there, even in a ledger without payments.
  const std::int64_t opened = output::Cents(lines.front().balanceAfter);
  std::string text = Terms(file) + "\n" +
                     Transaction(IsoDate(file.LineDate(0)), "Loan opened",
                                 {{accounts.loan, -opened}, {kOpeningAccount, opened}}, nameWidth);
  for (std::size_t k = 1; k < lines.size(); ++k) {
    // With a balance due falling from $8,000.00 to $7,900.00 on a payment of $150.00, the postings
    // are 10000, 5000 and -15000 cents. A missing split would become zeros and leave the payment
    // unbalanced, which is why JournalProblem turns such a ledger down first.
    const PaymentSplit split = SplitPayment(lines[k - 1], lines[k]).value_or(PaymentSplit{});
    text +=
        "\n" + Transaction(IsoDate(file.LineDate(k)), "Payment " + std::to_string(lines[k].number),
                           {{accounts.loan, split.principal},
                            {kInterestAccount, split.interest},
                            {accounts.from, -output::Cents(lines[k].amount)}},
                           nameWidth);
  }
  return text;
}

}  // namespace cli
