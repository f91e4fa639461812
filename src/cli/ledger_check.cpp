/*
 * Looks for the places where a ledger file disagrees with itself or with what the engine computes
 * from its figures. LedgerProblems runs the checks in file order, and they all append to one
 * shared list without stopping one another, so a single run reports everything they find. Each
 * line after the opening one is computed again from the stored line above it, not from a
 * recomputed one, so differences do not pile up down the ledger. The opening line must be present,
 * since its check reads the first line unasked.
 */
#include "cli/ledger_check.h"

#include <algorithm>
#include <cmath>

#include "cli/ledger_dates.h"
#include "cli/ledger_output.h"
#include "cli/output_format.h"
#include "engine/tracker/ledger_lines.h"
#include "engine/tracker/tracker_date.h"

namespace cli {
namespace {

using tracker::LedgerLine;

// A Real6 holds 39 bits of fraction, some 12 digits; an amount computed from
// the stored ones again is as close as a few of its last bits.
constexpr double kReal6Precision = 1e-10;
// The 481 lines a ledger holds, less the opening line.
constexpr int kMostPayments = 480;

// An amount to the cent, as the screen rounds it.
std::string ToTheCent(double amount) { return PlainNumber(amount, 2); }

std::string Lines(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " line" : " lines");
}

// An amount's name in messages with the member that holds it, so that one Compare serves them all.
struct Amount {
  std::string_view name;
  double LedgerLine::*field;
};

constexpr Amount kAmount{"amount", &LedgerLine::amount};
constexpr Amount kBefore{"balance due before", &LedgerLine::balanceBefore};
constexpr Amount kAfter{"balance due after", &LedgerLine::balanceAfter};
constexpr Amount kScheduled{"scheduled balance", &LedgerLine::scheduledBalance};

// The problems of one line against the line computed for it.
class LineCheck {
 public:
  // Keeps a reference to the caller's list, which must outlive the check.
  LineCheck(std::vector<std::string>& problems, std::size_t k) : problems_(problems), k_(k) {}

  void Add(const std::string& problem) {
    problems_.push_back("line " + std::to_string(k_) + ": " + problem);
  }
  void Compare(const LedgerLine& stored, const LedgerLine& computed, const Amount& amount) {
    const double is = stored.*amount.field;
    const double should = computed.*amount.field;
    if (AmountsDiffer(is, should)) {
      Add(std::string(amount.name) + " " + ToTheCent(is) + ", computed " + ToTheCent(should));
    }
  }

 private:
  std::vector<std::string>& problems_;
  std::size_t k_;
};

void CheckSize(const LedgerFile& file, std::vector<std::string>& problems) {
  const std::size_t counted = file.parsed.storedLineCount;
  // Uses the count stored in the file, not the number of lines read, so a file shorter or longer
  // than its own count shows here.
  const std::size_t size = tracker::kLineAreaStart + tracker::kLineSize * counted;
  if (file.size != size) {
    problems.push_back("size: " + std::to_string(file.size) + " bytes, where a count of " +
                       Lines(counted) + " makes " + std::to_string(size));
  }
  if (counted > tracker::kLedgerLines) {
    problems.push_back("line count: " + std::to_string(counted) + ", more than the " +
                       std::to_string(tracker::kLedgerLines) +
                       " lines a ledger holds; those after them are not checked");
  }
}

// A wrong term is only reported; the lines are still checked with the terms as they stand.
void CheckTerms(const LedgerFile& file, std::vector<std::string>& problems) {
  const tracker::LoanHeader& header = file.Ledger().header;
  if (header.method != tracker::kFileMethodA && header.method != tracker::kFileMethodE) {
    problems.push_back("method: " + std::to_string(header.method) +
                       ", neither 0 (A) nor 1 (E); computed as A");
  }
  if (header.paymentCount < 1 || header.paymentCount > kMostPayments) {
    problems.push_back("payments: " + std::to_string(header.paymentCount) + ", not from 1 to " +
                       std::to_string(kMostPayments));
  }
  if (!OnCalendar(file.DateOpened())) {
    problems.push_back("date opened: " + header.dateOpened + " (" + IsoDate(file.DateOpened()) +
                       ") is not on the calendar");
  }
}

void CheckOpeningLine(const LedgerFile& file, std::vector<std::string>& problems) {
  const LedgerLine& stored = file.Ledger().lines.front();
  const LedgerLine computed = tracker::OpeningLine(file.Ledger().header);
  LineCheck check(problems, 0);
  if (stored.number != 0) check.Add("number " + std::to_string(stored.number) + ", not 0");
  // The unpacked dates decide; the date texts serve the message alone.
  if (tracker::UnpackDate(file.parsed.packedLineDates.front()) != file.DateOpened()) {
    check.Add("date " + stored.date + ", not the date opened " + file.Ledger().header.dateOpened);
  }
  // Here even the amount is compared, since the whole opening line follows from the loan's terms.
  for (const Amount& amount : {kAmount, kBefore, kScheduled, kAfter}) {
    check.Compare(stored, computed, amount);
  }
}

void CheckLine(const LedgerFile& file, std::size_t k, std::vector<std::string>& problems) {
  const tracker::Ledger& ledger = file.Ledger();
  const LedgerLine& previous = ledger.lines[k - 1];
  const LedgerLine& stored = ledger.lines[k];
  LineCheck check(problems, k);
  if (stored.number != k) {
    check.Add("number " + std::to_string(stored.number) + ", not " + std::to_string(k));
  }
  const tracker::DateParts date = file.LineDate(k);
  if (!OnCalendar(date)) {
    // The order is tested only for a date on the calendar, so one bad date is not reported twice
    // for its line. A line of the same date as the one above gives 0 days and passes.
    check.Add("date " + stored.date + " (" + IsoDate(date) + ") is not on the calendar");
  } else if (tracker::DayCount360(previous.date, stored.date) < 0) {
    check.Add("date " + stored.date + " comes before line " + std::to_string(k - 1) + "'s " +
              previous.date);
  }
  // The copy hands ComputeLine the line as stored. The amount is not among the comparisons below:
  // it is taken as given, and the balances are judged by it.
  LedgerLine computed = stored;
  tracker::ComputeLine(ledger.header, previous, computed);
  check.Compare(stored, computed, kBefore);
  // An unknown method code is computed as A, so it leaves the scheduled balance uncompared too.
  if (tracker::MethodOfFile(ledger.header.method) == calc::CalcMethod::E) {
    check.Compare(stored, computed, kScheduled);
  }
  check.Compare(stored, computed, kAfter);
}

}  // namespace

bool AmountsDiffer(double stored, double computed) {
  if (ToTheCent(stored) == ToTheCent(computed)) return false;
  // The tolerance grows with the larger amount: at 200,000 it is 0.00002, and below 1 it stays at
  // 1e-10 instead of shrinking towards nothing. Two amounts just either side of 1.005 may print as
  // 1.00 and 1.01, yet lie within it and do not differ.
  const double scale = std::max({1.0, std::fabs(stored), std::fabs(computed)});
  // Written as not <=, so that a difference that is NaN counts as differing.
  return !(std::fabs(stored - computed) <= kReal6Precision * scale);
}

std::vector<std::string> LedgerProblems(const LedgerFile& file) {
  std::vector<std::string> problems;
  CheckSize(file, problems);
  CheckTerms(file, problems);
  CheckOpeningLine(file, problems);
  for (std::size_t k = 1; k < file.Ledger().lines.size(); ++k) CheckLine(file, k, problems);
  return problems;
}

}  // namespace cli
