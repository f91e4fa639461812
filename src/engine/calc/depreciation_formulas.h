#pragma once

namespace calc {

// F9, Ctrl-F9 and Alt-F9: equal withdrawals w times a year from a sum that
// earns interest compounded m times a year.
struct Withdrawals {
  bool neverRunsOut = false;     // Alt-F9: the withdrawal does not exceed the interest
  double minimumWithdrawal = 0;  // when it never runs out
  double principal = 0;          // P
  double withdrawal = 0;         // W
  double years = 0;              // t
  double withdrawalCount = 0;    // N = w x t, not rounded
  double interest = 0;           // I
  double TotalWithdrawn() const { return principal + interest; }
};

Withdrawals WithdrawalAmount(double principal, double rate, double compoundings,
                             double withdrawalsPerYear, double years);
Withdrawals PrincipalNeeded(double withdrawal, double withdrawalsPerYear, double rate,
                            double compoundings, double years);
Withdrawals HowLongMoneyLasts(double principal, double withdrawal, double withdrawalsPerYear,
                              double rate, double compoundings);

}  // namespace calc
