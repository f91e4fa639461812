#include "engine/calc/calculations.h"
#include "engine/calc/depreciation_formulas.h"

namespace calc {
namespace {

output::HistoryRow WithdrawalRow(const Withdrawals& found, const CalcInputs& in) {
  return output::HistoryRow{.Principal = found.principal,
                            .TotalInterest = found.interest,
                            .Rate = in.Rate,
                            .MaturityValue = found.TotalWithdrawn(),
                            .Payment = found.withdrawal,
                            .Years = found.years,
                            .PeriodCount = found.withdrawal_count};
}

}  // namespace

CalcOutcome CalculateWithdrawalAmount(const CalcInputs& in, CalcMethod) {
  return WithdrawalRow(
      WithdrawalAmount(in.Principal, in.Rate, in.Compoundings, in.WithdrawalsPerYear, in.Years),
      in);
}

CalcOutcome CalculatePrincipalNeeded(const CalcInputs& in, CalcMethod) {
  return WithdrawalRow(
      PrincipalNeeded(in.Withdrawal, in.WithdrawalsPerYear, in.Rate, in.Compoundings, in.Years),
      in);
}

CalcOutcome CalculateHowLongMoneyLasts(const CalcInputs& in, CalcMethod) {
  const Withdrawals found = HowLongMoneyLasts(in.Principal, in.Withdrawal, in.WithdrawalsPerYear,
                                              in.Rate, in.Compoundings);
  if (found.never_runs_out) {
    return SpecialCaseMessage{SpecialCase::InfiniteDivergence, found.minimum_withdrawal};
  }
  return WithdrawalRow(found, in);
}

}  // namespace calc
