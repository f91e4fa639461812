#include "engine/output/table_lines.h"

#include <initializer_list>
#include <iterator>

#include "engine/calc/calculator_records.h"
#include "engine/output/money_format.h"
#include "engine/output/text_fields.h"

namespace output {
namespace {

// A text right-aligned in its field width.
struct Piece {
  std::string text;
  int width;
};

std::string Line(std::initializer_list<Piece> pieces) {
  std::string line;
  for (const Piece& piece : pieces) line += RightAligned(piece.text, piece.width);
  return line;
}

std::string Dashes(int count) { return std::string(static_cast<std::size_t>(count), '-'); }

std::string Count(std::int32_t count, int width) {
  return RightAligned(std::to_string(count), width);
}

const std::string kDepositDashes =
    "-----------  ------   -------  ------  -----------    -----------   -----------";

// The deposit and withdrawal row: two short amounts, rate, term, count, then
// TotalInterest and MaturityValue.
std::string SevenColumnRow(const HistoryRow& row, double first, double second) {
  return "$" + MoneyShortText(first) + FixedText(row.Rate, 7, 2) + "%" +
         FixedText(row.Years, 9, 2) + FixedText(row.PeriodCount, 8, 0) + RightAligned("$", 4) +
         MoneyShortText(second) + RightAligned("$", 5) + MoneyShortText(row.TotalInterest) +
         RightAligned("$", 4) + MoneyShortText(row.MaturityValue);
}

// The heading and row lines of each layout.

std::vector<std::string> PaymentHeadings() {
  return {
      Line({{"# of", 57}}),
      Line({{"Beginning Principle", 19},
            {"Interest Paid", 17},
            {"Rate", 10},
            {"Payments", 13},
            {"  at:      ", 16},
            {"Code", 0}}),
      Line(
          {{Dashes(19), 19}, {Dashes(15), 18}, {Dashes(6), 10}, {Dashes(8), 12}, {Dashes(17), 20}}),
  };
}

std::string PaymentRow(const HistoryRow& row) {
  return "$" + MoneyText(row.Principal) + RightAligned("$", 8) + MoneyText(row.TotalInterest) +
         FixedText(row.Rate, 9, 2) + "%" + Count(row.PaymentCount, 12) + RightAligned("$", 4) +
         MoneyText(row.Payment) + RightAligned(calc::MethodLetter(row.Method), 2);
}

std::vector<std::string> PayoffHeadings() {
  return {
      Line({{"Beginning Principle", 20},
            {"Interest Paid", 18},
            {"# Payments Made", 20},
            {"Net to Pay off:", 19}}),
      Line({{Dashes(19), 20}, {Dashes(15), 19}, {Dashes(15), 19}, {Dashes(14), 18}}),
  };
}

std::string PayoffRow(const HistoryRow& row) {
  return RightAligned("$", 3) + MoneyText(row.Principal) + RightAligned("$", 8) +
         MoneyText(row.TotalInterest) + Count(row.PaymentCount, 14) + RightAligned("$", 10) +
         MoneyText(row.PayoffAmount);
}

std::vector<std::string> LoanTermHeadings() {
  return {
      Line({{"Monthly", 44}, {"Total", 14}, {"# of", 14}}),
      Line({{"Principle", 13},
            {"Rate", 14},
            {"Payment", 17},
            {"Payments", 16},
            {"Years", 12},
            {"Code", 6}}),
      Line({{Dashes(15), 16},
            {Dashes(6), 12},
            {Dashes(16), 20},
            {Dashes(8), 12},
            {Dashes(7), 13},
            {Dashes(4), 5}}),
  };
}

std::string LoanTermRow(const HistoryRow& row) {
  return "$ " + MoneyText(row.Principal) + FixedText(row.Rate, 11, 2) + "%" +
         RightAligned("$ ", 6) + MoneyText(row.Payment) + Count(row.PaymentCount, 10) +
         FixedText(row.Years, 14, 2) + RightAligned(calc::MethodLetter(row.Method), 5);
}

std::string GrowthDashes() {
  return Line({{Dashes(15), 15}, {Dashes(10), 17}, {Dashes(10), 16}, {Dashes(15), 24}});
}

std::vector<std::string> GrowthHeadings() {
  return {
      Line({{"Beginning", 12}, {"Interest", 19}, {"Time", 14}, {"Maturity", 24}}),
      Line({{"Principle", 12}, {"  Rate", 17}, {"Span (yrs)", 19}, {"Value", 19}}),
      GrowthDashes(),
  };
}

std::vector<std::string> PresentValueHeadings() {
  return {
      Line({{"Present", 11}, {"Interest", 20}, {"Time", 14}, {"Maturity", 24}}),
      Line({{"Value", 10}, {"  Rate", 19}, {"Span (yrs)", 19}, {"Value", 19}}),
      GrowthDashes(),
  };
}

std::string GrowthRow(const HistoryRow& row) {
  return "$" + MoneyText(row.Principal) + FixedText(row.Rate, 14, 2) + "%" +
         FixedText(row.Years, 16, 2) + RightAligned("$", 12) + MoneyText(row.MaturityValue);
}

std::vector<std::string> DepositHeadings() {
  return {
      Line({{"Deposit", 9},
            {"Int.", 9},
            {"Term", 9},
            {"# of", 9},
            {"Total", 11},
            {"Total", 14},
            {"Maturity", 16}}),
      Line({{"Amount", 8},
            {"Rate", 10},
            {"Years", 10},
            {"Dep.", 8},
            {"Deposited", 13},
            {"Interest", 14},
            {"Value", 12}}),
      kDepositDashes,
  };
}

std::string DepositRow(const HistoryRow& row) {
  return SevenColumnRow(row, row.Deposit, row.TotalDeposited);
}

std::vector<std::string> WithdrawalHeadings() {
  return {
      Line({{"Withdrawl", 10},
            {"Int.", 8},
            {"Term", 9},
            {"# of", 9},
            {"Beginning", 13},
            {"Total", 12},
            {"Total", 14}}),
      Line({{"Amount", 8},
            {"Rate", 10},
            {"Years", 10},
            {"Wthdr.", 9},
            {"Principal", 12},
            {"Interest", 14},
            {"Amount", 13}}),
      kDepositDashes,
  };
}

std::string WithdrawalRow(const HistoryRow& row) {
  return SevenColumnRow(row, row.Payment, row.Principal);
}

// The printed header blocks after their four empty lines. The withdrawal
// report has its row at once under the dashes.
constexpr HeaderPiece kPrintedHeader[] = {HeaderPiece::Title, HeaderPiece::Headings,
                                          HeaderPiece::Empty};
constexpr HeaderPiece kWithdrawalPrintedHeader[] = {HeaderPiece::Title, HeaderPiece::Headings};

// The figures quidqt-cli names.
constexpr int kMoney = 2;
constexpr int kCount = 0;

constexpr TableColumn kPrincipal{"principal", [](const HistoryRow& r) { return r.Principal; },
                                 kMoney};
constexpr TableColumn kTotalInterest{"total_interest",
                                     [](const HistoryRow& r) { return r.TotalInterest; }, kMoney};
constexpr TableColumn kRateColumn{"rate", [](const HistoryRow& r) { return r.Rate; },
                                  kRateDecimals};
constexpr TableColumn kPayments{
    "payments", [](const HistoryRow& r) { return static_cast<double>(r.PaymentCount); }, kCount};
constexpr TableColumn kPayment{"payment", [](const HistoryRow& r) { return r.Payment; }, kMoney};
constexpr TableColumn kYears{"years", [](const HistoryRow& r) { return r.Years; }, 2};
constexpr TableColumn kMaturityValue{"maturity_value",
                                     [](const HistoryRow& r) { return r.MaturityValue; }, kMoney};

constexpr TableColumn kPaymentColumns[] = {kPrincipal, kTotalInterest, kRateColumn, kPayments,
                                           kPayment};
constexpr TableColumn kPayoffColumns[] = {
    kPrincipal,
    {"interest_paid", [](const HistoryRow& r) { return r.TotalInterest; }, kMoney},
    {"payments_made", [](const HistoryRow& r) { return static_cast<double>(r.PaymentCount); },
     kCount},
    {"payoff", [](const HistoryRow& r) { return r.PayoffAmount; }, kMoney},
};
constexpr TableColumn kLoanTermColumns[] = {kPrincipal, kRateColumn, kPayment, kPayments, kYears};
constexpr TableColumn kGrowthColumns[] = {kPrincipal, kRateColumn, kYears, kMaturityValue};
constexpr TableColumn kPresentValueColumns[] = {
    {"present_value", [](const HistoryRow& r) { return r.Principal; }, kMoney},
    kRateColumn,
    kYears,
    kMaturityValue,
};
constexpr TableColumn kDepositColumns[] = {
    {"deposit", [](const HistoryRow& r) { return r.Deposit; }, kMoney},
    kRateColumn,
    kYears,
    {"deposits", [](const HistoryRow& r) { return r.PeriodCount; }, kCount},
    {"total_deposited", [](const HistoryRow& r) { return r.TotalDeposited; }, kMoney},
    kTotalInterest,
    kMaturityValue,
};
constexpr TableColumn kWithdrawalColumns[] = {
    {"withdrawal", [](const HistoryRow& r) { return r.Payment; }, kMoney},
    kRateColumn,
    kYears,
    {"withdrawals", [](const HistoryRow& r) { return r.PeriodCount; }, kCount},
    kPrincipal,
    kTotalInterest,
    {"total_withdrawn", [](const HistoryRow& r) { return r.MaturityValue; }, kMoney},
};

// By TableKind.
constexpr TableLayout kLayouts[] = {
    {.kind = TableKind::Payment,
     .heading_lines = PaymentHeadings,
     .row_line = PaymentRow,
     .AddRow = AddLoanPaymentRow,
     .printed_header = kPrintedHeader,
     .spacing = {.empty_after_dashes = true},
     .columns = kPaymentColumns,
     .shows_method = true},
    {.kind = TableKind::Payoff,
     .heading_lines = PayoffHeadings,
     .row_line = PayoffRow,
     .AddRow = AddPayoffRow,
     .printed_header = kPrintedHeader,
     .spacing = {.empty_after_title = true, .empty_after_dashes = true},
     .columns = kPayoffColumns},
    {.kind = TableKind::LoanTerm,
     .heading_lines = LoanTermHeadings,
     .row_line = LoanTermRow,
     .AddRow = AddLoanTermRow,
     .printed_header = kPrintedHeader,
     .spacing = {.empty_after_dashes = true},
     .columns = kLoanTermColumns,
     .shows_method = true},
    {.kind = TableKind::Growth,
     .heading_lines = GrowthHeadings,
     .row_line = GrowthRow,
     .AddRow = AddGrowthRow,
     .printed_header = kPrintedHeader,
     .spacing = {.empty_before_title = true},
     .columns = kGrowthColumns},
    {.kind = TableKind::PresentValue,
     .heading_lines = PresentValueHeadings,
     .row_line = GrowthRow,
     .AddRow = AddGrowthRow,
     .printed_header = kPrintedHeader,
     .spacing = {.empty_before_title = true},
     .columns = kPresentValueColumns},
    {.kind = TableKind::Deposit,
     .heading_lines = DepositHeadings,
     .row_line = DepositRow,
     .AddRow = AddDepositRow,
     .printed_header = kPrintedHeader,
     .spacing = {.empty_after_title = true, .empty_after_rows = true},
     .columns = kDepositColumns},
    {.kind = TableKind::Withdrawal,
     .heading_lines = WithdrawalHeadings,
     .row_line = WithdrawalRow,
     .AddRow = AddWithdrawalRow,
     .printed_header = kWithdrawalPrintedHeader,
     .spacing = {.empty_after_title = true, .empty_after_rows = true},
     .columns = kWithdrawalColumns},
};

constexpr bool EveryKindInOrder() {
  for (std::size_t i = 0; i < std::size(kLayouts); ++i) {
    if (static_cast<std::size_t>(kLayouts[i].kind) != i) return false;
  }
  return static_cast<std::size_t>(TableKind::Withdrawal) + 1 == std::size(kLayouts);
}
static_assert(EveryKindInOrder());

}  // namespace

const TableLayout& LayoutOf(TableKind kind) { return kLayouts[static_cast<std::size_t>(kind)]; }

std::string TableTitleText(const calc::CalculatorRecord& calculator) {
  return RightAligned(calculator.table_title.text, calculator.table_title.width);
}

std::vector<std::string> HeadingLines(TableKind kind) { return LayoutOf(kind).heading_lines(); }

std::string RowLine(TableKind kind, const HistoryRow& row) { return LayoutOf(kind).row_line(row); }

}  // namespace output
