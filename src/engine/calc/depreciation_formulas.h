#pragma once

namespace calc {

// F9, Ctrl-F9 and Alt-F9: equal withdrawals w times a year from a sum that
// earns interest compounded m times a year.
struct Withdrawals {
  bool never_runs_out = false;     // Alt-F9: the withdrawal does not exceed the interest
  double minimum_withdrawal = 0;   // when it never runs out
  double principal = 0;            // P
  double withdrawal = 0;           // W
  double years = 0;                // t
  double withdrawal_count = 0;     // N = w x t, not rounded
  double interest = 0;             // I
  double TotalWithdrawn() const { return principal + interest; }
};

Withdrawals WithdrawalAmount(double principal, double rate, double compoundings,
                             double withdrawals_per_year, double years);
Withdrawals PrincipalNeeded(double withdrawal, double withdrawals_per_year, double rate,
                            double compoundings, double years);
Withdrawals HowLongMoneyLasts(double principal, double withdrawal, double withdrawals_per_year,
                              double rate, double compoundings);

}  // namespace calc
