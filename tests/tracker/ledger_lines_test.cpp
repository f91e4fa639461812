#include "engine/tracker/ledger_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/tracker/tracker_date.h"
#include "ledger_builder.h"

namespace {

using tracker::Ledger;
using tracker::LedgerLine;
using tracker::LoanHeader;
using tracker_test::LedgerOf;
using tracker_test::Payment;
using tracker_test::WorkedLoan;

struct Expected {
  int days;
  double interest, before, scheduled, after;
};

void ExpectLines(const Ledger& ledger, const std::vector<Expected>& expected, const char* what) {
  ASSERT_EQ(ledger.lines.size(), expected.size() + 1) << what;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const LedgerLine& previous = ledger.lines[i];
    const LedgerLine& line = ledger.lines[i + 1];
    const Expected& e = expected[i];
    EXPECT_EQ(tracker::DayCount360(previous.date, line.date), e.days) << what << " line " << i + 1;
    EXPECT_NEAR(line.balanceBefore - previous.balanceAfter, e.interest, 1e-9)
        << what << " " << i + 1;
    EXPECT_NEAR(line.balanceBefore, e.before, 1e-9) << what << " line " << i + 1;
    EXPECT_NEAR(line.scheduledBalance, e.scheduled, 1e-9) << what << " line " << i + 1;
    EXPECT_NEAR(line.balanceAfter, e.after, 1e-9) << what << " line " << i + 1;
  }
}

TEST(LedgerLines, WorkedLedgersUnderBothMethods) {
  const std::vector<Payment> monthly = {{"2-1-91", 10.60}, {"3-1-91", 10.60}};
  // Method A charges the balance due; the scheduled balance is carried.
  ExpectLines(LedgerOf(WorkedLoan(tracker::kFileMethodA), monthly),
              {{30, 1.00, 101.00, 100, 90.40}, {30, 0.904, 91.304, 100, 80.704}}, "A");
  // Method E charges the scheduled balance, which falls by 10 a payment.
  ExpectLines(LedgerOf(WorkedLoan(tracker::kFileMethodE), monthly),
              {{30, 1.00, 101.00, 90, 90.40}, {30, 0.90, 91.30, 80, 80.70}}, "E");
  // Ten days' interest leaves 0.3333 above the schedule, short of the 0.60
  // of interest the scheduled payment holds: the schedule falls by the rest.
  ExpectLines(LedgerOf(WorkedLoan(tracker::kFileMethodE), {{"1-11-91", 10.60}}),
              {{10, 1.0 / 3, 100 + 1.0 / 3, 90 - (0.60 - 1.0 / 3), 100 + 1.0 / 3 - 10.60}},
              "E 10 days");
  // A date before the previous line's gives negative interest.
  ExpectLines(LedgerOf(WorkedLoan(tracker::kFileMethodA), {{"12-1-90", 10}}),
              {{-30, -1.00, 99.00, 100, 89.00}}, "A earlier");
}

TEST(LedgerLines, DamagedTermsStayFinite) {
  // No payments to spread the principal over: the schedule falls only by
  // what the interest leaves of the payment.
  LoanHeader none = WorkedLoan(tracker::kFileMethodE);
  none.paymentCount = 0;
  EXPECT_EQ(tracker::ScheduledReduction(none), 0);
  ExpectLines(LedgerOf(none, {{"2-1-91", 10.60}}),
              {{30, 1.00, 101.00, 100 - (10.60 - 1.00), 90.40}}, "E no count");
  none.paymentCount = -5;
  EXPECT_EQ(tracker::ScheduledReduction(none), 0);
  // A method other than 0 or 1 is computed as A.
  LoanHeader other = WorkedLoan(7);
  EXPECT_EQ(tracker::MethodOfFile(other.method), calc::CalcMethod::A);
  ExpectLines(LedgerOf(other, {{"2-1-91", 10.60}}), {{30, 1.00, 101.00, 100, 90.40}}, "method 7");
}

// The balances of two ledgers alike, line by line.
void ExpectSameLedger(const Ledger& got, const Ledger& expected, const std::string& what) {
  ASSERT_EQ(got.lines.size(), expected.lines.size()) << what;
  for (std::size_t k = 0; k < expected.lines.size(); ++k) {
    EXPECT_EQ(got.lines[k].number, k) << what;
    EXPECT_EQ(got.lines[k].date, expected.lines[k].date) << what;
    EXPECT_NEAR(got.lines[k].balanceBefore, expected.lines[k].balanceBefore, 1e-9) << what;
    EXPECT_NEAR(got.lines[k].scheduledBalance, expected.lines[k].scheduledBalance, 1e-9) << what;
    EXPECT_NEAR(got.lines[k].balanceAfter, expected.lines[k].balanceAfter, 1e-9) << what;
  }
}

TEST(LedgerLines, InsertAndDeleteComputeTheLinesAfterThemAgain) {
  const std::vector<Payment> paid = {{"2-1-91", 10.60},
                                     {"3-1-91", 12.00},
                                     {"4-15-91", 9.00},
                                     {"5-1-91", 10.60},
                                     {"6-1-91", 20.00}};
  const int last = static_cast<int>(paid.size()) + 1;
  for (const std::uint16_t method : {tracker::kFileMethodA, tracker::kFileMethodE}) {
    const LoanHeader header = WorkedLoan(method);
    const Ledger all = LedgerOf(header, paid);
    for (int index = 2; index <= last; ++index) {
      const std::string what =
          "method " + std::to_string(method) + ", line " + std::to_string(index);
      std::vector<Payment> without = paid;
      without.erase(without.begin() + (index - 2));

      // Deleting a payment and computing from there gives the ledger of the
      // others.
      Ledger deleted = all;
      tracker::DeleteLine(deleted, index);
      tracker::RecomputeFrom(deleted, index);
      ExpectSameLedger(deleted, LedgerOf(header, without), "delete, " + what);

      // Inserting it back above the line that took its place gives the
      // ledger of all of them (the last one has no line to go above).
      if (index == last) continue;
      Ledger inserted = LedgerOf(header, without);
      const Payment& back = paid[static_cast<std::size_t>(index - 2)];
      ASSERT_TRUE(tracker::InsertLine(inserted, index, back.date, back.amount));
      tracker::RecomputeFrom(inserted, index);
      ExpectSameLedger(inserted, all, "insert, " + what);
    }
  }
}

TEST(LedgerLines, RecomputingLeavesTheLinesBeforeItAndTheOpeningLine) {
  Ledger ledger =
      LedgerOf(WorkedLoan(tracker::kFileMethodA), {{"2-1-91", 10.60}, {"3-1-91", 10.60}});
  ledger.lines[1].balanceAfter = 50;  // as if edited
  ledger.lines[2].number = 9;
  tracker::RecomputeFrom(ledger, 3);
  EXPECT_EQ(ledger.lines[1].balanceAfter, 50);
  EXPECT_EQ(ledger.lines[2].number, 2);
  EXPECT_NEAR(ledger.lines[2].balanceAfter, 50 * 1.01 - 10.60, 1e-9);
  const LedgerLine opening = ledger.lines[0];
  tracker::RecomputeFrom(ledger, 1);  // the opening line has no line before it
  EXPECT_EQ(ledger.lines[0].balanceAfter, opening.balanceAfter);
  EXPECT_NEAR(ledger.lines[1].balanceAfter, 90.40, 1e-9);
}

}  // namespace
