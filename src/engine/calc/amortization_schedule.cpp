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

AmortizationSchedule ScheduleOfLoan(double P, double r, std::int16_t payment_count,
                                    CalcMethod method) {
  const LoanPayment loan = MonthlyPayment(P, r, payment_count, method);
  const bool method_a = method == CalcMethod::A;
  const double n = payment_count;
  const double monthly_rate = (r / 100) / 12;
  const std::int64_t principal = output::Cents(P);
  const std::int64_t interest = output::Cents(loan.interest);
  const std::int64_t paid = principal + interest;

  AmortizationSchedule schedule;
  double balance = P;  // the exact schedule
  double interest_so_far = 0;
  double repaid_so_far = 0;
  Through before;
  for (int month = 1; month <= payment_count; ++month) {
    const double month_interest = balance * monthly_rate;
    const double month_repaid = method_a ? loan.payment - month_interest : P / n;
    balance -= month_repaid;
    interest_so_far += month_interest;
    repaid_so_far += month_repaid;

    Through now;
    if (month == payment_count) {
      now = {paid, interest, principal};
    } else if (method_a) {
      // The payment and the interest rounded; the principal what is left,
      // kept from falling below zero or repaying more than the loan.
      now.paid = std::clamp(output::Cents(month * loan.payment), before.paid, paid);
      now.interest = std::clamp(output::Cents(interest_so_far),
                                std::max(before.interest, now.paid - principal),
                                std::min(now.paid - before.repaid, interest));
      now.repaid = now.paid - now.interest;
    } else {
      // The principal and the interest rounded; the payment both together.
      now.repaid = std::clamp(output::Cents(repaid_so_far), before.repaid, principal);
      now.interest = std::clamp(output::Cents(interest_so_far), before.interest, interest);
      now.paid = now.repaid + now.interest;
    }
    schedule.months.push_back({.month = month,
                               .payment = now.paid - before.paid,
                               .interest = now.interest - before.interest,
                               .principal = now.repaid - before.repaid,
                               .balance = principal - now.repaid});
    before = now;
  }
  schedule.total_interest = interest;
  schedule.total_principal = principal;
  schedule.total_payment = paid;
  return schedule;
}

}  // namespace calc
