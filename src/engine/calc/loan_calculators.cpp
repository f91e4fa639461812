/*
 * Runs the loan calculations and returns each result as a history row, or as a special-case
 * message when a term cannot be shown as one. Inputs pass unchanged to the loan formulas, and the
 * row combines them with what was found. The method goes into the row as well, except for the
 * payoff, whose formula uses none.
 */
#include <cstdint>
#include <limits>

#include "engine/calc/calculations.h"
#include "engine/calc/loan_formulas.h"

namespace calc {
namespace {

// Held as a double so that it compares directly with LoanTerm::months; 2,147,483,647 is exact in
// that type.
constexpr double kLongestTerm = std::numeric_limits<std::int32_t>::max();

}  // namespace

CalcOutcome CalculateLoanPayment(const CalcInputs& in, CalcMethod method) {
  const LoanPayment found = MonthlyPayment(in.principal, in.rate, in.paymentCount, method);
  return output::HistoryRow{.principal = in.principal,
                            .totalInterest = found.interest,
                            .rate = in.rate,
                            .payment = found.payment,
                            .paymentCount = in.paymentCount,
                            .method = method};
}

CalcOutcome CalculateLoanPrincipal(const CalcInputs& in, CalcMethod method) {
  const LoanPrincipal found = PrincipalOfLoan(in.payment, in.rate, in.paymentCount, method);
  return output::HistoryRow{.principal = found.principal,
                            .totalInterest = found.interest,
                            .rate = in.rate,
                            .payment = in.payment,
                            .paymentCount = in.paymentCount,
                            .method = method};
}

CalcOutcome CalculateLoanPayoff(const CalcInputs& in, CalcMethod) {
  const LoanPayoff found = PayoffNow(in.principal, in.paymentCount, in.payment, in.paymentsMade);
  // paymentCount holds the payments already made in this row, while in the other loan rows it is
  // the length of the loan.
  return output::HistoryRow{.principal = in.principal,
                            .totalInterest = found.interestPaid,
                            .payoffAmount = found.payoff,
                            .paymentCount = in.paymentsMade};
}

CalcOutcome CalculateTermOfLoan(const CalcInputs& in, CalcMethod method) {
  const LoanTerm found = TermOfLoan(in.principal, in.payment, in.rate, method);
  // Tested first because TermOfLoan leaves months and years at 0 in this case, which would
  // otherwise pass as a real term.
  if (found.neverRepaid) {
    return SpecialCaseMessage{SpecialCase::InfiniteDiversion, found.minimumPayment};
  }
  // Must come before the cast below: converting a double beyond the int32_t range is undefined
  // behaviour.
  if (found.months > kLongestTerm)
    return SpecialCaseMessage{SpecialCase::TermTooLong, found.months};
  return output::HistoryRow{.principal = in.principal,
                            .rate = in.rate,
                            .payment = in.payment,
                            .years = found.years,
                            .paymentCount = static_cast<std::int32_t>(found.months),
                            .method = method};
}

}  // namespace calc
