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
constexpr ParamEntry kMonthlyPayment{'M', "onthly Payment", CalcInput::MonthlyPayment};
constexpr ParamEntry kAmountOfPayment{'A', "mount of Payment", CalcInput::MonthlyPayment};
constexpr ParamEntry kInterestRate{'I', "nterest Rate", CalcInput::Rate};
constexpr ParamEntry kNumberOfPayments{'N', "umber of Payments", CalcInput::PaymentCount};
constexpr ParamEntry kPaymentsMade{'#', " of Payments Made", CalcInput::PaymentsMade};
constexpr ParamEntry kRecalculate{'R', "ecalculate"};
constexpr ParamEntry kFutureValue{'F', "uture Value", CalcInput::FutureValue};
constexpr ParamEntry kCompoundFrequency{'C', "ompound Frequency", CalcInput::Compoundings};
constexpr ParamEntry kYearsToMaturity{'Y', "ears to Maturity", CalcInput::YearsToMaturity};
constexpr ParamEntry kDepositAmount{'$', "Con't. Dep. Amount", CalcInput::Deposit};
constexpr ParamEntry kDepositsPerYear{'D', "eposits per Year", CalcInput::DepositsPerYear};
constexpr ParamEntry kWithdrawalFrequency{'W', "ithdrawl Frequency", CalcInput::WithdrawalsPerYear};
constexpr ParamEntry kTimeInYears{'T', "ime in Years", CalcInput::YearsOfWithdrawal};
constexpr ParamEntry kValueToWithdraw{'V', "alue to Withdraw", CalcInput::Withdrawal};

using In = CalcInput;

constexpr In kLoanPaymentPrompts[] = {In::Principal, In::Rate, In::PaymentCount};
constexpr ParamEntry kLoanPaymentList[] = {kPrincipal, kInterestRate, kNumberOfPayments,
                                           kRecalculate};

constexpr In kLoanPrincipalPrompts[] = {In::MonthlyPayment, In::Rate, In::PaymentCount};
constexpr ParamEntry kLoanPrincipalList[] = {kMonthlyPayment, kInterestRate, kNumberOfPayments,
                                             kRecalculate};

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

constexpr In kPresentValuePrompts[] = {In::FutureValue, In::YearsToMaturity, In::Rate,
                                       In::Compoundings};
constexpr ParamEntry kPresentValueList[] = {kYearsToMaturity, kInterestRate, kFutureValue,
                                            kCompoundFrequency};

constexpr In kMaturityValuePrompts[] = {In::Principal, In::YearsToMaturity, In::Rate,
                                        In::Compoundings};
constexpr ParamEntry kMaturityValueList[] = {kPrincipal, kInterestRate, kYearsToMaturity,
                                             kCompoundFrequency};

constexpr In kDepositMaturityValuePrompts[] = {In::Deposit, In::YearsToMaturity, In::Rate,
                                               In::DepositsPerYear, In::Compoundings};
constexpr ParamEntry kDepositMaturityValueList[] = {kDepositAmount, kInterestRate, kYearsToMaturity,
                                                    kDepositsPerYear, kCompoundFrequency};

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

constexpr In kHowLongMoneyLastsPrompts[] = {In::Principal, In::Withdrawal, In::WithdrawalsPerYear,
                                            In::Rate, In::Compoundings};
constexpr ParamEntry kHowLongMoneyLastsList[] = {kPrincipal, kInterestRate, kCompoundFrequency,
                                                 kWithdrawalFrequency, kValueToWithdraw};

namespace scan = pc::scan;
constexpr auto kAmortization = Family::Amortization;
constexpr auto kGrowth = Family::CapitalGrowth;
constexpr auto kDepreciation = Family::CapitalDepreciation;
constexpr auto kLoanFooter = FooterVariant::Loan;
constexpr auto kCapitalFooter = FooterVariant::Capital;

// By CalcCode, 1 to 13.
constexpr CalculatorRecord kRecords[] = {
    {.CalcCode = code::LoanPayment,
     .name = "payment",
     .hot_key = scan::F1,
     .family = kAmortization,
     .mode_title = {"AMORTIZATION MODE : Find Monthly Payment Amount", 63},
     .table = TableKind::Payment,
     .table_title = {"FIND LOAN PAYMENT (MONTHLY) AMOUNT", 57},
     .footer = kLoanFooter,
     .serves_loan_method = true,
     .prompts = kLoanPaymentPrompts,
     .change_list = kLoanPaymentList,
     .Calculate = CalculateLoanPayment},
    {.CalcCode = code::LoanPrincipal,
     .name = "principal",
     .hot_key = scan::CtrlF1,
     .family = kAmortization,
     .mode_title = {"AMORTIZATION MODE : Find Amount of Principle", 61},
     .table = TableKind::Payment,
     .table_title = {"FIND LOAN PRINCIPLE AMOUNT", 53},
     .footer = kLoanFooter,
     .serves_loan_method = true,
     .prompts = kLoanPrincipalPrompts,
     .change_list = kLoanPrincipalList,
     .Calculate = CalculateLoanPrincipal},
    {.CalcCode = code::LoanPayoff,
     .name = "payoff",
     .hot_key = scan::F2,
     .family = kAmortization,
     .mode_title = {"AMORTIZATION MODE : Find Amount of Pay Off at This Time", 66},
     .table = TableKind::Payoff,
     .table_title = {"FIND LOAN PAYOFF AMOUNT NOW", 53},
     .footer = kLoanFooter,
     .serves_loan_method = true,
     .prompts = kLoanPayoffPrompts,
     .change_list = kLoanPayoffList,
     .Calculate = CalculateLoanPayoff},
    {.CalcCode = code::TermOfLoan,
     .name = "term",
     .hot_key = scan::AltF1,
     .family = kAmortization,
     .mode_title = {"AMORTIZATION MODE : Find Term (Length) of Loan", 62},
     .table = TableKind::LoanTerm,
     .table_title = {"TERM OF LOAN", 46},
     .footer = kLoanFooter,
     .serves_loan_method = true,
     .prompts = kTermOfLoanPrompts,
     .change_list = kTermOfLoanList,
     .Calculate = CalculateTermOfLoan},
    {.CalcCode = code::YearsToMaturity,
     .name = "years",
     .hot_key = scan::F7,
     .family = kGrowth,
     .mode_title = {"CAPITAL GROWTH MODE : Find Number of Years to a Particular Amount", 73},
     .table = TableKind::Growth,
     .table_title = {"FIND YEARS TO MATURITY OF NOTE", 55},
     .footer = kCapitalFooter,
     .serves_loan_method = true,
     .prompts = kYearsToMaturityPrompts,
     .change_list = kYearsToMaturityList,
     .Calculate = CalculateYearsToMaturity},
    {.CalcCode = code::PresentValue,
     .name = "present-value",
     .hot_key = scan::CtrlF7,
     .family = kGrowth,
     .mode_title = {"CAPITAL GROWTH MODE : Find Present Value for a Future Amount", 71},
     .table = TableKind::PresentValue,
     .table_title = {"FIND PRESENT VALUE OF NOTE", 53},
     .footer = kCapitalFooter,
     .serves_loan_method = true,
     .prompts = kPresentValuePrompts,
     .change_list = kPresentValueList,
     .Calculate = CalculatePresentValue},
    {.CalcCode = code::MaturityValue,
     .name = "maturity-value",
     .hot_key = scan::AltF7,
     .family = kGrowth,
     .mode_title = {"CAPITAL GROWTH MODE : Find Future Value on Present Deposit", 70},
     .table = TableKind::Growth,
     .table_title = {"FIND MATURITY (FUTURE) VALUE OF NOTE", 58},
     .footer = kCapitalFooter,
     .serves_loan_method = true,
     .prompts = kMaturityValuePrompts,
     .change_list = kMaturityValueList,
     .Calculate = CalculateMaturityValue},
    {.CalcCode = code::DepositMaturityValue,
     .name = "deposit-maturity",
     .hot_key = scan::F8,
     .family = kGrowth,
     .mode_title = {"CAPITAL GROWTH MODE : Find Maturity Value for Continuous Deposits", 73},
     .table = TableKind::Deposit,
     .table_title = {"FIND MATURITY (FUTURE) VALUE OF CONTINUOUS DEPOSIT", 65},
     .footer = kCapitalFooter,
     .serves_loan_method = false,
     .prompts = kDepositMaturityValuePrompts,
     .change_list = kDepositMaturityValueList,
     .Calculate = CalculateDepositMaturityValue},
    {.CalcCode = code::DepositAmount,
     .name = "deposit-amount",
     .hot_key = scan::CtrlF8,
     .family = kGrowth,
     .mode_title = {"CAPITAL GROWTH MODE : Find Continuous Deposit Amount to Future Value", 75},
     .table = TableKind::Deposit,
     .table_title = {"FIND AMOUNT TO DEPOSIT AT STEADY INTERVALS", 61},
     .footer = kCapitalFooter,
     .serves_loan_method = false,
     .prompts = kDepositAmountPrompts,
     .change_list = kDepositAmountList,
     .Calculate = CalculateDepositAmount},
    {.CalcCode = code::LoanTracker,
     .hot_key = scan::F3,
     .table_title = {"TRACK LOAN REPAYMENT", 50}},
    {.CalcCode = code::WithdrawalAmount,
     .name = "withdrawal",
     .hot_key = scan::F9,
     .family = kDepreciation,
     .mode_title = {"CAPITAL DEPRICIATION MODE : Find How Much to Withdraw Over Time", 71},
     .table = TableKind::Withdrawal,
     .table_title = {"FIND WITHDRAWL AMOUNT FOR HOW LONG MONEY LASTS", 63},
     .footer = kCapitalFooter,
     .serves_loan_method = false,
     .prompts = kWithdrawalAmountPrompts,
     .change_list = kWithdrawalAmountList,
     .Calculate = CalculateWithdrawalAmount},
    {.CalcCode = code::PrincipalNeeded,
     .name = "principal-needed",
     .hot_key = scan::CtrlF9,
     .family = kDepreciation,
     .mode_title = {"CAPITAL DEPRICIATION MODE : Find Principle Needed For Specific Withdrawls",
                    76},
     .table = TableKind::Withdrawal,
     .table_title = {"FIND PRINCIPLE AMOUNT FOR HOW LONG MONEY LASTS", 63},
     .footer = kCapitalFooter,
     .serves_loan_method = false,
     .prompts = kPrincipalNeededPrompts,
     .change_list = kPrincipalNeededList,
     .Calculate = CalculatePrincipalNeeded},
    {.CalcCode = code::HowLongMoneyLasts,
     .name = "how-long",
     .hot_key = scan::AltF9,
     .family = kDepreciation,
     .mode_title = {"CAPITAL DEPRICIATION MODE : Find How Long Money Will Last", 68},
     .table = TableKind::Withdrawal,
     .table_title = {"FIND HOW LONG MONEY LASTS WITH CONTINUOUS WITHDRAWL", 65},
     .footer = kCapitalFooter,
     .serves_loan_method = false,
     .prompts = kHowLongMoneyLastsPrompts,
     .change_list = kHowLongMoneyLastsList,
     .Calculate = CalculateHowLongMoneyLasts},
};

constexpr bool InCodeOrder() {
  for (int i = 0; i < static_cast<int>(std::size(kRecords)); ++i) {
    if (kRecords[i].CalcCode != i + 1) return false;
  }
  return true;
}
static_assert(InCodeOrder());

}  // namespace

const CalculatorRecord* FindCalculator(int CalcCode) {
  if (CalcCode < 1 || CalcCode > static_cast<int>(std::size(kRecords))) return nullptr;
  return &kRecords[CalcCode - 1];
}

const CalculatorRecord* CalculatorForKey(std::uint8_t scan) {
  const auto found = std::find_if(std::begin(kRecords), std::end(kRecords),
                                  [scan](const CalculatorRecord& record) {
                                    return record.Calculate != nullptr && record.hot_key == scan;
                                  });
  return found == std::end(kRecords) ? nullptr : found;
}

std::span<const CalculatorRecord> CalculatorRecords() { return kRecords; }

}  // namespace calc
