/*
 * Works out capital growth for a single sum (years, present value or maturity value) and for
 * regular deposits (maturity value or deposit amount). An entry point gives RunCalculator its
 * code, prompts and calculation function, and RunCalculator calls that function with the collected
 * inputs until the user leaves. The function calls a growth formula and packs the result into a
 * row through GrowthRow or DepositRow. Two cases write a message and answer no row: a term that
 * cannot be found, and a maturity value above the limit.
 */
#include "calc/calculator_screen.h"
#include "calc/calculators.h"
#include "calc/growth_formulas.h"
#include "pc/pc.h"

namespace calc {
namespace {

using output::HistoryRow;

// F7 at a zero rate: the principal never grows.
void ShowNoChange(pc::Crt& crt) {
  crt.ClrScr();
  crt.WriteLn();
  crt.WriteLn("No change in Principle.");
  crt.WriteLn("Interest Rate = 0");
}

// Stands in for the row when CalculateMaturityValue finds a sum above kMaturityLimit.
void ShowOneBillion(pc::Crt& crt) {
  crt.ClrScr();
  crt.WriteLn("Maturity value equals or exceeds $1 billion.");
}

// Principal, years and maturity come as arguments because the figure solved for differs by caller,
// while the rate is an input for all three. Fields not named here keep their defaults. Designated
// initializers have to follow the order in which HistoryRow declares its fields.
HistoryRow GrowthRow(double principal, const CalcInputs& in, double years, double maturity) {
  return HistoryRow{.Principal = principal, .Rate = in.Rate, .MaturityValue = maturity, .Years = years};
}

// Deposit, interest and totals come from the formula's result, so the row fits whether the deposit
// was typed or solved for. Rate and years are typed in both cases.
HistoryRow DepositRow(const DepositGrowth& grown, const CalcInputs& in) {
  return HistoryRow{.TotalInterest = grown.interest,
                    .Rate = in.Rate,
                    .MaturityValue = grown.maturity_value,
                    .Years = in.Years,
                    .Deposit = grown.deposit,
                    .PeriodCount = grown.deposit_count,
                    .TotalDeposited = grown.total_deposited};
}

std::optional<HistoryRow> CalculateYearsToMaturity(pc::Pc& pc, const CalcInputs& in,
                                                   std::uint8_t) {
  const std::optional<double> years =
      YearsToMaturity(in.Principal, in.FutureValue, in.Rate, in.Compoundings);
  // No years come back when the principal cannot grow, so there is nothing to put in a row.
  if (!years) {
    ShowNoChange(pc.crt);
    return std::nullopt;
  }
  return GrowthRow(in.Principal, in, *years, in.FutureValue);
}

std::optional<HistoryRow> CalculatePresentValue(pc::Pc& pc, const CalcInputs& in, std::uint8_t) {
  const double principal = PresentValue(pc, in.FutureValue, in.Years, in.Rate, in.Compoundings);
  // The principal is the figure found; the future value typed goes into the row as its maturity
  // value.
  return GrowthRow(principal, in, in.Years, in.FutureValue);
}

std::optional<HistoryRow> CalculateMaturityValue(pc::Pc& pc, const CalcInputs& in, std::uint8_t) {
  const double maturity = MaturityValue(pc, in.Principal, in.Years, in.Rate, in.Compoundings);
  // The value is worked out first and compared afterwards, so one above the limit never reaches
  // the table.
  if (maturity > kMaturityLimit) {
    ShowOneBillion(pc.crt);
    return std::nullopt;
  }
  return GrowthRow(in.Principal, in, in.Years, maturity);
}

std::optional<HistoryRow> CalculateDepositMaturityValue(pc::Pc& pc, const CalcInputs& in,
                                                        std::uint8_t) {
  return DepositRow(ContinuousDepositValue(pc, in.Deposit, in.Years, in.Rate, in.DepositsPerYear,
                                           in.Compoundings),
                    in);
}

std::optional<HistoryRow> CalculateDepositAmount(pc::Pc& pc, const CalcInputs& in, std::uint8_t) {
  return DepositRow(DepositForFutureValue(pc, in.FutureValue, in.Years, in.Rate,
                                          in.DepositsPerYear, in.Compoundings),
                    in);
}

// These lists set the order of the questions, which need not match the order of the formulas'
// parameters. Each leaves out the figure its calculator finds. Calculator keeps a span over the
// list, not a copy, so the arrays have to outlive the run, as these constants do.
constexpr CalcInput kYearsToMaturityPrompts[] = {CalcInput::Principal, CalcInput::FutureValue,
                                                 CalcInput::Rate, CalcInput::Compoundings};
constexpr CalcInput kPresentValuePrompts[] = {CalcInput::FutureValue, CalcInput::YearsToMaturity,
                                              CalcInput::Rate, CalcInput::Compoundings};
constexpr CalcInput kMaturityValuePrompts[] = {CalcInput::Principal, CalcInput::YearsToMaturity,
                                               CalcInput::Rate, CalcInput::Compoundings};
constexpr CalcInput kDepositMaturityValuePrompts[] = {
    CalcInput::Deposit, CalcInput::YearsToMaturity, CalcInput::Rate, CalcInput::DepositsPerYear,
    CalcInput::Compoundings};
constexpr CalcInput kDepositAmountPrompts[] = {CalcInput::FutureValue, CalcInput::YearsToMaturity,
                                               CalcInput::Rate, CalcInput::DepositsPerYear,
                                               CalcInput::Compoundings};

}  // namespace

void FindYearsToMaturity(pc::Pc& pc, shell::QuidqtState& state) {
  // Codes 5 to 9 belong to growth; they choose the banner and the table kind, and fall outside the
  // loan range that shows Alt-M.
  RunCalculator(pc, state, {5, kYearsToMaturityPrompts, CalculateYearsToMaturity});
}

void FindPresentValue(pc::Pc& pc, shell::QuidqtState& state) {
  RunCalculator(pc, state, {6, kPresentValuePrompts, CalculatePresentValue});
}

void FindMaturityValue(pc::Pc& pc, shell::QuidqtState& state) {
  RunCalculator(pc, state, {7, kMaturityValuePrompts, CalculateMaturityValue});
}

void FindDepositMaturityValue(pc::Pc& pc, shell::QuidqtState& state) {
  RunCalculator(pc, state, {8, kDepositMaturityValuePrompts, CalculateDepositMaturityValue});
}

void FindDepositAmount(pc::Pc& pc, shell::QuidqtState& state) {
  RunCalculator(pc, state, {9, kDepositAmountPrompts, CalculateDepositAmount});
}

}  // namespace calc
