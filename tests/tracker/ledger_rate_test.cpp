#include "engine/tracker/ledger_rate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../calc/cash_flow_fixtures.h"
#include "engine/tracker/tracker_date.h"
#include "ledger_builder.h"
#include "rate_ledgers.h"

namespace {

using tracker::TrueRateGap;
using tracker::TrueRateProblem;
using tracker_test::Bytes;
using tracker_test::RateLedger;
using tracker_test::RateLedgers;

tracker::ParsedLedger Parsed(const tracker::Ledger& ledger) {
  return tracker::ParseLedger(tracker_test::FileOf(ledger));
}

std::string Describe(const std::variant<double, TrueRateGap>& rate) {
  if (const double* found = std::get_if<double>(&rate)) return std::to_string(*found) + "%";
  const TrueRateGap gap = std::get<TrueRateGap>(rate);
  return "problem " + std::to_string(static_cast<int>(gap.problem)) + " on line " +
         std::to_string(gap.line);
}

double RateOf(const tracker::ParsedLedger& parsed) {
  const auto rate = tracker::TrueRate(parsed);
  EXPECT_TRUE(std::holds_alternative<double>(rate)) << Describe(rate);
  return std::holds_alternative<double>(rate) ? std::get<double>(rate) : NAN;
}

// The ledgers of the fixtures are the files the tracker's code writes for
// their payments.
TEST(LedgerRate, FixturesAreTheTrackersFiles) {
  for (const RateLedger& fixture : RateLedgers()) {
    EXPECT_EQ(tracker_test::ReadBytes(tracker_test::RateLedgerPath(fixture.name)),
              tracker_test::FileOf(fixture.ledger))
        << fixture.name;
  }
}

// The true rate of each ledger fixture (paid on time, late, paid off early,
// and the cli's car loan and method-E note) is the spreadsheets' XIRR of its
// flows to 1e-7.
TEST(LedgerRate, IsTheSpreadsheetsXirrOfTheFlows) {
  int counted = 0;
  for (const calc_test::CashFlowCase& c : calc_test::CashFlowCases()) {
    if (c.kind != "ledger") continue;
    ++counted;
    const Bytes bytes = tracker_test::ReadBytes(std::string(TEST_SOURCE_DIR) + "/" + c.name);
    ASSERT_FALSE(bytes.empty()) << c.name;
    EXPECT_NEAR(RateOf(tracker::ParseLedger(bytes)), c.expected, calc_test::Tolerance(c.expected))
        << c.name;
  }
  EXPECT_EQ(counted, 5);
}

// Paid on time, the loan charges 10 % / 12 a month of 30 days: counted in
// the ledger's own days its flows balance at 10 % compounded monthly (to
// 2e-7: the ledger makes February 15 its 16th day, so a month of 31 days
// and one of 29, each charged simple interest, come each year); counted in
// days of a 365-day year, the true rate stands within a hundredth of a point
// of it.
TEST(LedgerRate, OnTimeItIsTheNominalRateCompoundedMonthly) {
  const tracker::Ledger ledger = RateLedgers().at(0).ledger;
  const tracker::ParsedLedger parsed = Parsed(ledger);
  const double monthly = std::pow(1 + 0.10 / 12, 12) - 1;
  std::vector<calc::TimedFlow> months;
  const auto flows = std::get<std::vector<calc::DatedFlow>>(tracker::LedgerFlows(parsed));
  ASSERT_EQ(flows.size(), ledger.lines.size() + 1);
  for (std::size_t k = 0; k < flows.size(); ++k) {
    const std::string& date = ledger.lines[std::min(k, ledger.lines.size() - 1)].date;
    months.push_back({.time = tracker::DayCount360(ledger.lines[0].date, date) / 360.0,
                      .amount = flows[k].amount});
  }
  EXPECT_NEAR(std::get<double>(calc::InternalRate(months, 0.1)), monthly, 2e-7);
  EXPECT_NEAR(RateOf(parsed), monthly * 100, 0.01);
}

// The flows: the balance lent on the opening day, each payment on its day,
// the balance still due on the last line's day.
TEST(LedgerRate, FlowsAreTheLoanThePaymentsAndTheBalanceDue) {
  const tracker::Ledger late = RateLedgers().at(1).ledger;
  const auto flows = std::get<std::vector<calc::DatedFlow>>(tracker::LedgerFlows(Parsed(late)));
  ASSERT_EQ(flows.size(), 14u);
  EXPECT_EQ(flows[0].day, *calc::DayNumber(1995, 1, 15));
  EXPECT_EQ(flows[0].amount, -8000);
  EXPECT_EQ(flows[3].day, *calc::DayNumber(1995, 5, 6));
  EXPECT_NEAR(flows[3].amount, 258.14, 1e-9);
  EXPECT_EQ(flows[13].day, *calc::DayNumber(1996, 1, 15));
  EXPECT_NEAR(flows[13].amount, late.lines.back().balanceAfter, 1e-6);
}

TEST(LedgerRate, GapsWhereNoRateIsGiven) {
  using tracker_test::LedgerOf;
  const tracker::LoanHeader loan = tracker_test::CarLoan();
  tracker::LoanHeader nothingLent = loan;
  nothingLent.principal = 0;
  tracker::LoanHeader openedOffCalendar = loan;
  openedOffCalendar.dateOpened = "2-29-95";
  struct Case {
    const char* what;
    tracker::Ledger ledger;
    TrueRateGap gap;
  };
  const Case cases[] = {
      {"no payment", LedgerOf(loan, {}), {TrueRateProblem::NoPayment}},
      {"a day off the calendar",
       LedgerOf(loan, {{"2-15-95", 258.14}, {"3-15-95", 258.14}, {"4-31-95", 258.14}}),
       {TrueRateProblem::OffCalendar, 3}},
      {"opened off the calendar",
       LedgerOf(openedOffCalendar, {{"3-15-95", 258.14}}),
       {TrueRateProblem::OffCalendar, 0}},
      {"nothing lent or paid", LedgerOf(nothingLent, {{"2-15-95", 0}}), {TrueRateProblem::NoRate}},
      {"paid on the day lent", LedgerOf(loan, {{"1-15-95", 8000}}), {TrueRateProblem::NoRate}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(tracker::TrueRate(Parsed(c.ledger))), Describe(c.gap)) << c.what;
  }
}

// A file's damaged rate is no start for the search: it starts from 10 %.
TEST(LedgerRate, ADamagedNominalRateStillFindsTheRate) {
  const tracker::ParsedLedger parsed = Parsed(RateLedgers().at(1).ledger);
  const double rate = RateOf(parsed);
  for (const double damaged : {std::numeric_limits<double>::quiet_NaN(), -250.0, 1e300}) {
    tracker::ParsedLedger copy = parsed;
    copy.ledger.header.annualRate = damaged;
    EXPECT_NEAR(RateOf(copy), rate, 1e-9) << damaged;
  }
}

}  // namespace
