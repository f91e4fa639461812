/*
 * Files the value given for a prompt in the CalcInputs field that belongs to it, and tells which
 * inputs are whole numbers.
 */
#include "engine/calc/calc_inputs.h"

namespace calc {

// True for just the two inputs that StoreInput keeps as 16-bit integers; the two functions have to
// change together.
bool IsWholeInput(CalcInput input) {
  return input == CalcInput::PaymentCount || input == CalcInput::PaymentsMade;
}

void StoreInput(CalcInputs& inputs, CalcInput input, double value) {
  const auto whole = static_cast<std::int16_t>(value);
  switch (input) {
    case CalcInput::Principal:
      inputs.Principal = value;
      return;
    case CalcInput::FutureValue:
      inputs.FutureValue = value;
      return;
    case CalcInput::Rate:
      inputs.Rate = value;
      return;
    case CalcInput::PaymentCount:
      // The conversion cuts a fraction off without rounding: 12.9 is stored as 12.
      inputs.PaymentCount = whole;
      return;
    case CalcInput::MonthlyPayment:
      inputs.Payment = value;
      return;
    case CalcInput::Withdrawal:
      inputs.Withdrawal = value;
      return;
    case CalcInput::PaymentsMade:
      inputs.PaymentsMade = whole;
      return;
    // Both prompts fill the same field, so a later answer to either replaces the earlier one.
    case CalcInput::YearsToMaturity:
    case CalcInput::YearsOfWithdrawal:
      inputs.Years = value;
      return;
    case CalcInput::Deposit:
      inputs.Deposit = value;
      return;
    case CalcInput::DepositsPerYear:
      inputs.DepositsPerYear = value;
      return;
    case CalcInput::WithdrawalsPerYear:
      inputs.WithdrawalsPerYear = value;
      return;
    case CalcInput::Compoundings:
      inputs.Compoundings = value;
      return;
  }
}

}  // namespace calc
