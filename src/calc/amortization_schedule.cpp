/*
 * Splits a loan into monthly rows of whole cents that add up exactly to its rounded interest and
 * principal. Unrounded running sums feed rounded ones, and each row is the difference of two
 * successive rounded sums, so rounding errors do not build up. A count of zero or less gives
 * totals without rows.
 */
#include "calc/amortization_schedule.h"

#include <algorithm>

#include "calc/loan_formulas.h"
#include "calc/loan_method.h"
#include "output/cents.h"

namespace calc {

AmortizationSchedule ScheduleOfLoan(double P, double r, std::int16_t payment_count,
                                    std::uint8_t CalcMethod) {
  const LoanPayment loan = MonthlyPayment(P, r, payment_count, CalcMethod);
  const double n = payment_count;
  const double monthly_rate = (r / 100) / 12;
  const std::int64_t principal_cents = output::Cents(P);
  const std::int64_t interest_cents = output::Cents(loan.interest);

  AmortizationSchedule schedule;
  double balance = P;  // the exact schedule
  double interest_so_far = 0;
  double repaid_so_far = 0;
  std::int64_t interest_before = 0;  // the rounded one, through the month before
  std::int64_t repaid_before = 0;
  for (int month = 1; month <= payment_count; ++month) {
    const double interest = balance * monthly_rate;
    // Outside method A the principal is level: 1200 over 12 months at 12% repays 100 a month, with
    // interest of 12, then 11.
    const double repaid = CalcMethod == kMethodA ? loan.payment - interest : P / n;
    balance -= repaid;
    interest_so_far += interest;
    repaid_so_far += repaid;

    const bool last = month == payment_count;
    // The clamp keeps a month from going negative or past the total, which must not itself be
    // negative; the last month takes the cents left over.
    const std::int64_t interest_through =
        last ? interest_cents
             : std::clamp(output::Cents(interest_so_far), interest_before, interest_cents);
    const std::int64_t repaid_through =
        last ? principal_cents
             : std::clamp(output::Cents(repaid_so_far), repaid_before, principal_cents);
    ScheduleMonth row{.month = month,
                      .interest = interest_through - interest_before,
                      .principal = repaid_through - repaid_before,
                      .balance = principal_cents - repaid_through};
    row.payment = row.interest + row.principal;
    schedule.months.push_back(row);
    interest_before = interest_through;
    repaid_before = repaid_through;
  }
  schedule.total_interest = interest_cents;
  schedule.total_principal = principal_cents;
  schedule.total_payment = interest_cents + principal_cents;
  return schedule;
}

}  // namespace calc
