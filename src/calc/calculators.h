#pragma once

namespace pc {
class Pc;
}
namespace shell {
struct QuidqtState;
}

// The twelve calculators, each entered by its key from the main loop.
namespace calc {

// Amortization.
void FindLoanPayment(pc::Pc& pc, shell::QuidqtState& state);     // F1
void FindLoanPrincipal(pc::Pc& pc, shell::QuidqtState& state);   // Ctrl-F1
void FindLoanPayoff(pc::Pc& pc, shell::QuidqtState& state);      // F2
void FindTermOfLoan(pc::Pc& pc, shell::QuidqtState& state);      // Alt-F1

// Capital growth.
void FindYearsToMaturity(pc::Pc& pc, shell::QuidqtState& state);      // F7
void FindPresentValue(pc::Pc& pc, shell::QuidqtState& state);         // Ctrl-F7
void FindMaturityValue(pc::Pc& pc, shell::QuidqtState& state);        // Alt-F7
void FindDepositMaturityValue(pc::Pc& pc, shell::QuidqtState& state); // F8
void FindDepositAmount(pc::Pc& pc, shell::QuidqtState& state);        // Ctrl-F8

// Capital depreciation.
void FindWithdrawalAmount(pc::Pc& pc, shell::QuidqtState& state);   // F9
void FindPrincipalNeeded(pc::Pc& pc, shell::QuidqtState& state);    // Ctrl-F9
void FindHowLongMoneyLasts(pc::Pc& pc, shell::QuidqtState& state);  // Alt-F9

}  // namespace calc
