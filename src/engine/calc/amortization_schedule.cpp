#include "engine/calc/amortization_schedule.h"

#include <algorithm>

#include "engine/calc/loan_formulas.h"
#include "engine/calc/loan_method.h"
#include "engine/output/cents.h"

namespace calc {
namespace {

// Running totals in cents through a month; the month's figures are their
// differences from the month before.
struct Through {
  std::int64_t paid = 0;
  std::int64_t interest = 0;
  std::int64_t repaid = 0;
};

}  // namespace

AmortizationSchedule ScheduleOfLoan(double P, double r, std::int16_t paymentCount,
                                    CalcMethod method) {
  const LoanPayment loan = MonthlyPayment(P, r, paymentCount, method);
  const bool methodA = method == CalcMethod::A;
  const double n = paymentCount;
  const double monthlyRate = (r / 100) / 12;
  const std::int64_t principal = output::Cents(P);
  const std::int64_t interest = output::Cents(loan.interest);
  const std::int64_t paid = principal + interest;

  AmortizationSchedule schedule;
  double balance = P;  // the exact schedule
  double interestSoFar = 0;
  double repaidSoFar = 0;
  Through before;
  for (int month = 1; month <= paymentCount; ++month) {
    const double monthInterest = balance * monthlyRate;
    const double monthRepaid = methodA ? loan.payment - monthInterest : P / n;
    balance -= monthRepaid;
    interestSoFar += monthInterest;
    repaidSoFar += monthRepaid;

    Through now;
    if (month == paymentCount) {
      now = {paid, interest, principal};
    } else if (methodA) {
      // The payment and the interest rounded; the principal what is left,
      // kept from falling below zero or repaying more than the loan.
      now.paid = std::clamp(output::Cents(month * loan.payment), before.paid, paid);
      now.interest =
          std::clamp(output::Cents(interestSoFar), std::max(before.interest, now.paid - principal),
                     std::min(now.paid - before.repaid, interest));
      now.repaid = now.paid - now.interest;
    } else {
      // The principal and the interest rounded; the payment both together.
      now.repaid = std::clamp(output::Cents(repaidSoFar), before.repaid, principal);
      now.interest = std::clamp(output::Cents(interestSoFar), before.interest, interest);
      now.paid = now.repaid + now.interest;
    }
    schedule.months.push_back({.month = month,
                               .payment = now.paid - before.paid,
                               .interest = now.interest - before.interest,
                               .principal = now.repaid - before.repaid,
                               .balance = principal - now.repaid});
    before = now;
  }
  schedule.totalInterest = interest;
  schedule.totalPrincipal = principal;
  schedule.totalPayment = paid;
  return schedule;
}

}  // namespace calc
