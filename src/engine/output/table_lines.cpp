#include "engine/output/table_lines.h"

#include <initializer_list>
#include <string_view>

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

}  // namespace

std::string TableTitleText(const calc::CalculatorRecord& calculator) {
  return RightAligned(calculator.table_title.text, calculator.table_title.width);
}

std::vector<std::string> HeadingLines(TableKind kind) {
  switch (kind) {
    case TableKind::Payment:
      return {
          Line({{"# of", 57}}),
          Line({{"Beginning Principle", 19},
                {"Interest Paid", 17},
                {"Rate", 10},
                {"Payments", 13},
                {"  at:      ", 16},
                {"Code", 0}}),
          Line({{Dashes(19), 19},
                {Dashes(15), 18},
                {Dashes(6), 10},
                {Dashes(8), 12},
                {Dashes(17), 20}}),
      };
    case TableKind::Payoff:
      return {
          Line({{"Beginning Principle", 20},
                {"Interest Paid", 18},
                {"# Payments Made", 20},
                {"Net to Pay off:", 19}}),
          Line({{Dashes(19), 20}, {Dashes(15), 19}, {Dashes(15), 19}, {Dashes(14), 18}}),
      };
    case TableKind::LoanTerm:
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
    case TableKind::Growth:
    case TableKind::PresentValue: {
      const bool growth = kind == TableKind::Growth;
      return {
          growth ? Line({{"Beginning", 12}, {"Interest", 19}, {"Time", 14}, {"Maturity", 24}})
                 : Line({{"Present", 11}, {"Interest", 20}, {"Time", 14}, {"Maturity", 24}}),
          growth ? Line({{"Principle", 12}, {"  Rate", 17}, {"Span (yrs)", 19}, {"Value", 19}})
                 : Line({{"Value", 10}, {"  Rate", 19}, {"Span (yrs)", 19}, {"Value", 19}}),
          Line({{Dashes(15), 15}, {Dashes(10), 17}, {Dashes(10), 16}, {Dashes(15), 24}}),
      };
    }
    case TableKind::Deposit:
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
    case TableKind::Withdrawal:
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
  return {};
}

std::string RowLine(TableKind kind, const HistoryRow& row) {
  switch (kind) {
    case TableKind::Payment:
      return "$" + MoneyText(row.Principal) + RightAligned("$", 8) + MoneyText(row.TotalInterest) +
             FixedText(row.Rate, 9, 2) + "%" + Count(row.PaymentCount, 12) + RightAligned("$", 4) +
             MoneyText(row.Payment) + RightAligned(calc::MethodLetter(row.Method), 2);
    case TableKind::Payoff:
      return RightAligned("$", 3) + MoneyText(row.Principal) + RightAligned("$", 8) +
             MoneyText(row.TotalInterest) + Count(row.PaymentCount, 14) + RightAligned("$", 10) +
             MoneyText(row.PayoffAmount);
    case TableKind::LoanTerm:
      return "$ " + MoneyText(row.Principal) + FixedText(row.Rate, 11, 2) + "%" +
             RightAligned("$ ", 6) + MoneyText(row.Payment) + Count(row.PaymentCount, 10) +
             FixedText(row.Years, 14, 2) + RightAligned(calc::MethodLetter(row.Method), 5);
    case TableKind::Growth:
    case TableKind::PresentValue:
      return "$" + MoneyText(row.Principal) + FixedText(row.Rate, 14, 2) + "%" +
             FixedText(row.Years, 16, 2) + RightAligned("$", 12) + MoneyText(row.MaturityValue);
    case TableKind::Deposit:
      return SevenColumnRow(row, row.Deposit, row.TotalDeposited);
    case TableKind::Withdrawal:
      return SevenColumnRow(row, row.Payment, row.Principal);
  }
  return {};
}

}  // namespace output
