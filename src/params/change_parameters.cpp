/*
 * Asks whether a parameter of a calculation should change, and carries the change out.
 * AskChangeParameters repeats a one-line question until a key settles it; Y hands over to
 * ChangeOneParameter, which offers the list that ChangeList picks for the calculation code and
 * asks for the chosen input again. Both work directly on the caller's inputs, RowCount and
 * leave_flag; the calculation itself is not run here. A snapshot taken before the question brings
 * back screen, window and cursor after the loan method help.
 */
#include "params/change_parameters.h"

#include <span>

#include "dos/screen_image.h"
#include "help/loan_methods.h"
#include "params/param_menu.h"
#include "pc/pc.h"
#include "pc/scan_codes.h"
#include "shell/menu_bar.h"
#include "shell/quidqt_state.h"

namespace params {
namespace {

using calc::CalcInput;

constexpr int kEsc = 27;

constexpr ParamEntry kPrinciple{'P', "rinciple", CalcInput::Principal};
constexpr ParamEntry kMonthlyPayment{'M', "onthly Payment", CalcInput::MonthlyPayment};
// Edits the same input as kMonthlyPayment; only the leading character and the label differ.
constexpr ParamEntry kAmountOfPayment{'A', "mount of Payment", CalcInput::MonthlyPayment};
constexpr ParamEntry kInterestRate{'I', "nterest Rate", CalcInput::Rate};
constexpr ParamEntry kNumberOfPayments{'N', "umber of Payments", CalcInput::PaymentCount};
constexpr ParamEntry kPaymentsMade{'#', " of Payments Made", CalcInput::PaymentsMade};
// Has no input, which ChangeOneParameter takes as the order to switch the loan method instead of
// asking for a value.
constexpr ParamEntry kRecalculate{'R', "ecalculate"};
constexpr ParamEntry kFutureValue{'F', "uture Value", CalcInput::FutureValue};
constexpr ParamEntry kCompoundFrequency{'C', "ompound Frequency", CalcInput::Compoundings};
constexpr ParamEntry kYearsToMaturity{'Y', "ears to Maturity", CalcInput::YearsToMaturity};
constexpr ParamEntry kDepositAmount{'$', "Con't. Dep. Amount", CalcInput::Deposit};
constexpr ParamEntry kDepositsPerYear{'D', "eposits per Year", CalcInput::DepositsPerYear};
constexpr ParamEntry kWithdrawlFrequency{'W', "ithdrawl Frequency", CalcInput::WithdrawalsPerYear};
constexpr ParamEntry kTimeInYears{'T', "ime in Years", CalcInput::YearsOfWithdrawal};
constexpr ParamEntry kValueToWithdraw{'V', "alue to Withdraw", CalcInput::Withdrawal};

// The order within a list matters, since the menu's choice is a position counted from 1. No two
// entries of one list share a leading character.
constexpr ParamEntry kLoanPaymentList[] = {kPrinciple, kInterestRate, kNumberOfPayments,
                                           kRecalculate};
constexpr ParamEntry kLoanPrincipalList[] = {kMonthlyPayment, kInterestRate, kNumberOfPayments,
                                             kRecalculate};
constexpr ParamEntry kPayoffList[] = {kPrinciple, kAmountOfPayment, kNumberOfPayments,
                                      kPaymentsMade};
constexpr ParamEntry kLoanTermList[] = {kPrinciple, kInterestRate, kAmountOfPayment, kRecalculate};
constexpr ParamEntry kYearsList[] = {kPrinciple, kInterestRate, kFutureValue, kCompoundFrequency};
constexpr ParamEntry kPresentValueList[] = {kYearsToMaturity, kInterestRate, kFutureValue,
                                            kCompoundFrequency};
constexpr ParamEntry kMaturityValueList[] = {kPrinciple, kInterestRate, kYearsToMaturity,
                                             kCompoundFrequency};
constexpr ParamEntry kDepositValueList[] = {kDepositAmount, kInterestRate, kYearsToMaturity,
                                            kDepositsPerYear, kCompoundFrequency};
constexpr ParamEntry kDepositAmountList[] = {kFutureValue, kInterestRate, kYearsToMaturity,
                                             kDepositsPerYear, kCompoundFrequency};
constexpr ParamEntry kWithdrawalList[] = {kPrinciple, kInterestRate, kCompoundFrequency,
                                          kWithdrawlFrequency, kTimeInYears};
constexpr ParamEntry kPrincipalNeededList[] = {kValueToWithdraw, kInterestRate,
                                               kCompoundFrequency, kWithdrawlFrequency,
                                               kTimeInYears};
constexpr ParamEntry kHowLongList[] = {kPrinciple, kInterestRate, kCompoundFrequency,
                                       kWithdrawlFrequency, kValueToWithdraw};

// The spans view constant arrays at namespace scope, so they stay valid after the return. A code
// without a list, such as 10, gives an empty span, for which the menu must leave the choice at 0.
std::span<const ParamEntry> ChangeList(int CalcCode) {
  switch (CalcCode) {
    case 1: return kLoanPaymentList;
    case 2: return kLoanPrincipalList;
    case 3: return kPayoffList;
    case 4: return kLoanTermList;
    case 5: return kYearsList;
    case 6: return kPresentValueList;
    case 7: return kMaturityValueList;
    case 8: return kDepositValueList;
    case 9: return kDepositAmountList;
    case 11: return kWithdrawalList;
    case 12: return kPrincipalNeededList;
    case 13: return kHowLongList;
    default: return {};
  }
}

// The payment, payoff, and term and growth loops answer Alt-M; the deposit
// and withdrawal loops do not.
bool ServesLoanMethod(int CalcCode) { return CalcCode >= 1 && CalcCode <= 7; }

// The question's surroundings, taken before it is first written and put back
// after every service.
struct QuestionContext {
  pc::WindowRect window;
  int x = 1, y = 1;
  dos::ScreenImage image{};
};

// The window is set before the cursor because x and y were read while that window was current.
void PutBack(pc::Pc& pc, const settings::ColorScheme& colors, const QuestionContext& context) {
  dos::RestoreScreen(pc, context.image);
  pc.crt.SetBackgroundWhole(colors.WorkBack);
  pc.crt.TextColor(colors.PromptText);
  pc.crt.SetWindow(context.window);
  pc.crt.GotoXY(context.x, context.y);
}

// ClrEol clears only from the cursor on, so the cursor first goes to column 1; the next round
// writes the question from there.
void ClearQuestionLine(pc::Crt& crt) {
  crt.GotoXY(1, crt.WhereY());
  crt.ClrEol();
}

}  // namespace

// Sets leave_flag itself only for N, Esc and F5; after Y it is left to the menu.
void AskChangeParameters(pc::Pc& pc, shell::QuidqtState& state, calc::CalcInputs& inputs,
                         int& RowCount, int CalcCode, std::uint8_t& leave_flag) {
  pc::Crt& crt = pc.crt;
  QuestionContext context;
  context.window = crt.CurrentWindow();
  context.x = crt.WhereX();
  context.y = crt.WhereY();
  dos::SaveScreen(pc, context.image);
  for (;;) {
    crt.SetBackgroundWhole(state.colors.WorkBack);
    crt.ClrEol();
    crt.TextColor(state.colors.QuestionText);
    crt.Write("Change Parameters (Y/N):  ");
    const std::uint8_t key = pc.keyboard.ReadKey();
    if (key != 0) {
      if (key == kEsc || key == 'N' || key == 'n') {
        leave_flag = 1;
        return;
      }
      if (key == 'Y' || key == 'y') {
        ChangeOneParameter(pc, state, inputs, RowCount, CalcCode, leave_flag);
        return;
      }
      ClearQuestionLine(crt);
      continue;
    }
    // A 0 announces an extended key, whose scan code comes next. It is read at once, or the next
    // round would take it for an ordinary key.
    const std::uint8_t scan = pc.keyboard.ReadKey();
    // From code 8 up Alt-M fails this test and ends in the last branch, which clears the line and
    // asks again.
    if (scan == pc::scan::AltM && ServesLoanMethod(CalcCode)) {
      help::ExplainLoanMethods(pc, state.colors, state.CalcMethod);
      PutBack(pc, state.colors, context);
    } else if (scan == pc::scan::F5) {
      shell::MenuBar(pc, state);
      leave_flag = 1;
      return;
    } else {
      ClearQuestionLine(crt);
    }
  }
}

void ChangeOneParameter(pc::Pc& pc, shell::QuidqtState& state, calc::CalcInputs& inputs,
                        int& RowCount, int CalcCode, std::uint8_t& leave_flag) {
  std::uint8_t EscapeFlag = 0;
  int chosen = 0;
  const std::span<const ParamEntry> list = ChangeList(CalcCode);
  ShowParamMenu(pc, state.colors, list, chosen, leave_flag);
  if (chosen == 0) return;
  // With code 3, a choice of 4 reads index 3, kPaymentsMade.
  const ParamEntry& entry = list[static_cast<std::size_t>(chosen - 1)];
  if (!entry.input) {
    state.CalcMethod = state.CalcMethod == shell::kMethodA ? shell::kMethodE : shell::kMethodA;
    return;
  }
  pc::Crt& crt = pc.crt;
  crt.SetBackgroundWhole(state.colors.WorkBack);
  crt.TextColor(state.colors.PromptText);
  crt.ClrEol();
  // All inputs are copied, since the follow-up question may alter a second one; an escape at
  // either question then undoes both.
  const calc::CalcInputs before = inputs;
  calc::AskInput(pc, state.colors, *entry.input, inputs, EscapeFlag);
  // Fewer payments than are already made: the payments made are asked again
  // within the new number.
  if (EscapeFlag == 0 && inputs.PaymentsMade > inputs.PaymentCount) {
    calc::AskInput(pc, state.colors, CalcInput::PaymentsMade, inputs, EscapeFlag);
  }
  if (EscapeFlag == 1) {
    inputs = before;
    // RowCount steps back by one but not below 0: 3 becomes 2, 0 stays 0.
    if (RowCount > 0) --RowCount;
  } else {
    crt.GotoXY(1, crt.WhereY() - 1);
  }
}

}  // namespace params
