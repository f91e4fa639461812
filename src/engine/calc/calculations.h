#pragma once
#include <cstdint>

#include "engine/calc/calculator_records.h"

// The twelve calculations: the inputs of one pass to its row or its special
// case, by the loan method of the run (the loan calculations use it).
namespace calc {

// Amortization.
CalcOutcome CalculateLoanPayment(const CalcInputs& in, CalcMethod method);
CalcOutcome CalculateLoanPrincipal(const CalcInputs& in, CalcMethod method);
CalcOutcome CalculateLoanPayoff(const CalcInputs& in, CalcMethod method);
CalcOutcome CalculateTermOfLoan(const CalcInputs& in, CalcMethod method);

// Capital growth.
CalcOutcome CalculateYearsToMaturity(const CalcInputs& in, CalcMethod method);
CalcOutcome CalculatePresentValue(const CalcInputs& in, CalcMethod method);
CalcOutcome CalculateMaturityValue(const CalcInputs& in, CalcMethod method);
CalcOutcome CalculateDepositMaturityValue(const CalcInputs& in, CalcMethod method);
CalcOutcome CalculateDepositAmount(const CalcInputs& in, CalcMethod method);

// Capital depreciation.
CalcOutcome CalculateWithdrawalAmount(const CalcInputs& in, CalcMethod method);
CalcOutcome CalculatePrincipalNeeded(const CalcInputs& in, CalcMethod method);
CalcOutcome CalculateHowLongMoneyLasts(const CalcInputs& in, CalcMethod method);

}  // namespace calc
