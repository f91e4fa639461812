#pragma once
#include <cstdint>
#include <vector>

#include "engine/calc/loan_method.h"

// The month-by-month schedule of a planned loan, in whole cents.
//
// Method A: every payment is the payment of F1 and interest is charged
// monthly on the unpaid balance. Method E: the principal falls by the same
// amount, principal / payments, every month and interest is charged monthly
// at rate / 12 on the balance before the payment; its interest comes to
// F1's total interest of method E, and the average payment to its payment.
//
// Rounding: the exact schedule is rounded so that no cent is lost. The
// figure the method keeps level (the payment under A, the principal repaid
// under E) and the interest are rounded as running totals: a month's figure
// is the total through it, rounded to the cent, less the total through the
// month before. The third figure is what is left: under A the principal is
// the payment less the interest, under E the payment is the principal and
// the interest together. So the level figure is within a cent of the exact
// one, no figure is below zero, the balance never rises, the columns add up
// to the totals, and the last month brings the interest to F1's total
// interest to the cent and the balance to 0.00: the last payment is whatever
// does that.
namespace calc {

struct ScheduleMonth {
  int month = 0;  // 1 to the number of payments
  std::int64_t payment = 0;
  std::int64_t interest = 0;
  std::int64_t principal = 0;  // repaid this month
  std::int64_t balance = 0;    // after the payment
};

struct AmortizationSchedule {
  std::vector<ScheduleMonth> months;
  std::int64_t totalPayment = 0;
  std::int64_t totalInterest = 0;
  std::int64_t totalPrincipal = 0;
};

// The inputs are those the prompts accept.
AmortizationSchedule ScheduleOfLoan(double principal, double rate, std::int16_t paymentCount,
                                    CalcMethod method);

}  // namespace calc
