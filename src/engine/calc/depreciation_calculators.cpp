/*
 * Fits the three withdrawal formulas to the shared Calculation signature: inputs are unpacked, the
 * formula runs, and its result becomes a history row or a special case. The method parameter is
 * unnamed because none of them uses it.
 */
#include "engine/calc/calculations.h"
#include "engine/calc/depreciation_formulas.h"

namespace calc {
namespace {

// The rate comes from the inputs, as Withdrawals does not carry it.
output::HistoryRow WithdrawalRow(const Withdrawals& found, const CalcInputs& in) {
  return output::HistoryRow{.principal = found.principal,
                            .totalInterest = found.interest,
                            .rate = in.rate,
                            .maturityValue = found.TotalWithdrawn(),
                            .payment = found.withdrawal,
                            .years = found.years,
                            .periodCount = found.withdrawalCount};
}

}  // namespace

CalcOutcome CalculateWithdrawalAmount(const CalcInputs& in, CalcMethod) {
  return WithdrawalRow(
      WithdrawalAmount(in.principal, in.rate, in.compoundings, in.withdrawalsPerYear, in.years),
      in);
}

CalcOutcome CalculatePrincipalNeeded(const CalcInputs& in, CalcMethod) {
  // The formulas take their doubles in differing orders, so a swapped pair would still compile.
  return WithdrawalRow(
      PrincipalNeeded(in.withdrawal, in.withdrawalsPerYear, in.rate, in.compoundings, in.years),
      in);
}

CalcOutcome CalculateHowLongMoneyLasts(const CalcInputs& in, CalcMethod) {
  const Withdrawals found = HowLongMoneyLasts(in.principal, in.withdrawal, in.withdrawalsPerYear,
                                              in.rate, in.compoundings);
  // Tested before a row is built, because years and count are still 0 in this case.
  if (found.neverRunsOut) {
    return SpecialCaseMessage{SpecialCase::InfiniteDivergence, found.minimumWithdrawal};
  }
  return WithdrawalRow(found, in);
}

}  // namespace calc
