#pragma once
#include <cstdint>

namespace calc {

// The inputs of one calculator visit; each calculator uses its own few and
// all start at 0.
struct CalcInputs {
  double principal = 0;           // P: loan principal, sum invested or available
  double payment = 0;             // M: the monthly loan payment
  double rate = 0;                // r: A.P.R. in percent
  std::int16_t paymentCount = 0;  // n: monthly payments of the loan
  std::int16_t paymentsMade = 0;  // k: payments already made (F2)
  double futureValue = 0;         // FV aimed at
  double compoundings = 0;        // m: compoundings per year
  double years = 0;               // t: years to maturity, or of withdrawal
  double deposit = 0;             // D: each regular deposit
  double depositsPerYear = 0;     // k: deposits per year (F8, Ctrl-F8)
  double withdrawal = 0;          // W: each withdrawal
  double withdrawalsPerYear = 0;  // w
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
