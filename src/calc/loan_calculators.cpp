/*
 * Works out a loan's payment, principal, payoff or term. An entry point passes its code, prompts
 * and calculation function to RunCalculator, which asks the prompts and then calls the function
 * with the inputs and the current loan method. Results go back as a row. A term that never ends or
 * does not fit the payment count is told in two rows at the top instead, and the window is then
 * left on row 3 for the question that follows.
 */
#include <cstdint>
#include <limits>

#include "calc/calculator_screen.h"
#include "calc/calculators.h"
#include "calc/loan_formulas.h"
#include "output/text_fields.h"
#include "pc/pc.h"

namespace calc {
namespace {

using output::HistoryRow;

// 2147483647, which a double holds exactly. A term of 2147483647 months still gets a row;
// 2147483648 gets the message.
constexpr double kLongestTerm = std::numeric_limits<std::int32_t>::max();

// The two message rows at the top, black; the question then goes on row 3.
void ClearMessageRows(pc::Crt& crt) {
  // The window comes first because ClrScr clears just the current window: rows 1 and 2 go, and the
  // rest of the screen stays.
  crt.Window(1, 1, 80, 2);
  crt.SetTextAttr(0);
  crt.ClrScr();
}

// The payment never repays the loan: the message blinks for a moment, then
// stays with the least payment that would.
void ShowInfiniteDiversion(pc::Pc& pc, double minimum_payment) {
  pc::Crt& crt = pc.crt;
  ClearMessageRows(crt);
  // 140 is 128 + 12: colour 12, used for the lasting text below, with the blink bit added.
  crt.TextColor(140);
  crt.Write("Infinite Diversion...");
  // Delay counts milliseconds, so the blinking text stands for 1.2 seconds.
  pc.timer.Delay(1200);
  // Removes the blinking line and returns to column 1 of the same row, so the steady text takes
  // its place rather than following it.
  crt.DelLine();
  crt.GotoXY(1, crt.WhereY());
  crt.SetTextAttr(0);
  crt.TextColor(12);
  crt.WriteLn("Infinite Diversion...");
  crt.Write("Minimum Payment:  $ " + output::FixedText(minimum_payment, 0, 2));
  crt.Window(1, 3, 80, 3);
}

// A term beyond the 32-bit count of payments: told in full instead of a row.
void ShowTermTooLong(pc::Crt& crt, double months) {
  ClearMessageRows(crt);
  crt.TextColor(12);
  crt.WriteLn("Term exceeds 2147483647 payments...");
  crt.Write("Payments needed:  " + output::FixedText(months, 0, 0));
  crt.Window(1, 3, 80, 3);
}

std::optional<HistoryRow> CalculateLoanPayment(pc::Pc&, const CalcInputs& in,
                                               std::uint8_t CalcMethod) {
  // The method is used for the payment and also stored in the row, so the table can show which one
  // a row was worked out with.
  const LoanPayment found = MonthlyPayment(in.Principal, in.Rate, in.PaymentCount, CalcMethod);
  return HistoryRow{.Principal = in.Principal,
                    .TotalInterest = found.interest,
                    .Rate = in.Rate,
                    .Payment = found.payment,
                    .PaymentCount = in.PaymentCount,
                    .Method = CalcMethod};
}

std::optional<HistoryRow> CalculateLoanPrincipal(pc::Pc& pc, const CalcInputs& in,
                                                 std::uint8_t CalcMethod) {
  const LoanPrincipal found =
      PrincipalOfLoan(pc, in.Payment, in.Rate, in.PaymentCount, CalcMethod);
  return HistoryRow{.Principal = found.principal,
                    .TotalInterest = found.interest,
                    .Rate = in.Rate,
                    .Payment = in.Payment,
                    .PaymentCount = in.PaymentCount,
                    .Method = CalcMethod};
}

// The loan method plays no part in a payoff. PaymentCount in the row holds the payments already
// made, not the length of the loan, which goes into the formula alone.
std::optional<HistoryRow> CalculateLoanPayoff(pc::Pc&, const CalcInputs& in, std::uint8_t) {
  const LoanPayoff found = PayoffNow(in.Principal, in.PaymentCount, in.Payment, in.PaymentsMade);
  return HistoryRow{.Principal = in.Principal,
                    .TotalInterest = found.interest_paid,
                    .PayoffAmount = found.payoff,
                    .PaymentCount = in.PaymentsMade};
}

std::optional<HistoryRow> CalculateTermOfLoan(pc::Pc& pc, const CalcInputs& in,
                                              std::uint8_t CalcMethod) {
  const LoanTerm found = TermOfLoan(in.Principal, in.Payment, in.Rate, CalcMethod);
  // Tested before months is looked at, since a loan that is never repaid has no term to compare.
  if (found.never_repaid) {
    ShowInfiniteDiversion(pc, found.minimum_payment);
    return std::nullopt;
  }
  // Has to come before the cast below: converting a double beyond the range of int32_t is
  // undefined behaviour.
  if (found.months > kLongestTerm) {
    ShowTermTooLong(pc.crt, found.months);
    return std::nullopt;
  }
  return HistoryRow{.Principal = in.Principal,
                    .Rate = in.Rate,
                    .Payment = in.Payment,
                    .Years = found.years,
                    .PaymentCount = static_cast<std::int32_t>(found.months),
                    .Method = CalcMethod};
}

// Asked in this order. The payoff list is the one without a rate, as PayoffNow works from the
// payments alone.
constexpr CalcInput kLoanPaymentPrompts[] = {CalcInput::Principal, CalcInput::Rate,
                                             CalcInput::PaymentCount};
constexpr CalcInput kLoanPrincipalPrompts[] = {CalcInput::MonthlyPayment, CalcInput::Rate,
                                               CalcInput::PaymentCount};
constexpr CalcInput kLoanPayoffPrompts[] = {CalcInput::Principal, CalcInput::PaymentCount,
                                            CalcInput::MonthlyPayment, CalcInput::PaymentsMade};
constexpr CalcInput kTermOfLoanPrompts[] = {CalcInput::Principal, CalcInput::MonthlyPayment,
                                            CalcInput::Rate};

}  // namespace

void FindLoanPayment(pc::Pc& pc, shell::QuidqtState& state) {
  // Codes 1 to 4 are the ones IsLoanCalculator accepts, which puts Alt-M in the footer.
  RunCalculator(pc, state, {1, kLoanPaymentPrompts, CalculateLoanPayment});
}

void FindLoanPrincipal(pc::Pc& pc, shell::QuidqtState& state) {
  RunCalculator(pc, state, {2, kLoanPrincipalPrompts, CalculateLoanPrincipal});
}

void FindLoanPayoff(pc::Pc& pc, shell::QuidqtState& state) {
  RunCalculator(pc, state, {3, kLoanPayoffPrompts, CalculateLoanPayoff});
}

void FindTermOfLoan(pc::Pc& pc, shell::QuidqtState& state) {
  RunCalculator(pc, state, {4, kTermOfLoanPrompts, CalculateTermOfLoan});
}

}  // namespace calc
