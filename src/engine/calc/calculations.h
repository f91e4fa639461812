#pragma once
#include <cstdint>

#include "engine/calc/calculator_records.h"

// The twelve calculations: the inputs of one pass to its row or its special
// case. CalcMethod: 1 = A, 0 = E (the loan calculations use it).
namespace calc {

// Amortization.
CalcOutcome CalculateLoanPayment(const CalcInputs& in, std::uint8_t CalcMethod);
CalcOutcome CalculateLoanPrincipal(const CalcInputs& in, std::uint8_t CalcMethod);
CalcOutcome CalculateLoanPayoff(const CalcInputs& in, std::uint8_t CalcMethod);
CalcOutcome CalculateTermOfLoan(const CalcInputs& in, std::uint8_t CalcMethod);

// Capital growth.
CalcOutcome CalculateYearsToMaturity(const CalcInputs& in, std::uint8_t CalcMethod);
CalcOutcome CalculatePresentValue(const CalcInputs& in, std::uint8_t CalcMethod);
CalcOutcome CalculateMaturityValue(const CalcInputs& in, std::uint8_t CalcMethod);
CalcOutcome CalculateDepositMaturityValue(const CalcInputs& in, std::uint8_t CalcMethod);
CalcOutcome CalculateDepositAmount(const CalcInputs& in, std::uint8_t CalcMethod);

// Capital depreciation.
CalcOutcome CalculateWithdrawalAmount(const CalcInputs& in, std::uint8_t CalcMethod);
CalcOutcome CalculatePrincipalNeeded(const CalcInputs& in, std::uint8_t CalcMethod);
CalcOutcome CalculateHowLongMoneyLasts(const CalcInputs& in, std::uint8_t CalcMethod);

}  // namespace calc
