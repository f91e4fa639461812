#include <cstdint>
#include <limits>

#include "engine/calc/calculations.h"
#include "engine/calc/loan_formulas.h"

namespace calc {
namespace {

constexpr double kLongestTerm = std::numeric_limits<std::int32_t>::max();

}  // namespace

CalcOutcome CalculateLoanPayment(const CalcInputs& in, CalcMethod method) {
  const LoanPayment found = MonthlyPayment(in.Principal, in.Rate, in.PaymentCount, method);
  return output::HistoryRow{.Principal = in.Principal,
                            .TotalInterest = found.interest,
                            .Rate = in.Rate,
                            .Payment = found.payment,
                            .PaymentCount = in.PaymentCount,
                            .Method = method};
}

CalcOutcome CalculateLoanPrincipal(const CalcInputs& in, CalcMethod method) {
  const LoanPrincipal found = PrincipalOfLoan(in.Payment, in.Rate, in.PaymentCount, method);
  return output::HistoryRow{.Principal = found.principal,
                            .TotalInterest = found.interest,
                            .Rate = in.Rate,
                            .Payment = in.Payment,
                            .PaymentCount = in.PaymentCount,
                            .Method = method};
}

CalcOutcome CalculateLoanPayoff(const CalcInputs& in, CalcMethod) {
  const LoanPayoff found = PayoffNow(in.Principal, in.PaymentCount, in.Payment, in.PaymentsMade);
  return output::HistoryRow{.Principal = in.Principal,
                            .TotalInterest = found.interest_paid,
                            .PayoffAmount = found.payoff,
                            .PaymentCount = in.PaymentsMade};
}

CalcOutcome CalculateTermOfLoan(const CalcInputs& in, CalcMethod method) {
  const LoanTerm found = TermOfLoan(in.Principal, in.Payment, in.Rate, method);
  if (found.never_repaid) {
    return SpecialCaseMessage{SpecialCase::InfiniteDiversion, found.minimum_payment};
  }
  if (found.months > kLongestTerm)
    return SpecialCaseMessage{SpecialCase::TermTooLong, found.months};
  return output::HistoryRow{.Principal = in.Principal,
                            .Rate = in.Rate,
                            .Payment = in.Payment,
                            .Years = found.years,
                            .PaymentCount = static_cast<std::int32_t>(found.months),
                            .Method = method};
}

}  // namespace calc
