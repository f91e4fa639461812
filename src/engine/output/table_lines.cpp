/*
 * Formats the headings and rows of the result tables as fixed-width text and ties them to the rest
 * of each layout in one constant array, kLayouts. LayoutOf uses the TableKind as the array's
 * index, and the other lookups call through the function pointers of the entry it returns. The
 * array therefore has to follow the order of the enum, which is checked at compile time. Headings,
 * dashes and rows are lined up by nothing but their field widths, so a width changed in one needs
 * the same change in the others.
 */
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

// A width runs from the end of the piece before to the end of this one, so the sum of the widths
// so far is the column where a text ends: widths 19 and 17 end at columns 19 and 36. A text longer
// than its width is not cut and pushes the rest of the line to the right.
std::string Line(std::initializer_list<Piece> pieces) {
  std::string line;
  for (const Piece& piece : pieces) line += RightAligned(piece.text, piece.width);
  return line;
}

// The count must not be negative, as the cast would make it a huge length; the callers pass
// constants from 4 to 19.
std::string Dashes(int count) { return std::string(static_cast<std::size_t>(count), '-'); }

// For integer counts: 360 in width 12 gives nine spaces and the three digits.
std::string Count(std::int32_t count, int width) {
  return RightAligned(std::to_string(count), width);
}

// The runs of dashes end at columns 11, 19, 29, 37, 50, 65 and 79. Both layouts that use
// SevenColumnRow share them, so its widths and these have to change together.
constexpr std::string_view kDepositDashes =
    "-----------  ------   -------  ------  -----------    -----------   -----------";

// The deposit and withdrawal row: two short amounts, rate, term, count, then
// TotalInterest and MaturityValue.
std::string SevenColumnRow(const HistoryRow& row, double first, double second) {
  // The percent sign follows the rate's field and is not part of its width: 5.25 takes seven
  // characters and the sign makes eight. The count is a double shown with 0 decimals, so 120
  // prints without a point.
  return "$" + MoneyShortText(first) + FixedText(row.rate, 7, 2) + "%" +
         FixedText(row.years, 9, 2) + FixedText(row.periodCount, 8, 0) + RightAligned("$", 4) +
         MoneyShortText(second) + RightAligned("$", 5) + MoneyShortText(row.totalInterest) +
         RightAligned("$", 4) + MoneyShortText(row.maturityValue);
}

// The heading and row lines of each layout.

std::vector<std::string> PaymentHeadings() {
  // "Code" has width 0 and so goes in unpadded, right after the six spaces that end the text
  // before it. The widths 19 + 17 + 10 + 13 + 16 and its four letters make 79 columns, as do the
  // dashes, 19 + 18 + 10 + 12 + 20.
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

// Dollar signs are fields of their own ahead of the amounts, so the width given to one is the gap
// between columns: RightAligned("$", 8) is seven spaces and the sign.
std::string PaymentRow(const HistoryRow& row) {
  return "$" + MoneyText(row.principal) + RightAligned("$", 8) + MoneyText(row.totalInterest) +
         FixedText(row.rate, 9, 2) + "%" + Count(row.paymentCount, 12) + RightAligned("$", 4) +
         MoneyText(row.payment) + RightAligned(calc::MethodLetter(row.method), 2);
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

// Here totalInterest and paymentCount stand for what has been paid so far, as the headings above
// them say.
std::string PayoffRow(const HistoryRow& row) {
  return RightAligned("$", 3) + MoneyText(row.principal) + RightAligned("$", 8) +
         MoneyText(row.totalInterest) + Count(row.paymentCount, 14) + RightAligned("$", 10) +
         MoneyText(row.payoffAmount);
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

// The space after the dollar sign belongs to the text and counts in the width: RightAligned("$ ",
// 6) is four spaces, the sign and one space. The payment comes before the count here, the other
// way round from PaymentRow.
std::string LoanTermRow(const HistoryRow& row) {
  return "$ " + MoneyText(row.principal) + FixedText(row.rate, 11, 2) + "%" +
         RightAligned("$ ", 6) + MoneyText(row.payment) + Count(row.paymentCount, 10) +
         FixedText(row.years, 14, 2) + RightAligned(calc::MethodLetter(row.method), 5);
}

// Shared by the growth and present value headings, whose rows both come from GrowthRow.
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

// Only the first column's words differ from GrowthHeadings, and the second width makes up for the
// first: 11 + 20 and 12 + 19 both end at column 31, 10 + 19 and 12 + 17 at column 29. The later
// columns so stay over the same row fields.
std::vector<std::string> PresentValueHeadings() {
  return {
      Line({{"Present", 11}, {"Interest", 20}, {"Time", 14}, {"Maturity", 24}}),
      Line({{"Value", 10}, {"  Rate", 19}, {"Span (yrs)", 19}, {"Value", 19}}),
      GrowthDashes(),
  };
}

// For the present value layout the principal field holds the present value.
std::string GrowthRow(const HistoryRow& row) {
  return "$" + MoneyText(row.principal) + FixedText(row.rate, 14, 2) + "%" +
         FixedText(row.years, 16, 2) + RightAligned("$", 12) + MoneyText(row.maturityValue);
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
      std::string(kDepositDashes),
  };
}

// The second amount is the one under "Total Deposited".
std::string DepositRow(const HistoryRow& row) {
  return SevenColumnRow(row, row.deposit, row.totalDeposited);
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
      std::string(kDepositDashes),
  };
}

// The withdrawal amount is kept in the payment field and the beginning principal in principal. The
// last column, "Total Amount", is the row's maturityValue, which in this layout is the total
// withdrawn.
std::string WithdrawalRow(const HistoryRow& row) {
  return SevenColumnRow(row, row.payment, row.principal);
}

// The printed header blocks after their four empty lines. The withdrawal
// report has its row at once under the dashes.
constexpr HeaderPiece kPrintedHeader[] = {HeaderPiece::Title, HeaderPiece::Headings,
                                          HeaderPiece::Empty};
constexpr HeaderPiece kWithdrawalPrintedHeader[] = {HeaderPiece::Title, HeaderPiece::Headings};

// The figures quidqt-cli names.
constexpr int kMoney = 2;
constexpr int kCount = 0;

// The value functions capture nothing, so they convert to plain function pointers and the columns
// can be compile-time constants.
constexpr TableColumn kPrincipal{"principal", [](const HistoryRow& r) { return r.principal; },
                                 kMoney};
constexpr TableColumn kTotalInterest{"total_interest",
                                     [](const HistoryRow& r) { return r.totalInterest; }, kMoney};
constexpr TableColumn kRateColumn{"rate", [](const HistoryRow& r) { return r.rate; },
                                  kRateDecimals};
// The cast is needed because a lambda converts only to a function pointer with its own return
// type, and value must return double.
constexpr TableColumn kPayments{
    "payments", [](const HistoryRow& r) { return static_cast<double>(r.paymentCount); }, kCount};
constexpr TableColumn kPayment{"payment", [](const HistoryRow& r) { return r.payment; }, kMoney};
constexpr TableColumn kYears{"years", [](const HistoryRow& r) { return r.years; }, 2};
constexpr TableColumn kMaturityValue{"maturity_value",
                                     [](const HistoryRow& r) { return r.maturityValue; }, kMoney};

// In this and the following column arrays the figures stand in the order in which the layout's row
// line prints them. The method letter is no figure and is marked by showsMethod instead.
constexpr TableColumn kPaymentColumns[] = {kPrincipal, kTotalInterest, kRateColumn, kPayments,
                                           kPayment};
constexpr TableColumn kPayoffColumns[] = {
    kPrincipal,
    {"interest_paid", [](const HistoryRow& r) { return r.totalInterest; }, kMoney},
    {"payments_made", [](const HistoryRow& r) { return static_cast<double>(r.paymentCount); },
     kCount},
    {"payoff", [](const HistoryRow& r) { return r.payoffAmount; }, kMoney},
};
constexpr TableColumn kLoanTermColumns[] = {kPrincipal, kRateColumn, kPayment, kPayments, kYears};
constexpr TableColumn kGrowthColumns[] = {kPrincipal, kRateColumn, kYears, kMaturityValue};
// Same fields as kGrowthColumns, with the principal under another name.
constexpr TableColumn kPresentValueColumns[] = {
    {"present_value", [](const HistoryRow& r) { return r.principal; }, kMoney},
    kRateColumn,
    kYears,
    kMaturityValue,
};
constexpr TableColumn kDepositColumns[] = {
    {"deposit", [](const HistoryRow& r) { return r.deposit; }, kMoney},
    kRateColumn,
    kYears,
    {"deposits", [](const HistoryRow& r) { return r.periodCount; }, kCount},
    {"total_deposited", [](const HistoryRow& r) { return r.totalDeposited; }, kMoney},
    kTotalInterest,
    kMaturityValue,
};
constexpr TableColumn kWithdrawalColumns[] = {
    {"withdrawal", [](const HistoryRow& r) { return r.payment; }, kMoney},
    kRateColumn,
    kYears,
    {"withdrawals", [](const HistoryRow& r) { return r.periodCount; }, kCount},
    kPrincipal,
    kTotalInterest,
    {"total_withdrawn", [](const HistoryRow& r) { return r.maturityValue; }, kMoney},
};

// By TableKind.
constexpr TableLayout kLayouts[] = {
    {.kind = TableKind::Payment,
     .headingLines = PaymentHeadings,
     .rowLine = PaymentRow,
     .addRow = AddLoanPaymentRow,
     .printedHeader = kPrintedHeader,
     .spacing = {.emptyAfterDashes = true},
     .columns = kPaymentColumns,
     .showsMethod = true},
    {.kind = TableKind::Payoff,
     .headingLines = PayoffHeadings,
     .rowLine = PayoffRow,
     .addRow = AddPayoffRow,
     .printedHeader = kPrintedHeader,
     .spacing = {.emptyAfterTitle = true, .emptyAfterDashes = true},
     .columns = kPayoffColumns},
    {.kind = TableKind::LoanTerm,
     .headingLines = LoanTermHeadings,
     .rowLine = LoanTermRow,
     .addRow = AddLoanTermRow,
     .printedHeader = kPrintedHeader,
     .spacing = {.emptyAfterDashes = true},
     .columns = kLoanTermColumns,
     .showsMethod = true},
    {.kind = TableKind::Growth,
     .headingLines = GrowthHeadings,
     .rowLine = GrowthRow,
     .addRow = AddGrowthRow,
     .printedHeader = kPrintedHeader,
     .spacing = {.emptyBeforeTitle = true},
     .columns = kGrowthColumns},
    {.kind = TableKind::PresentValue,
     .headingLines = PresentValueHeadings,
     .rowLine = GrowthRow,
     .addRow = AddGrowthRow,
     .printedHeader = kPrintedHeader,
     .spacing = {.emptyBeforeTitle = true},
     .columns = kPresentValueColumns},
    {.kind = TableKind::Deposit,
     .headingLines = DepositHeadings,
     .rowLine = DepositRow,
     .addRow = AddDepositRow,
     .printedHeader = kPrintedHeader,
     .spacing = {.emptyAfterTitle = true, .emptyAfterRows = true},
     .columns = kDepositColumns},
    {.kind = TableKind::Withdrawal,
     .headingLines = WithdrawalHeadings,
     .rowLine = WithdrawalRow,
     .addRow = AddWithdrawalRow,
     .printedHeader = kWithdrawalPrintedHeader,
     .spacing = {.emptyAfterTitle = true, .emptyAfterRows = true},
     .columns = kWithdrawalColumns},
};

// Guards the indexing in LayoutOf: entry i must hold the kind whose value is i, so two swapped
// entries stop the build instead of printing one table with another's headings.
constexpr bool EveryKindInOrder() {
  for (std::size_t i = 0; i < std::size(kLayouts); ++i) {
    if (static_cast<std::size_t>(kLayouts[i].kind) != i) return false;
  }
  // Withdrawal is the last kind, with value 6, so there must be seven entries. A kind added after
  // it has to be named here in its place.
  return static_cast<std::size_t>(TableKind::Withdrawal) + 1 == std::size(kLayouts);
}
static_assert(EveryKindInOrder());

}  // namespace

// The kind must be one of the enum's, since the index is not checked. The reference is to a
// constant and stays valid for the whole run.
const TableLayout& LayoutOf(TableKind kind) { return kLayouts[static_cast<std::size_t>(kind)]; }

// A title longer than its width is kept whole.
std::string TableTitleText(const calc::CalculatorRecord& calculator) {
  return RightAligned(calculator.tableTitle.text, calculator.tableTitle.width);
}

std::vector<std::string> HeadingLines(TableKind kind) { return LayoutOf(kind).headingLines(); }

std::string RowLine(TableKind kind, const HistoryRow& row) { return LayoutOf(kind).rowLine(row); }

}  // namespace output
