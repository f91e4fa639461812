#include "entry/ask_input.h"

#include "entry/value_prompts.h"

namespace calc {

void AskInput(pc::Pc& pc, const settings::ColorScheme& colors, CalcInput input, CalcInputs& inputs,
              std::uint8_t& EscapeFlag) {
  switch (input) {
    case CalcInput::Principal:
      return entry::AskPrincipal(pc, colors, inputs.Principal, EscapeFlag);
    case CalcInput::FutureValue:
      return entry::AskFutureValue(pc, colors, inputs.FutureValue, EscapeFlag);
    case CalcInput::Rate:
      return entry::AskRate(pc, colors, inputs.Rate, EscapeFlag);
    case CalcInput::PaymentCount:
      return entry::AskPaymentCount(pc, colors, inputs.PaymentCount, EscapeFlag);
    case CalcInput::MonthlyPayment:
      return entry::AskMonthlyPayment(pc, colors, inputs.Payment, EscapeFlag);
    case CalcInput::Withdrawal:
      return entry::AskWithdrawal(pc, colors, inputs.Withdrawal, EscapeFlag);
    case CalcInput::PaymentsMade:
      return entry::AskPaymentsMade(pc, colors, inputs.PaymentsMade, EscapeFlag,
                                    inputs.PaymentCount);
    case CalcInput::YearsToMaturity:
      return entry::AskYearsToMaturity(pc, colors, inputs.Years, EscapeFlag);
    case CalcInput::YearsOfWithdrawal:
      return entry::AskYearsOfWithdrawal(pc, colors, inputs.Years, EscapeFlag);
    case CalcInput::Deposit:
      return entry::AskDeposit(pc, colors, inputs.Deposit, EscapeFlag);
    case CalcInput::DepositsPerYear:
      return entry::AskDepositsPerYear(pc, colors, inputs.DepositsPerYear, EscapeFlag);
    case CalcInput::WithdrawalsPerYear:
      return entry::AskWithdrawalsPerYear(pc, colors, inputs.WithdrawalsPerYear, EscapeFlag);
    case CalcInput::Compoundings:
      return entry::AskCompoundingsPerYear(pc, colors, inputs.Compoundings, EscapeFlag);
  }
}

}  // namespace calc
