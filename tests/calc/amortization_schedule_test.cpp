#include "engine/calc/amortization_schedule.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/calc/loan_formulas.h"
#include "engine/calc/loan_method.h"
#include "engine/output/cents.h"
#include "engine/output/money_format.h"

namespace {

constexpr auto kMethodA = calc::CalcMethod::A;
constexpr auto kMethodE = calc::CalcMethod::E;
using output::Cents;

struct Loan {
  double principal;
  double rate;
  std::int16_t count;
};

// Loans over the prompts' ranges: tiny and huge principals, no interest and
// the highest rate, one payment and the most.
const Loan kLoans[] = {
    {8000, 10, 60},       {8000, 0, 60},   {1000, 12, 1},         {0.01, 10, 480},
    {100, 0, 480},        {1000, 35, 480}, {10'000'000, 35, 480}, {123'456.78, 7.25, 360},
    {250'000, 0.01, 240}, {50, 17.5, 7},   {10'000'000, 0.5, 1},
};

std::string Name(const Loan& loan, calc::CalcMethod method) {
  return std::to_string(loan.principal) + " at " + std::to_string(loan.rate) + "% over " +
         std::to_string(loan.count) + (method == kMethodA ? " A" : " E");
}

// Every month adds up, nothing is negative, the last balance is 0.00 and the
// totals are F1's principal and total interest as its table shows them.
TEST(AmortizationSchedule, AddsUpToTheLoanToTheCent) {
  for (const Loan& loan : kLoans) {
    for (const calc::CalcMethod method : {kMethodA, kMethodE}) {
      SCOPED_TRACE(Name(loan, method));
      const calc::LoanPayment f1 =
          calc::MonthlyPayment(loan.principal, loan.rate, loan.count, method);
      const calc::AmortizationSchedule schedule =
          calc::ScheduleOfLoan(loan.principal, loan.rate, loan.count, method);
      ASSERT_EQ(schedule.months.size(), static_cast<std::size_t>(loan.count));
      EXPECT_EQ(output::MoneyText(output::Dollars(schedule.totalInterest)),
                output::MoneyText(f1.interest));
      EXPECT_EQ(schedule.totalPrincipal, Cents(loan.principal));
      EXPECT_EQ(schedule.totalPayment, schedule.totalInterest + schedule.totalPrincipal);

      std::int64_t balance = Cents(loan.principal);
      std::int64_t payments = 0;
      std::int64_t interest = 0;
      for (const calc::ScheduleMonth& month : schedule.months) {
        EXPECT_GE(month.interest, 0) << month.month;
        EXPECT_GE(month.principal, 0) << month.month;
        EXPECT_EQ(month.payment, month.interest + month.principal) << month.month;
        balance -= month.principal;
        EXPECT_EQ(month.balance, balance) << month.month;
        EXPECT_GE(month.balance, 0) << month.month;
        payments += month.payment;
        interest += month.interest;
        // Within a cent of the exact level figure of the method.
        const double level = method == kMethodA ? f1.payment : loan.principal / loan.count;
        const std::int64_t shown = method == kMethodA ? month.payment : month.principal;
        EXPECT_LE(std::llabs(shown - Cents(level)), 1) << month.month;
      }
      EXPECT_EQ(schedule.months.back().balance, 0);
      EXPECT_EQ(payments, schedule.totalPayment);
      EXPECT_EQ(interest, schedule.totalInterest);
    }
  }
}

// The worked loan of the method explanation, month 1 and the last month.
TEST(AmortizationSchedule, TheWorkedLoanMonthByMonth) {
  struct Case {
    calc::CalcMethod method;
    int month;
    calc::ScheduleMonth expected;
  };
  const Case cases[] = {
      // A: 8,000 x 10% / 12 = 66.67 of the 169.98 is interest.
      {kMethodA, 1, {1, 16998, 6667, 10331, 789669}},
      {kMethodA, 60, {60, 16997, 140, 16857, 0}},
      // E: 133.33 of principal a month, interest on the balance before it.
      {kMethodE, 1, {1, 20000, 6667, 13333, 786667}},
      {kMethodE, 2, {2, 19889, 6555, 13334, 773333}},
      {kMethodE, 60, {60, 13444, 111, 13333, 0}},
  };
  for (const Case& c : cases) {
    const calc::AmortizationSchedule schedule = calc::ScheduleOfLoan(8000, 10, 60, c.method);
    const calc::ScheduleMonth& month = schedule.months[static_cast<std::size_t>(c.month - 1)];
    SCOPED_TRACE(std::to_string(c.month) + (c.method == kMethodA ? " A" : " E"));
    EXPECT_EQ(month.month, c.expected.month);
    EXPECT_EQ(month.payment, c.expected.payment);
    EXPECT_EQ(month.interest, c.expected.interest);
    EXPECT_EQ(month.principal, c.expected.principal);
    EXPECT_EQ(month.balance, c.expected.balance);
  }
  // The totals of the explanation's comparison.
  EXPECT_EQ(calc::ScheduleOfLoan(8000, 10, 60, kMethodA).totalInterest, 219858);
  EXPECT_EQ(calc::ScheduleOfLoan(8000, 10, 60, kMethodE).totalInterest, 203333);
}

}  // namespace
