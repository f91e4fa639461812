/*
 * Keeps the constant table behind the calculator screens and the lookups into it. The prompt
 * arrays and change lists come first because the records only hold spans onto them; being
 * constants at namespace scope, they last as long as the program. FindCalculator turns a CalcCode
 * into a position, so the order of the records matters and is checked while compiling.
 * CalculatorForKey searches by scan code instead and leaves out the record that has no
 * calculation. Callers get pointers into the table itself, so they own nothing and free nothing.
 */
#include "engine/calc/calculator_records.h"

#include <algorithm>

#include "engine/calc/calculations.h"
#include "pc/keys/scan_codes.h"

namespace calc {
namespace {

using output::TableKind;
using params::ParamEntry;

// The entries of the change lists.
constexpr ParamEntry kPrincipal{'P', "rinciple", CalcInput::Principal};
// An entry keeps its letter apart from the rest of its label, so 'M' and "onthly Payment" together
// read "Monthly Payment"; changing one part means changing the other.
constexpr ParamEntry kMonthlyPayment{'M', "onthly Payment", CalcInput::MonthlyPayment};
// Sets the same input as kMonthlyPayment under another letter and label. The payoff and term lists
// use this one, the principal list the other.
constexpr ParamEntry kAmountOfPayment{'A', "mount of Payment", CalcInput::MonthlyPayment};
constexpr ParamEntry kInterestRate{'I', "nterest Rate", CalcInput::Rate};
constexpr ParamEntry kNumberOfPayments{'N', "umber of Payments", CalcInput::PaymentCount};
// Keyed by '#' because the payoff list, the one place it is used, already gives P to the principal
// and N to the number of payments.
constexpr ParamEntry kPaymentsMade{'#', " of Payments Made", CalcInput::PaymentsMade};
// Names no input, unlike the other entries, so choosing it leaves the values as they are. It
// closes the payment, principal and term lists.
constexpr ParamEntry kRecalculate{'R', "ecalculate"};
constexpr ParamEntry kFutureValue{'F', "uture Value", CalcInput::FutureValue};
constexpr ParamEntry kCompoundFrequency{'C', "ompound Frequency", CalcInput::Compoundings};
constexpr ParamEntry kYearsToMaturity{'Y', "ears to Maturity", CalcInput::YearsToMaturity};
// Takes '$' because D belongs to the deposits per year in the same list. Letters must stay
// distinct within a list, though different lists may share them.
constexpr ParamEntry kDepositAmount{'$', "Con't. Dep. Amount", CalcInput::Deposit};
constexpr ParamEntry kDepositsPerYear{'D', "eposits per Year", CalcInput::DepositsPerYear};
constexpr ParamEntry kWithdrawalFrequency{'W', "ithdrawl Frequency", CalcInput::WithdrawalsPerYear};
constexpr ParamEntry kTimeInYears{'T', "ime in Years", CalcInput::YearsOfWithdrawal};
// Takes V because both lists that hold it already use W for the withdrawal frequency.
constexpr ParamEntry kValueToWithdraw{'V', "alue to Withdraw", CalcInput::Withdrawal};

using In = CalcInput;

// Each prompt array leaves out the quantity its calculator finds, here the monthly payment. Every
// input prompted for also has an entry in the matching change list, so a new prompt needs an entry
// there too.
constexpr In kLoanPaymentPrompts[] = {In::Principal, In::Rate, In::PaymentCount};
constexpr ParamEntry kLoanPaymentList[] = {kPrincipal, kInterestRate, kNumberOfPayments,
                                           kRecalculate};

constexpr In kLoanPrincipalPrompts[] = {In::MonthlyPayment, In::Rate, In::PaymentCount};
constexpr ParamEntry kLoanPrincipalList[] = {kMonthlyPayment, kInterestRate, kNumberOfPayments,
                                             kRecalculate};

// No rate is prompted for here, and the change list offers none. The order also differs from the
// list's: the payment count is asked before the payment but listed after it, so a position in one
// array says nothing about the other.
constexpr In kLoanPayoffPrompts[] = {In::Principal, In::PaymentCount, In::MonthlyPayment,
                                     In::PaymentsMade};
constexpr ParamEntry kLoanPayoffList[] = {kPrincipal, kAmountOfPayment, kNumberOfPayments,
                                          kPaymentsMade};

constexpr In kTermOfLoanPrompts[] = {In::Principal, In::MonthlyPayment, In::Rate};
constexpr ParamEntry kTermOfLoanList[] = {kPrincipal, kInterestRate, kAmountOfPayment,
                                          kRecalculate};

constexpr In kYearsToMaturityPrompts[] = {In::Principal, In::FutureValue, In::Rate,
                                          In::Compoundings};
constexpr ParamEntry kYearsToMaturityList[] = {kPrincipal, kInterestRate, kFutureValue,
                                               kCompoundFrequency};

// Compared with the years calculator, the principal gives way to the years, since here the
// principal is what is sought.
constexpr In kPresentValuePrompts[] = {In::FutureValue, In::YearsToMaturity, In::Rate,
                                       In::Compoundings};
constexpr ParamEntry kPresentValueList[] = {kYearsToMaturity, kInterestRate, kFutureValue,
                                            kCompoundFrequency};

constexpr In kMaturityValuePrompts[] = {In::Principal, In::YearsToMaturity, In::Rate,
                                        In::Compoundings};
constexpr ParamEntry kMaturityValueList[] = {kPrincipal, kInterestRate, kYearsToMaturity,
                                             kCompoundFrequency};

// Deposits per year and compoundings per year are separate inputs, so monthly deposits into a sum
// compounded quarterly are entered as 12 and 4.
constexpr In kDepositMaturityValuePrompts[] = {In::Deposit, In::YearsToMaturity, In::Rate,
                                               In::DepositsPerYear, In::Compoundings};
constexpr ParamEntry kDepositMaturityValueList[] = {kDepositAmount, kInterestRate, kYearsToMaturity,
                                                    kDepositsPerYear, kCompoundFrequency};

// Differs from the deposit maturity prompts in its first input alone: the future value is known
// and the deposit is sought.
constexpr In kDepositAmountPrompts[] = {In::FutureValue, In::YearsToMaturity, In::Rate,
                                        In::DepositsPerYear, In::Compoundings};
constexpr ParamEntry kDepositAmountList[] = {kFutureValue, kInterestRate, kYearsToMaturity,
                                             kDepositsPerYear, kCompoundFrequency};

constexpr In kWithdrawalAmountPrompts[] = {In::Principal, In::Rate, In::Compoundings,
                                           In::WithdrawalsPerYear, In::YearsOfWithdrawal};
constexpr ParamEntry kWithdrawalAmountList[] = {kPrincipal, kInterestRate, kCompoundFrequency,
                                                kWithdrawalFrequency, kTimeInYears};

constexpr In kPrincipalNeededPrompts[] = {In::Withdrawal, In::WithdrawalsPerYear, In::Rate,
                                          In::Compoundings, In::YearsOfWithdrawal};
constexpr ParamEntry kPrincipalNeededList[] = {kValueToWithdraw, kInterestRate, kCompoundFrequency,
                                               kWithdrawalFrequency, kTimeInYears};

// The time is the result here, so the list has no T entry, and both the principal and the value to
// withdraw can be changed.
constexpr In kHowLongMoneyLastsPrompts[] = {In::Principal, In::Withdrawal, In::WithdrawalsPerYear,
                                            In::Rate, In::Compoundings};
constexpr ParamEntry kHowLongMoneyLastsList[] = {kPrincipal, kInterestRate, kCompoundFrequency,
                                                 kWithdrawalFrequency, kValueToWithdraw};

namespace scan = pc::scan;
constexpr auto kAmortization = Family::Amortization;
constexpr auto kGrowth = Family::CapitalGrowth;
constexpr auto kDepreciation = Family::CapitalDepreciation;
constexpr auto kLoanFooter = FooterVariant::Loan;
// The footer does not decide servesLoanMethod: records 5 to 7 have the capital footer and still
// set the flag. Set both for a new record.
constexpr auto kCapitalFooter = FooterVariant::Capital;

// By CalcCode, 1 to 13.
constexpr CalculatorRecord kRecords[] = {
    {.CalcCode = code::LoanPayment,
     .name = "payment",
     .hotKey = scan::F1,
     .family = kAmortization,
     .modeTitle = {"AMORTIZATION MODE : Find Monthly Payment Amount", 63},
     .table = TableKind::Payment,
     .tableTitle = {"FIND LOAN PAYMENT (MONTHLY) AMOUNT", 57},
     .footer = kLoanFooter,
     .servesLoanMethod = true,
     .prompts = kLoanPaymentPrompts,
     .changeList = kLoanPaymentList,
     .calculate = CalculateLoanPayment},
    {.CalcCode = code::LoanPrincipal,
     .name = "principal",
     .hotKey = scan::CtrlF1,
     .family = kAmortization,
     .modeTitle = {"AMORTIZATION MODE : Find Amount of Principle", 61},
     .table = TableKind::Payment,
     .tableTitle = {"FIND LOAN PRINCIPLE AMOUNT", 53},
     .footer = kLoanFooter,
     .servesLoanMethod = true,
     .prompts = kLoanPrincipalPrompts,
     .changeList = kLoanPrincipalList,
     .calculate = CalculateLoanPrincipal},
    {.CalcCode = code::LoanPayoff,
     .name = "payoff",
     .hotKey = scan::F2,
     .family = kAmortization,
     .modeTitle = {"AMORTIZATION MODE : Find Amount of Pay Off at This Time", 66},
     .table = TableKind::Payoff,
     .tableTitle = {"FIND LOAN PAYOFF AMOUNT NOW", 53},
     .footer = kLoanFooter,
     .servesLoanMethod = true,
     .prompts = kLoanPayoffPrompts,
     .changeList = kLoanPayoffList,
     .calculate = CalculateLoanPayoff},
    {.CalcCode = code::TermOfLoan,
     .name = "term",
     .hotKey = scan::AltF1,
     .family = kAmortization,
     .modeTitle = {"AMORTIZATION MODE : Find Term (Length) of Loan", 62},
     .table = TableKind::LoanTerm,
     .tableTitle = {"TERM OF LOAN", 46},
     .footer = kLoanFooter,
     .servesLoanMethod = true,
     .prompts = kTermOfLoanPrompts,
     .changeList = kTermOfLoanList,
     .calculate = CalculateTermOfLoan},
    {.CalcCode = code::YearsToMaturity,
     .name = "years",
     .hotKey = scan::F7,
     .family = kGrowth,
     .modeTitle = {"CAPITAL GROWTH MODE : Find Number of Years to a Particular Amount", 73},
     .table = TableKind::Growth,
     .tableTitle = {"FIND YEARS TO MATURITY OF NOTE", 55},
     .footer = kCapitalFooter,
     .servesLoanMethod = true,
     .prompts = kYearsToMaturityPrompts,
     .changeList = kYearsToMaturityList,
     .calculate = CalculateYearsToMaturity},
    {.CalcCode = code::PresentValue,
     .name = "present-value",
     .hotKey = scan::CtrlF7,
     .family = kGrowth,
     .modeTitle = {"CAPITAL GROWTH MODE : Find Present Value for a Future Amount", 71},
     .table = TableKind::PresentValue,
     .tableTitle = {"FIND PRESENT VALUE OF NOTE", 53},
     .footer = kCapitalFooter,
     .servesLoanMethod = true,
     .prompts = kPresentValuePrompts,
     .changeList = kPresentValueList,
     .calculate = CalculatePresentValue},
    {.CalcCode = code::MaturityValue,
     .name = "maturity-value",
     .hotKey = scan::AltF7,
     .family = kGrowth,
     .modeTitle = {"CAPITAL GROWTH MODE : Find Future Value on Present Deposit", 70},
     .table = TableKind::Growth,
     .tableTitle = {"FIND MATURITY (FUTURE) VALUE OF NOTE", 58},
     .footer = kCapitalFooter,
     .servesLoanMethod = true,
     .prompts = kMaturityValuePrompts,
     .changeList = kMaturityValueList,
     .calculate = CalculateMaturityValue},
    {.CalcCode = code::DepositMaturityValue,
     .name = "deposit-maturity",
     .hotKey = scan::F8,
     .family = kGrowth,
     .modeTitle = {"CAPITAL GROWTH MODE : Find Maturity Value for Continuous Deposits", 73},
     .table = TableKind::Deposit,
     .tableTitle = {"FIND MATURITY (FUTURE) VALUE OF CONTINUOUS DEPOSIT", 65},
     .footer = kCapitalFooter,
     .servesLoanMethod = false,
     .prompts = kDepositMaturityValuePrompts,
     .changeList = kDepositMaturityValueList,
     .calculate = CalculateDepositMaturityValue},
    {.CalcCode = code::DepositAmount,
     .name = "deposit-amount",
     .hotKey = scan::CtrlF8,
     .family = kGrowth,
     .modeTitle = {"CAPITAL GROWTH MODE : Find Continuous Deposit Amount to Future Value", 75},
     .table = TableKind::Deposit,
     .tableTitle = {"FIND AMOUNT TO DEPOSIT AT STEADY INTERVALS", 61},
     .footer = kCapitalFooter,
     .servesLoanMethod = false,
     .prompts = kDepositAmountPrompts,
     .changeList = kDepositAmountList,
     .calculate = CalculateDepositAmount},
    {.CalcCode = code::LoanTracker, .hotKey = scan::F3, .tableTitle = {"TRACK LOAN REPAYMENT", 50}},
    {.CalcCode = code::WithdrawalAmount,
     .name = "withdrawal",
     .hotKey = scan::F9,
     .family = kDepreciation,
     .modeTitle = {"CAPITAL DEPRICIATION MODE : Find How Much to Withdraw Over Time", 71},
     .table = TableKind::Withdrawal,
     .tableTitle = {"FIND WITHDRAWL AMOUNT FOR HOW LONG MONEY LASTS", 63},
     .footer = kCapitalFooter,
     .servesLoanMethod = false,
     .prompts = kWithdrawalAmountPrompts,
     .changeList = kWithdrawalAmountList,
     .calculate = CalculateWithdrawalAmount},
    {.CalcCode = code::PrincipalNeeded,
     .name = "principal-needed",
     .hotKey = scan::CtrlF9,
     .family = kDepreciation,
     .modeTitle = {"CAPITAL DEPRICIATION MODE : Find Principle Needed For Specific Withdrawls", 76},
     .table = TableKind::Withdrawal,
     .tableTitle = {"FIND PRINCIPLE AMOUNT FOR HOW LONG MONEY LASTS", 63},
     .footer = kCapitalFooter,
     .servesLoanMethod = false,
     .prompts = kPrincipalNeededPrompts,
     .changeList = kPrincipalNeededList,
     .calculate = CalculatePrincipalNeeded},
    {.CalcCode = code::HowLongMoneyLasts,
     .name = "how-long",
     .hotKey = scan::AltF9,
     .family = kDepreciation,
     .modeTitle = {"CAPITAL DEPRICIATION MODE : Find How Long Money Will Last", 68},
     .table = TableKind::Withdrawal,
     .tableTitle = {"FIND HOW LONG MONEY LASTS WITH CONTINUOUS WITHDRAWL", 65},
     .footer = kCapitalFooter,
     .servesLoanMethod = false,
     .prompts = kHowLongMoneyLastsPrompts,
     .changeList = kHowLongMoneyLastsList,
     .calculate = CalculateHowLongMoneyLasts},
};

// Holds when the record at index i has CalcCode i + 1, so LoanPayment (1) sits at index 0 and
// LoanTracker (10) at index 9.
constexpr bool InCodeOrder() {
  for (int i = 0; i < static_cast<int>(std::size(kRecords)); ++i) {
    if (kRecords[i].CalcCode != i + 1) return false;
  }
  return true;
}
// Stops the build when a record is inserted, moved or renumbered out of step, since FindCalculator
// would then return another calculator's record. Order is checked, not count: a fourteenth record
// with code 14 at the end passes.
static_assert(InCodeOrder());

}  // namespace

// Finds a record by position, without a search. Code 10 gives the tracker's record, whose
// calculate is null and whose table is empty, so a caller must test these before using them.
const CalculatorRecord* FindCalculator(int CalcCode) {
  // The range comes first because the code is used as an index below; 0, negative codes and 14 all
  // give null.
  if (CalcCode < 1 || CalcCode > static_cast<int>(std::size(kRecords))) return nullptr;
  // Codes start at 1 and indexes at 0, so code 11 reads index 10, the withdrawal amount.
  return &kRecords[CalcCode - 1];
}

// Searches the table from the front and returns the first record whose key matches, so each
// calculator needs a scan code of its own; a later duplicate would never be reached.
const CalculatorRecord* CalculatorForKey(std::uint8_t scan) {
  const auto found = std::find_if(std::begin(kRecords), std::end(kRecords),
                                  [scan](const CalculatorRecord& record) {
                                    // The test on calculate keeps the tracker out: its record
                                    // carries F3, yet F3 gives null here. A record returned from
                                    // this function can therefore be calculated with at once.
                                    return record.calculate != nullptr && record.hotKey == scan;
                                  });
  // A failed search ends one past the last record, an address that must not be read, so it is
  // turned into null for the caller to test.
  return found == std::end(kRecords) ? nullptr : found;
}

// The span includes the tracker, so a loop over it meets one record with an empty name, no prompts
// and a null calculate.
std::span<const CalculatorRecord> CalculatorRecords() { return kRecords; }

}  // namespace calc
