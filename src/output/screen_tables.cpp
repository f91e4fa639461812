/*
 * Turns the rows of a history table into a coloured screen table with title, column headings and
 * one line per result. DrawTable does the drawing for all the public table functions and takes its
 * parts from SpacingOf, TableTitle, HeadingLines and RowLine. The layout decides headings, row
 * format and empty lines, while CalcCode decides the title. Columns line up only because the
 * widths in HeadingLines and RowLine were matched by hand, so a change in one needs the same
 * change in the other.
 */
#include "output/screen_tables.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "output/money_format.h"
#include "output/text_fields.h"
#include "pc/pc.h"
#include "settings/color_scheme.h"

namespace output {
namespace {

// The width is the column where the title ends. "TERM OF LOAN" has 12 characters, so width 46 puts
// 34 spaces before it and leaves 34 columns after it.
struct Title {
  std::string_view text;
  int width;
};

// Titles by CalcCode 1 to 13.
constexpr Title kTitles[] = {
    {"FIND LOAN PAYMENT (MONTHLY) AMOUNT", 57},
    {"FIND LOAN PRINCIPLE AMOUNT", 53},
    {"FIND LOAN PAYOFF AMOUNT NOW", 53},
    {"TERM OF LOAN", 46},
    {"FIND YEARS TO MATURITY OF NOTE", 55},
    {"FIND PRESENT VALUE OF NOTE", 53},
    {"FIND MATURITY (FUTURE) VALUE OF NOTE", 58},
    {"FIND MATURITY (FUTURE) VALUE OF CONTINUOUS DEPOSIT", 65},
    {"FIND AMOUNT TO DEPOSIT AT STEADY INTERVALS", 61},
    {"TRACK LOAN REPAYMENT", 50},
    {"FIND WITHDRAWL AMOUNT FOR HOW LONG MONEY LASTS", 63},
    {"FIND PRINCIPLE AMOUNT FOR HOW LONG MONEY LASTS", 63},
    {"FIND HOW LONG MONEY LASTS WITH CONTINUOUS WITHDRAWL", 65},
};

// A text right-aligned in its field width.
struct Piece {
  std::string text;
  int width;
};

// Each width counts from the end of the piece before, so changing one shifts everything to its
// right. A text longer than its width is not cut: {"Code", 0} simply follows on directly.
std::string Line(std::initializer_list<Piece> pieces) {
  std::string line;
  for (const Piece& piece : pieces) line += RightAligned(piece.text, piece.width);
  return line;
}

std::string Dashes(int count) { return std::string(static_cast<std::size_t>(count), '-'); }

std::string Count(std::int32_t count, int width) { return RightAligned(std::to_string(count), width); }

// Method 0 gives E and every other value gives A.
std::string MethodLetter(const HistoryRow& row) { return row.Method == 0 ? "E" : "A"; }

// The empty lines around the heading and the rows of each layout.
struct Spacing {
  bool empty_before_title = false;
  bool empty_after_title = false;
  bool empty_after_dashes = false;
  bool empty_after_rows = false;
};

// Fields not named in a case stay false, so a layout lists only the empty lines it has.
Spacing SpacingOf(TableKind kind) {
  switch (kind) {
    case TableKind::Payment:
    case TableKind::LoanTerm:
      return {.empty_after_dashes = true};
    case TableKind::Payoff:
      return {.empty_after_title = true, .empty_after_dashes = true};
    case TableKind::Growth:
    case TableKind::PresentValue:
      return {.empty_before_title = true};
    case TableKind::Deposit:
    case TableKind::Withdrawal:
      return {.empty_after_title = true, .empty_after_rows = true};
  }
  return {};
}

const std::string kDepositDashes =
    "-----------  ------   -------  ------  -----------    -----------   -----------";

// The deposit and withdrawal row: two short amounts, rate, term, count, then
// TotalInterest and MaturityValue.
std::string SevenColumnRow(const HistoryRow& row, double first, double second) {
  // The two amounts passed in are the columns that differ between the layouts. Rate 7.5 takes 7
  // columns as "   7.50" before its percent sign, and PeriodCount is written without decimals, 360
  // as "     360".
  return "$" + MoneyShortText(first) + FixedText(row.Rate, 7, 2) + "%" +
         FixedText(row.Years, 9, 2) + FixedText(row.PeriodCount, 8, 0) + RightAligned("$", 4) +
         MoneyShortText(second) + RightAligned("$", 5) + MoneyShortText(row.TotalInterest) +
         RightAligned("$", 4) + MoneyShortText(row.MaturityValue);
}

// Works in whatever window the caller has set and moves down by line ends alone, so the order of
// the steps is the order on the screen.
void DrawTable(pc::Pc& pc, const settings::ColorScheme& colors, TableKind kind, int CalcCode,
               const HistoryTable& table) {
  pc::Crt& crt = pc.crt;
  const Spacing spacing = SpacingOf(kind);
  crt.SetBackgroundWhole(colors.WorkBack);
  crt.ClrScr();
  if (spacing.empty_before_title) crt.WriteLn();
  crt.TextColor(colors.TitleText);
  TableTitle(crt, CalcCode);
  if (spacing.empty_after_title) crt.WriteLn();
  for (const std::string& line : HeadingLines(kind)) crt.WriteLn(line);
  if (spacing.empty_after_dashes) crt.WriteLn();
  // A RowCount outside the table is clamped: a negative one draws no rows and one above kRows
  // draws kRows, so Row is never asked for a number out of range.
  const int rows = std::min(std::max(table.RowCount, 0), HistoryTable::kRows);
  for (int i = 1; i <= rows; ++i) {
    // The colour follows the position in the table, so a result changes colour when scrolling
    // moves it up one row.
    crt.TextColor(i % 2 == 1 ? colors.TableOddText : colors.TableEvenText);
    crt.WriteLn(RowLine(kind, table.Row(i)));
  }
  if (spacing.empty_after_rows) crt.WriteLn();
}

}  // namespace

std::optional<TableKind> TableKindFor(int CalcCode) {
  switch (CalcCode) {
    case 1:
    case 2:
      return TableKind::Payment;
    case 3:
      return TableKind::Payoff;
    case 4:
      return TableKind::LoanTerm;
    case 5:
    case 7:
      return TableKind::Growth;
    case 6:
      return TableKind::PresentValue;
    case 8:
    case 9:
      return TableKind::Deposit;
    case 11:
    case 12:
    case 13:
      return TableKind::Withdrawal;
    // Code 10 ends up here along with unknown codes, so ScreenTable draws nothing for them.
    default:
      return std::nullopt;
  }
}

std::optional<std::string> TableTitleText(int CalcCode) {
  // Guards the index below. Unlike TableKindFor it lets 10 through, so the loan tracker has a
  // title although it has no layout: "TRACK LOAN REPAYMENT" behind 30 spaces.
  if (CalcCode < 1 || CalcCode > 13) return std::nullopt;
  const Title& title = kTitles[CalcCode - 1];
  return RightAligned(title.text, title.width);
}

void TableTitle(pc::Crt& screen, int CalcCode) {
  // Without a title not even the line end is written, and what follows starts one line higher.
  if (const auto title = TableTitleText(CalcCode)) screen.WriteLn(*title);
}

// The dashes are the last line in every layout, but the number of lines varies: Payoff has two,
// the others three.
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
          Line({{Dashes(19), 19}, {Dashes(15), 18}, {Dashes(6), 10}, {Dashes(8), 12},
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
          Line({{Dashes(15), 16}, {Dashes(6), 12}, {Dashes(16), 20}, {Dashes(8), 12},
                {Dashes(7), 13}, {Dashes(4), 5}}),
      };
    case TableKind::Growth:
    case TableKind::PresentValue: {
      // Both kinds share the dashes and the row format; only the captions of the first two columns
      // differ. Their widths add up to the same in both, 12 + 19 and 11 + 20 on the first line, 12
      // + 17 and 10 + 19 on the second, which keeps the later columns in place.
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
    // Shares the dashes with Deposit because SevenColumnRow formats the rows of both; only the
    // captions differ.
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

// A dollar sign is a piece of its own before its amount, and its width makes the gap between the
// columns: "$" in width 8 is seven spaces and the sign.
std::string RowLine(TableKind kind, const HistoryRow& row) {
  switch (kind) {
    case TableKind::Payment:
      return "$" + MoneyText(row.Principal) + RightAligned("$", 8) +
             MoneyText(row.TotalInterest) + FixedText(row.Rate, 9, 2) + "%" +
             Count(row.PaymentCount, 12) + RightAligned("$", 4) + MoneyText(row.Payment) +
             RightAligned(MethodLetter(row), 2);
    case TableKind::Payoff:
      return RightAligned("$", 3) + MoneyText(row.Principal) + RightAligned("$", 8) +
             MoneyText(row.TotalInterest) + Count(row.PaymentCount, 14) +
             RightAligned("$", 10) + MoneyText(row.PayoffAmount);
    case TableKind::LoanTerm:
      // Here the sign carries a space after it, so "$ " in width 6 gives four spaces, the sign and
      // one more space.
      return "$ " + MoneyText(row.Principal) + FixedText(row.Rate, 11, 2) + "%" +
             RightAligned("$ ", 6) + MoneyText(row.Payment) + Count(row.PaymentCount, 10) +
             FixedText(row.Years, 14, 2) + RightAligned(MethodLetter(row), 5);
    case TableKind::Growth:
    case TableKind::PresentValue:
      // Principal fills the first column in both kinds, under "Beginning Principle" for Growth and
      // under "Present Value" for PresentValue.
      return "$" + MoneyText(row.Principal) + FixedText(row.Rate, 14, 2) + "%" +
             FixedText(row.Years, 16, 2) + RightAligned("$", 12) + MoneyText(row.MaturityValue);
    case TableKind::Deposit:
      return SevenColumnRow(row, row.Deposit, row.TotalDeposited);
    case TableKind::Withdrawal:
      // The withdrawal amount is taken from Payment, and Principal stands where a deposit row has
      // TotalDeposited.
      return SevenColumnRow(row, row.Payment, row.Principal);
  }
  // Reached only by a value that is none of the named kinds, which gives an empty line.
  return {};
}

// Fixes the layout and uses CalcCode for the title alone, so a code from another layout would put
// its title above these columns. The six functions after this one work the same way.
void PaymentTable(pc::Pc& pc, const settings::ColorScheme& colors, int CalcCode,
                  const HistoryTable& table) {
  DrawTable(pc, colors, TableKind::Payment, CalcCode, table);
}

void PayoffTable(pc::Pc& pc, const settings::ColorScheme& colors, int CalcCode,
                 const HistoryTable& table) {
  DrawTable(pc, colors, TableKind::Payoff, CalcCode, table);
}

void LoanTermTable(pc::Pc& pc, const settings::ColorScheme& colors, int CalcCode,
                   const HistoryTable& table) {
  DrawTable(pc, colors, TableKind::LoanTerm, CalcCode, table);
}

void GrowthTable(pc::Pc& pc, const settings::ColorScheme& colors, int CalcCode,
                 const HistoryTable& table) {
  DrawTable(pc, colors, TableKind::Growth, CalcCode, table);
}

void PresentValueTable(pc::Pc& pc, const settings::ColorScheme& colors, int CalcCode,
                       const HistoryTable& table) {
  DrawTable(pc, colors, TableKind::PresentValue, CalcCode, table);
}

void DepositTable(pc::Pc& pc, const settings::ColorScheme& colors, int CalcCode,
                  const HistoryTable& table) {
  DrawTable(pc, colors, TableKind::Deposit, CalcCode, table);
}

void WithdrawalTable(pc::Pc& pc, const settings::ColorScheme& colors, int CalcCode,
                     const HistoryTable& table) {
  DrawTable(pc, colors, TableKind::Withdrawal, CalcCode, table);
}

// Picks the layout from the code, so title and columns match. For a code without a layout it
// returns before any drawing, and the window is not even cleared.
void ScreenTable(pc::Pc& pc, const settings::ColorScheme& colors, int CalcCode,
                 const HistoryTable& table) {
  if (const auto kind = TableKindFor(CalcCode)) DrawTable(pc, colors, *kind, CalcCode, table);
}

}  // namespace output
