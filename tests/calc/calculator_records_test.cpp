#include "engine/calc/calculator_records.h"

#include <gtest/gtest.h>

#include "pc/keys/scan_codes.h"

namespace {

namespace scan = pc::scan;

// The main loop's keys of the twelve calculators; F3 is the tracker's and
// starts no calculator screen.
TEST(CalculatorRecords, EveryCalculatorByItsKeyAndNoOther) {
  struct Case {
    std::uint8_t key;
    int CalcCode;
  };
  const Case cases[] = {
      {scan::F1, 1},     {scan::CtrlF1, 2}, {scan::F2, 3},      {scan::AltF1, 4},
      {scan::F7, 5},     {scan::CtrlF7, 6}, {scan::AltF7, 7},   {scan::F8, 8},
      {scan::CtrlF8, 9}, {scan::F9, 11},    {scan::CtrlF9, 12}, {scan::AltF9, 13},
  };
  for (const Case& c : cases) {
    const calc::CalculatorRecord* record = calc::CalculatorForKey(c.key);
    ASSERT_NE(record, nullptr) << int(c.key);
    EXPECT_EQ(record->CalcCode, c.CalcCode);
    EXPECT_EQ(calc::FindCalculator(c.CalcCode), record);
    EXPECT_NE(record->Calculate, nullptr);
    EXPECT_TRUE(record->table.has_value());
    EXPECT_FALSE(record->prompts.empty());
    EXPECT_FALSE(record->change_list.empty());
  }
  for (const std::uint8_t key : {scan::F3, scan::F5, scan::F10, scan::AltF8, scan::AltM}) {
    EXPECT_EQ(calc::CalculatorForKey(key), nullptr) << int(key);
  }
  for (const int code : {0, -1, 14}) EXPECT_EQ(calc::FindCalculator(code), nullptr) << code;
  const calc::CalculatorRecord* tracker = calc::FindCalculator(calc::code::LoanTracker);
  ASSERT_NE(tracker, nullptr);
  EXPECT_EQ(tracker->table_title.text, "TRACK LOAN REPAYMENT");
  EXPECT_EQ(tracker->Calculate, nullptr);
}

// The loan screens have the Alt-M footer; Alt-M is answered at the question
// of the payment, payoff, and term and growth loops (codes 1-7) only.
TEST(CalculatorRecords, LoanMethodOnTheLoanAndSingleDepositScreens) {
  for (const calc::CalculatorRecord& record : calc::CalculatorRecords()) {
    if (record.Calculate == nullptr) continue;
    const bool loan = record.CalcCode <= 4;
    EXPECT_EQ(record.footer == calc::FooterVariant::Loan, loan) << record.CalcCode;
    EXPECT_EQ(record.family == calc::Family::Amortization, loan) << record.CalcCode;
    EXPECT_EQ(record.serves_loan_method, record.CalcCode <= 7) << record.CalcCode;
  }
}

}  // namespace
