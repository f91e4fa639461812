#pragma once
#include <cstdint>

namespace calc {

// The inputs of one calculator visit; each calculator uses its own few and
// all start at 0.
struct CalcInputs {
  double Principal = 0;            // P: loan principal, sum invested or available
  double Payment = 0;              // M: the monthly loan payment
  double Rate = 0;                 // r: A.P.R. in percent
  std::int16_t PaymentCount = 0;   // n: monthly payments of the loan
  std::int16_t PaymentsMade = 0;   // k: payments already made (F2)
  double FutureValue = 0;          // FV aimed at
  double Compoundings = 0;         // m: compoundings per year
  double Years = 0;                // t: years to maturity, or of withdrawal
  double Deposit = 0;              // D: each regular deposit
  double DepositsPerYear = 0;      // k: deposits per year (F8, Ctrl-F8)
  double Withdrawal = 0;           // W: each withdrawal
  double WithdrawalsPerYear = 0;   // w
};

// The inputs by the prompt that asks them; engine/entry/input_records holds
// the record of each.
enum class CalcInput {
  Principal,
  FutureValue,
  Rate,
  PaymentCount,
  MonthlyPayment,
  Withdrawal,
  PaymentsMade,
  YearsToMaturity,
  YearsOfWithdrawal,
  Deposit,
  DepositsPerYear,
  WithdrawalsPerYear,
  Compoundings,
};

}  // namespace calc
