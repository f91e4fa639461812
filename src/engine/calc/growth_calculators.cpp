/*
 * Turns a set of inputs into a history row for the single-deposit and regular-deposit
 * calculations. Each calculator passes its inputs to one formula, then GrowthRow or DepositRow
 * pairs the answer with the inputs it came from; two of them can return a special-case message
 * instead. The CalcMethod parameter goes unused, since these formulas do not depend on the loan
 * method.
 */
#include "engine/calc/calculations.h"
#include "engine/calc/growth_formulas.h"

namespace calc {
namespace {

using output::HistoryRow;

HistoryRow GrowthRow(double principal, const CalcInputs& in, double years, double maturity) {
  return HistoryRow{
      .principal = principal, .rate = in.rate, .maturityValue = maturity, .years = years};
}

// Takes the deposit from the formula's result, not from the inputs, because in
// CalculateDepositAmount it is the unknown.
HistoryRow DepositRow(const DepositGrowth& grown, const CalcInputs& in) {
  return HistoryRow{.totalInterest = grown.interest,
                    .rate = in.rate,
                    .maturityValue = grown.maturityValue,
                    .years = in.years,
                    .deposit = grown.deposit,
                    .periodCount = grown.depositCount,
                    .totalDeposited = grown.totalDeposited};
}

}  // namespace

CalcOutcome CalculateYearsToMaturity(const CalcInputs& in, CalcMethod) {
  const std::optional<double> years =
      YearsToMaturity(in.principal, in.futureValue, in.rate, in.compoundings);
  // No result means the rate adds nothing. Equal principal and future value at a working rate give
  // 0 years, which is a normal row.
  if (!years) return SpecialCaseMessage{SpecialCase::NoChangeInPrincipal};
  return GrowthRow(in.principal, in, *years, in.futureValue);
}

CalcOutcome CalculatePresentValue(const CalcInputs& in, CalcMethod) {
  const double principal = PresentValue(in.futureValue, in.years, in.rate, in.compoundings);
  return GrowthRow(principal, in, in.years, in.futureValue);
}

CalcOutcome CalculateMaturityValue(const CalcInputs& in, CalcMethod) {
  const double maturity = MaturityValue(in.principal, in.years, in.rate, in.compoundings);
  // The limit itself still passes; an overflow to infinity does not, and the message carries the
  // computed figure.
  if (maturity > kMaturityLimit) return SpecialCaseMessage{SpecialCase::OverOneBillion, maturity};
  return GrowthRow(in.principal, in, in.years, maturity);
}

CalcOutcome CalculateDepositMaturityValue(const CalcInputs& in, CalcMethod) {
  return DepositRow(
      ContinuousDepositValue(in.deposit, in.years, in.rate, in.depositsPerYear, in.compoundings),
      in);
}

CalcOutcome CalculateDepositAmount(const CalcInputs& in, CalcMethod) {
  return DepositRow(
      DepositForFutureValue(in.futureValue, in.years, in.rate, in.depositsPerYear, in.compoundings),
      in);
}

}  // namespace calc
