#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "engine/calc/calc_inputs.h"
#include "engine/calc/loan_method.h"
#include "engine/output/history_table.h"
#include "engine/output/table_lines.h"
#include "engine/params/param_entry.h"

namespace calc {

// CalcCode: the calculator screens by number, read as enumerators
// (code::LoanPayment).
// NOLINTBEGIN(readability-identifier-naming)
namespace code {
inline constexpr int LoanPayment = 1;           // F1
inline constexpr int LoanPrincipal = 2;         // Ctrl-F1
inline constexpr int LoanPayoff = 3;            // F2
inline constexpr int TermOfLoan = 4;            // Alt-F1
inline constexpr int YearsToMaturity = 5;       // F7
inline constexpr int PresentValue = 6;          // Ctrl-F7
inline constexpr int MaturityValue = 7;         // Alt-F7
inline constexpr int DepositMaturityValue = 8;  // F8
inline constexpr int DepositAmount = 9;         // Ctrl-F8
inline constexpr int LoanTracker = 10;          // F3
inline constexpr int WithdrawalAmount = 11;     // F9
inline constexpr int PrincipalNeeded = 12;      // Ctrl-F9
inline constexpr int HowLongMoneyLasts = 13;    // Alt-F9
}  // namespace code
// NOLINTEND(readability-identifier-naming)

// The family a calculator belongs to; its banner box explains it.
enum class Family { None, Amortization, CapitalGrowth, CapitalDepreciation };

// The key-hint footer: the loan screens show Alt-M, the capital screens do not.
enum class FooterVariant { Loan, Capital };

// A text right-aligned in a field of its width.
struct AlignedText {
  std::string_view text;
  int width = 0;
};

// What a calculation meets instead of a result; the screen shows its message
// with the figure.
enum class SpecialCase {
  InfiniteDiversion,    // the payment never repays the loan; figure: the least that would
  TermTooLong,          // beyond 2,147,483,647 payments; figure: the payments needed
  NoChangeInPrincipal,  // F7 at a rate that brings no growth
  OverOneBillion,       // Alt-F7's maturity value beyond kMaturityLimit
  InfiniteDivergence,   // the withdrawal never exhausts the sum; figure: the least that would
};
struct SpecialCaseMessage {
  SpecialCase kind;
  double figure = 0;
};

// One pass of a calculation: the row of its kind, or a special case.
using CalcOutcome = std::variant<output::HistoryRow, SpecialCaseMessage>;
using Calculation = CalcOutcome (*)(const CalcInputs& inputs, CalcMethod method);

// Everything that makes one calculator screen, by CalcCode; what follows from
// its table's layout is in the layout's record. The loan tracker's record has
// its table title only.
struct CalculatorRecord {
  int CalcCode = 0;
  std::string_view name;    // the calculator on quidqt-cli's command line
  std::uint8_t hotKey = 0;  // the scan code the main loop dispatches
  Family family = Family::None;
  AlignedText modeTitle;                   // row 1 of the screen
  std::optional<output::TableKind> table;  // its layout: engine/output/table_lines
  AlignedText tableTitle;                  // above the table, on the screen and on paper
  FooterVariant footer = FooterVariant::Capital;
  bool servesLoanMethod = false;       // Alt-M at "Change Parameters"
  std::span<const CalcInput> prompts;  // the first prompts, in order
  std::span<const params::ParamEntry> changeList;
  Calculation calculate = nullptr;
};

// The record of a CalcCode 1-13; none for any other code.
const CalculatorRecord* FindCalculator(int CalcCode);
// The calculator a main-loop key starts; none for other keys.
const CalculatorRecord* CalculatorForKey(std::uint8_t scan);
// The twelve calculators and the tracker, by CalcCode.
std::span<const CalculatorRecord> CalculatorRecords();

}  // namespace calc
