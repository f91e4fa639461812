/*
 * Works out money drawn down by regular withdrawals: the amount of a withdrawal, the principal
 * needed, or how long a sum lasts. An entry point hands RunCalculator a calculator code, the
 * prompts to ask first and a calculation function, which runs again after a change of inputs. The
 * function passes the answers to a formula and turns the Withdrawals it gets back into a table
 * row. Where the sum would not run out, it writes a message and answers no row.
 */
#include "calc/calculator_screen.h"
#include "calc/calculators.h"
#include "calc/depreciation_formulas.h"
#include "output/text_fields.h"
#include "pc/pc.h"

namespace calc {
namespace {

using output::HistoryRow;

// Alt-F9 when the withdrawal does not exceed the interest: the sum never
// runs out.
void ShowInfiniteDivergence(pc::Crt& crt, double minimum_withdrawal) {
  crt.ClrScr();
  crt.TextColor(12);
  crt.WriteLn("Infinite Divergence...");
  crt.WriteLn("If these values are correct, your account cannot decrease significantly.");
  crt.WriteLn("Minimum Reasonable Withdrawl:  $ " + output::FixedText(minimum_withdrawal, 0, 2));
}

// Takes the solved figures from found and just the rate from the inputs, so one builder serves
// whichever figure was asked for. MaturityValue carries the total withdrawn here.
HistoryRow WithdrawalRow(const Withdrawals& found, const CalcInputs& in) {
  return HistoryRow{.Principal = found.principal,
                    .TotalInterest = found.interest,
                    .Rate = in.Rate,
                    .MaturityValue = found.TotalWithdrawn(),
                    .Payment = found.withdrawal,
                    .Years = found.years,
                    .PeriodCount = found.withdrawal_count};
}

// The unnamed last parameter is the loan method: the Calculation type requires it, and withdrawals
// have no use for it.
std::optional<HistoryRow> CalculateWithdrawalAmount(pc::Pc& pc, const CalcInputs& in,
                                                    std::uint8_t) {
  return WithdrawalRow(WithdrawalAmount(pc, in.Principal, in.Rate, in.Compoundings,
                                        in.WithdrawalsPerYear, in.Years),
                       in);
}

std::optional<HistoryRow> CalculatePrincipalNeeded(pc::Pc& pc, const CalcInputs& in,
                                                   std::uint8_t) {
  return WithdrawalRow(PrincipalNeeded(pc, in.Withdrawal, in.WithdrawalsPerYear, in.Rate,
                                       in.Compoundings, in.Years),
                       in);
}

std::optional<HistoryRow> CalculateHowLongMoneyLasts(pc::Pc& pc, const CalcInputs& in,
                                                     std::uint8_t) {
  const Withdrawals found = HowLongMoneyLasts(pc, in.Principal, in.Withdrawal,
                                              in.WithdrawalsPerYear, in.Rate, in.Compoundings);
  // Tested before a row is built: an empty answer makes RunCalculator add nothing to the table and
  // go on to the change question.
  if (found.never_runs_out) {
    ShowInfiniteDivergence(pc.crt, found.minimum_withdrawal);
    return std::nullopt;
  }
  return WithdrawalRow(found, in);
}

// The prompts are asked in this order, and the figure to be found is not among them.
constexpr CalcInput kWithdrawalAmountPrompts[] = {CalcInput::Principal, CalcInput::Rate,
                                                  CalcInput::Compoundings,
                                                  CalcInput::WithdrawalsPerYear,
                                                  CalcInput::YearsOfWithdrawal};
constexpr CalcInput kPrincipalNeededPrompts[] = {CalcInput::Withdrawal,
                                                 CalcInput::WithdrawalsPerYear, CalcInput::Rate,
                                                 CalcInput::Compoundings,
                                                 CalcInput::YearsOfWithdrawal};
constexpr CalcInput kHowLongMoneyLastsPrompts[] = {CalcInput::Principal, CalcInput::Withdrawal,
                                                   CalcInput::WithdrawalsPerYear, CalcInput::Rate,
                                                   CalcInput::Compoundings};

}  // namespace

void FindWithdrawalAmount(pc::Pc& pc, shell::QuidqtState& state) {
  // The code picks the banner and, through TableKindFor, the table; being outside 1 to 4 it also
  // gets the capital footer.
  RunCalculator(pc, state, {11, kWithdrawalAmountPrompts, CalculateWithdrawalAmount});
}

void FindPrincipalNeeded(pc::Pc& pc, shell::QuidqtState& state) {
  RunCalculator(pc, state, {12, kPrincipalNeededPrompts, CalculatePrincipalNeeded});
}

void FindHowLongMoneyLasts(pc::Pc& pc, shell::QuidqtState& state) {
  RunCalculator(pc, state, {13, kHowLongMoneyLastsPrompts, CalculateHowLongMoneyLasts});
}

}  // namespace calc
