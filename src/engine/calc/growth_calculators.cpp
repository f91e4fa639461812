#include "engine/calc/calculations.h"
#include "engine/calc/growth_formulas.h"

namespace calc {
namespace {

using output::HistoryRow;

HistoryRow GrowthRow(double principal, const CalcInputs& in, double years, double maturity) {
  return HistoryRow{.Principal = principal, .Rate = in.Rate, .MaturityValue = maturity, .Years = years};
}

HistoryRow DepositRow(const DepositGrowth& grown, const CalcInputs& in) {
  return HistoryRow{.TotalInterest = grown.interest,
                    .Rate = in.Rate,
                    .MaturityValue = grown.maturity_value,
                    .Years = in.Years,
                    .Deposit = grown.deposit,
                    .PeriodCount = grown.deposit_count,
                    .TotalDeposited = grown.total_deposited};
}

}  // namespace

CalcOutcome CalculateYearsToMaturity(const CalcInputs& in, CalcMethod) {
  const std::optional<double> years =
      YearsToMaturity(in.Principal, in.FutureValue, in.Rate, in.Compoundings);
  if (!years) return SpecialCaseMessage{SpecialCase::NoChangeInPrincipal};
  return GrowthRow(in.Principal, in, *years, in.FutureValue);
}

CalcOutcome CalculatePresentValue(const CalcInputs& in, CalcMethod) {
  const double principal = PresentValue(in.FutureValue, in.Years, in.Rate, in.Compoundings);
  return GrowthRow(principal, in, in.Years, in.FutureValue);
}

CalcOutcome CalculateMaturityValue(const CalcInputs& in, CalcMethod) {
  const double maturity = MaturityValue(in.Principal, in.Years, in.Rate, in.Compoundings);
  if (maturity > kMaturityLimit) return SpecialCaseMessage{SpecialCase::OverOneBillion, maturity};
  return GrowthRow(in.Principal, in, in.Years, maturity);
}

CalcOutcome CalculateDepositMaturityValue(const CalcInputs& in, CalcMethod) {
  return DepositRow(
      ContinuousDepositValue(in.Deposit, in.Years, in.Rate, in.DepositsPerYear, in.Compoundings),
      in);
}

CalcOutcome CalculateDepositAmount(const CalcInputs& in, CalcMethod) {
  return DepositRow(
      DepositForFutureValue(in.FutureValue, in.Years, in.Rate, in.DepositsPerYear, in.Compoundings),
      in);
}

}  // namespace calc
