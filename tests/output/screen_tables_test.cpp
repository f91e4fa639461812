/*
 * Checks the result tables of the calculator screens, both the stored rows and their drawing in
 * rows 1 to 20 of a headless machine. A row is stored by first making RowCount include it and then
 * calling the add function for its kind, which writes to the row RowCount points at. Draw then
 * looks up the calculator by its code and draws heading and rows from the table. The HistoryTable
 * tests look at the storage alone, and the last test at the titles and their centring.
 */
#include "services/output/screen_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/calc/calculator_records.h"
#include "engine/output/history_table.h"
#include "engine/output/table_lines.h"
#include "pc/headless/headless.h"
#include "services/settings/color_scheme.h"

namespace {

// Columns count from 1, as on the screen.
struct Cell {
  int col;
  std::string text;
};

// An 80-column screen row holding the texts at their columns.
std::string RowOf(const std::vector<Cell>& cells) {
  std::string row(80, ' ');
  // Replaces as many blanks as the text has characters, so the row stays 80 wide as long as no
  // text runs past column 80. A text for column 24 goes to index 23.
  for (const Cell& cell : cells) row.replace(cell.col - 1, cell.text.size(), cell.text);
  return row;
}

std::string Dashes(int n) { return std::string(n, '-'); }

// A calculator screen's rows 1-20 with the table colours all different.
struct ScreenTableTest : ::testing::Test {
  pc::Headless machine;
  settings::ColorScheme colors = settings::DefaultColors();
  output::HistoryTable table;

  // With four different colours a wrong choice shows in the attribute: on background 1 the title
  // is 16 + 14 = 30, an odd row 31 and an even row 27.
  ScreenTableTest() {
    colors.WorkBack = 1;
    colors.TitleText = 14;
    colors.TableOddText = 15;
    colors.TableEvenText = 11;
    machine.Machine().crt.Window(1, 1, 80, 20);
  }
  void Draw(int code) {
    // The lookup result is dereferenced directly, so the code has to be one that FindCalculator
    // knows.
    output::ScreenTable({machine.Machine(), colors}, *calc::FindCalculator(code), table);
  }
  std::uint8_t Colour(std::uint8_t text) const { return colors.WorkBack * 16 + text; }
};

// One calculator's expected screen. The add member is a plain function pointer, so the lambdas in
// the list cannot capture anything. The rows are read by index row - 1, so all six must be present
// and a blank one is written as kEmpty.
struct TableCase {
  int code;
  void (*add)(output::HistoryTable&);
  std::vector<std::vector<Cell>> screenRows;  // rows 1-6: heading and the row
  // The single row is on screen row 6, so the cursor ends on 7, or on 8 for the tables that write
  // an empty line after their rows.
  int cursorRow;                              // after one row
};

// Has to stand above kTables, which copies it while being initialised; objects in one source file
// are initialised in the order of their definitions.
const std::vector<Cell> kEmpty;

const TableCase kTables[] = {
    {1,
     [](output::HistoryTable& t) {
       // Numbers are right-aligned in fixed fields and the signs stand in columns of their own.
       // The principal fills columns 2 to 15 behind its dollar sign, the rate 38 to 46 with the
       // percent sign in 47.
       output::AddLoanPaymentRow(t, {.principal = 10000,
                                     .totalInterest = 2748.23,
                                     .rate = 10.5,
                                     .payment = 212.47,
                                     .paymentCount = 60,
                                     .method = calc::CalcMethod::E});
     },
     {{{24, "FIND LOAN PAYMENT (MONTHLY) AMOUNT"}},
      {{54, "# of"}},
      {{1, "Beginning Principle"},
       {24, "Interest Paid"},
       {43, "Rate"},
       {52, "Payments"},
       {67, "at:"},
       {76, "Code"}},
      {{1, Dashes(19)}, {23, Dashes(15)}, {42, Dashes(6)}, {52, Dashes(8)}, {63, Dashes(17)}},
      kEmpty,
      {{1, "$"},
       {2, "     10,000.00"},
       {23, "$"},
       {24, "      2,748.23"},
       {38, "    10.50"},
       {47, "%"},
       {48, "          60"},
       {63, "$"},
       {64, "        212.47"},
       {79, "E"}}},
     7},
    {3,
     [](output::HistoryTable& t) {
       // This kind has no rate and no method letter. The payment count is a 14-wide field from
       // column 40, so 24 ends in column 53, under the dashes of columns 44 to 58.
       output::AddPayoffRow(t, {.principal = 8000,
                                .totalInterest = 1234.56,
                                .payoffAmount = 5432.1,
                                .paymentCount = 24});
     },
     {{{27, "FIND LOAN PAYOFF AMOUNT NOW"}},
      kEmpty,
      {{2, "Beginning Principle"},
       {26, "Interest Paid"},
       {44, "# Payments Made"},
       {63, "Net to Pay off:"}},
      {{2, Dashes(19)}, {25, Dashes(15)}, {44, Dashes(15)}, {63, Dashes(14)}},
      kEmpty,
      {{3, "$"},
       {4, "      8,000.00"},
       {25, "$"},
       {26, "      1,234.56"},
       {40, "            24"},
       {63, "$"},
       {64, "      5,432.10"}}},
     7},
    {4,
     [](output::HistoryTable& t) {
       // The term appears twice, as 60 payments and as 5.00 years, and both are given to the row.
       // The method letter stands in column 77 here, against 79 in the loan payment table.
       output::AddLoanTermRow(t, {.principal = 8000,
                                  .rate = 10,
                                  .payment = 169.98,
                                  .years = 5,
                                  .paymentCount = 60,
                                  .method = calc::CalcMethod::A});
     },
     {{{35, "TERM OF LOAN"}},
      {{38, "Monthly"}, {54, "Total"}, {69, "# of"}},
      {{5, "Principle"},
       {24, "Rate"},
       {38, "Payment"},
       {53, "Payments"},
       {68, "Years"},
       {75, "Code"}},
      {{2, Dashes(15)},
       {23, Dashes(6)},
       {33, Dashes(16)},
       {53, Dashes(8)},
       {67, Dashes(7)},
       {75, Dashes(4)}},
      kEmpty,
      {{1, "$"},
       {3, "      8,000.00"},
       {17, "      10.00"},
       {28, "%"},
       {33, "$"},
       {35, "        169.98"},
       {49, "        60"},
       {59, "          5.00"},
       {77, "A"}}},
     7},
    {5,
     [](output::HistoryTable& t) {
       // Here the title is on row 2 and the dashes on row 5, while the loan tables start on row 1
       // and leave row 5 blank. Either way the heading takes five lines and the first result lands
       // on row 6. The figures agree: 1,000 * 1.08^10 = 2,158.92.
       output::AddGrowthRow(t,
                            {.principal = 1000, .rate = 8, .maturityValue = 2158.92, .years = 10});
     },
     {kEmpty,
      {{26, "FIND YEARS TO MATURITY OF NOTE"}},
      {{4, "Beginning"}, {24, "Interest"}, {42, "Time"}, {62, "Maturity"}},
      {{4, "Principle"}, {26, "Rate"}, {39, "Span (yrs)"}, {63, "Value"}},
      {{1, Dashes(15)}, {23, Dashes(10)}, {39, Dashes(10)}, {58, Dashes(15)}},
      {{1, "$"},
       {2, "      1,000.00"},
       {16, "          8.00"},
       {30, "%"},
       {31, "           10.00"},
       {58, "$"},
       {59, "      2,158.92"}}},
     7},
    {6,
     [](output::HistoryTable& t) {
       // Stored by the same function as code 5, so only the calculator code passed to Draw can
       // change the title and the first column's heading. The sum runs backwards here: 1,000 /
       // 1.08^10 = 463.19.
       output::AddGrowthRow(t,
                            {.principal = 463.19, .rate = 8, .maturityValue = 1000, .years = 10});
     },
     {kEmpty,
      {{28, "FIND PRESENT VALUE OF NOTE"}},
      {{5, "Present"}, {24, "Interest"}, {42, "Time"}, {62, "Maturity"}},
      {{6, "Value"}, {26, "Rate"}, {39, "Span (yrs)"}, {63, "Value"}},
      {{1, Dashes(15)}, {23, Dashes(10)}, {39, Dashes(10)}, {58, Dashes(15)}},
      {{1, "$"},
       {2, "        463.19"},
       {16, "          8.00"},
       {30, "%"},
       {31, "           10.00"},
       {58, "$"},
       {59, "      1,000.00"}}},
     7},
    {8,
     [](output::HistoryTable& t) {
       // Seven columns leave only 10 characters for an amount, against 14 in the loan tables. The
       // figures add up: 120 deposits of 100 are 12,000, and 4,387.93 interest makes 16,387.93.
       output::AddDepositRow(t, {.totalInterest = 4387.93,
                                 .rate = 6,
                                 .maturityValue = 16387.93,
                                 .years = 10,
                                 .deposit = 100,
                                 .periodCount = 120,
                                 .totalDeposited = 12000});
     },
     {{{16, "FIND MATURITY (FUTURE) VALUE OF CONTINUOUS DEPOSIT"}},
      kEmpty,
      {{3, "Deposit"},
       {15, "Int."},
       {24, "Term"},
       {33, "# of"},
       {43, "Total"},
       {57, "Total"},
       {70, "Maturity"}},
      {{3, "Amount"},
       {15, "Rate"},
       {24, "Years"},
       {33, "Dep."},
       {41, "Deposited"},
       {56, "Interest"},
       {71, "Value"}},
      {{1, Dashes(11)},
       {14, Dashes(6)},
       {23, Dashes(7)},
       {32, Dashes(6)},
       {40, Dashes(11)},
       {55, Dashes(11)},
       {69, Dashes(11)}},
      {{1, "$"},
       {2, "    100.00"},
       {12, "   6.00"},
       {19, "%"},
       {20, "    10.00"},
       {29, "     120"},
       {40, "$"},
       {41, " 12,000.00"},
       {55, "$"},
       {56, "  4,387.93"},
       {69, "$"},
       {70, " 16,387.93"}}},
     8},
    {12,
     [](output::HistoryTable& t) {
       // 1,500,000.00 needs 12 characters and the field has 10, so it is shown as 1.50 mil.
       // 120,000.00 is exactly 10 long, fills its field and is still written out.
       output::AddWithdrawalRow(t, {.principal = 1500000,
                                    .totalInterest = 64460.12,
                                    .rate = 7,
                                    .maturityValue = 120000,
                                    .payment = 500,
                                    .years = 20,
                                    .periodCount = 240});
     },
     {{{18, "FIND PRINCIPLE AMOUNT FOR HOW LONG MONEY LASTS"}},
      kEmpty,
      {{2, "Withdrawl"},
       {15, "Int."},
       {24, "Term"},
       {33, "# of"},
       {41, "Beginning"},
       {57, "Total"},
       {71, "Total"}},
      {{3, "Amount"},
       {15, "Rate"},
       {24, "Years"},
       {32, "Wthdr."},
       {41, "Principal"},
       {56, "Interest"},
       {71, "Amount"}},
      {{1, Dashes(11)},
       {14, Dashes(6)},
       {23, Dashes(7)},
       {32, Dashes(6)},
       {40, Dashes(11)},
       {55, Dashes(11)},
       {69, Dashes(11)}},
      {{1, "$"},
       {2, "    500.00"},
       {12, "   7.00"},
       {19, "%"},
       {20, "    20.00"},
       {29, "     240"},
       {40, "$"},
       {41, "  1.50 mil"},
       {55, "$"},
       {56, " 64,460.12"},
       {69, "$"},
       {70, "120,000.00"}}},
     8},
};

TEST_F(ScreenTableTest, HeadingAndOneRowAtTheirColumns) {
  for (const TableCase& c : kTables) {
    SCOPED_TRACE(c.code);
    // The table and the screen are shared by all cases, so row 1 is filled again for each kind,
    // over what the previous kind left in it.
    table.RowCount = 1;
    c.add(table);
    Draw(c.code);
    for (int row = 1; row <= 6; ++row) {
      EXPECT_EQ(machine.Row(row), RowOf(c.screenRows[row - 1])) << "row " << row;
    }
    for (int row = 7; row <= 20; ++row) EXPECT_EQ(machine.Row(row), RowOf({})) << row;
    for (int row = 1; row <= 5; ++row) {  // every heading line in TitleText
      // A blank heading line has no text whose colour could be checked, so it is skipped; the
      // others are checked at their first character.
      const auto& cells = c.screenRows[row - 1];
      if (!cells.empty()) {
        EXPECT_EQ(machine.Attr(cells[0].col, row), Colour(colors.TitleText)) << row;
      }
    }
    EXPECT_EQ(machine.Attr(1, 6), Colour(colors.TableOddText));
    // No row text reaches column 80, so this cell still has the attribute it was cleared with: 1 *
    // 17, background and foreground both 1.
    EXPECT_EQ(machine.Attr(80, 6), colors.WorkBack * 17);  // cleared in WorkBack
    EXPECT_EQ(machine.Attr(1, 20), colors.WorkBack * 17);
    EXPECT_EQ(machine.CursorX(), 1);
    EXPECT_EQ(machine.CursorY(), c.cursorRow);
  }
}

TEST_F(ScreenTableTest, NoRowsShowsTheHeadingOnly) {
  Draw(1);
  EXPECT_EQ(machine.Row(6), RowOf({}));
  // Five heading lines leave the cursor on row 6.
  EXPECT_EQ(machine.CursorY(), 6);
  Draw(9);  // deposits: the empty line after the rows is still written
  EXPECT_EQ(machine.Row(6), RowOf({}));
  EXPECT_EQ(machine.CursorY(), 7);
  EXPECT_EQ(machine.Text(20, 1, 42), "FIND AMOUNT TO DEPOSIT AT STEADY INTERVALS");
}

TEST_F(ScreenTableTest, ThirteenthResultScrollsOutTheFirstAndRowsChangeColour) {
  for (int result = 1; result <= 13; ++result) {
    // Has to come before the add, which writes to the newest row. Up to the twelfth result it
    // makes one more row available; at the thirteenth the table is full, so the rows move up and
    // the count stays 12.
    output::MakeRoomForRow(table);
    output::AddGrowthRow(table,
                         {.principal = result * 1000.0, .rate = 5, .maturityValue = 0, .years = 1});
    Draw(7);
    // The table is just full and nothing has moved yet, so the first result is still in row 1, on
    // screen row 6.
    if (result == 12) {
      EXPECT_EQ(machine.Text(2, 6, 14), "      1,000.00");
      EXPECT_EQ(machine.Attr(2, 6), Colour(colors.TableOddText));
      EXPECT_EQ(machine.Attr(2, 7), Colour(colors.TableEvenText));
    }
  }
  EXPECT_EQ(table.RowCount, 12);
  for (int row = 1; row <= 12; ++row) {
    // One scroll has moved everything up by one: row 1 holds result 2 and row 12 holds result 13.
    EXPECT_EQ(table.Row(row).principal, (row + 1) * 1000.0) << row;
  }
  EXPECT_EQ(machine.Text(2, 6, 14), "      2,000.00");  // former row 2, now odd
  EXPECT_EQ(machine.Attr(2, 6), Colour(colors.TableOddText));
  // Colour goes with the position and not with the result: 3,000 was in row 3, an odd one, and is
  // now in row 2.
  EXPECT_EQ(machine.Text(2, 7, 14), "      3,000.00");
  EXPECT_EQ(machine.Attr(2, 7), Colour(colors.TableEvenText));
  // Table row n is on screen row n + 5, so row 12 is on 17 and the next line is blank.
  EXPECT_EQ(machine.Text(2, 17, 14), "     13,000.00");
  EXPECT_EQ(machine.Attr(2, 17), Colour(colors.TableEvenText));
  EXPECT_EQ(machine.Row(18), RowOf({}));
}

TEST(HistoryTable, ScrollKeepsTheLastRowUntilItIsOverwritten) {
  output::HistoryTable table;
  table.RowCount = 12;
  for (int row = 1; row <= 12; ++row) table.Row(row).years = row;
  // Copies rows 2 to 12 one place up and leaves row 12 as it was, so the last two rows are equal
  // afterwards. The count does not drop either, so the caller has to overwrite row 12 with the new
  // result.
  output::ScrollHistoryTable(table);
  EXPECT_EQ(table.Row(1).years, 2);
  EXPECT_EQ(table.Row(11).years, 12);
  EXPECT_EQ(table.Row(12).years, 12);
  EXPECT_EQ(table.RowCount, 12);
}

TEST(HistoryTable, AddFillsOnlyItsKindsFieldsOfTheNewestRow) {
  output::HistoryTable table;
  // Makes row 2 the newest, so the add has to write there and leave row 1 at zero.
  table.RowCount = 2;
  table.Row(2).deposit = 77;  // left by an earlier kind of row
  output::AddLoanPaymentRow(table, {.principal = 1,
                                    .totalInterest = 2,
                                    .rate = 3,
                                    .payment = 4,
                                    .paymentCount = 5,
                                    .method = calc::CalcMethod::E});
  EXPECT_EQ(table.Row(2).principal, 1);
  EXPECT_EQ(table.Row(2).payment, 4);
  EXPECT_EQ(table.Row(2).method, calc::CalcMethod::E);
  // A field the new kind does not use keeps its old value, so code that reads a row may rely only
  // on the fields of that row's kind.
  EXPECT_EQ(table.Row(2).deposit, 77);
  EXPECT_EQ(table.Row(1).principal, 0);
  EXPECT_EQ(table.RowCount, 2);
  table.RowCount = 0;  // out of range: nothing stored, nothing broken
  output::AddPayoffRow(table,
                       {.principal = 9, .totalInterest = 9, .payoffAmount = 9, .paymentCount = 9});
  // With a count of 0 there is no newest row, and the values must not end up in the first one
  // instead.
  EXPECT_EQ(table.Row(1).principal, 0);
}

TEST_F(ScreenTableTest, MethodLetterOfEachRowAndLongTermsShownWhole) {
  table.RowCount = 1;
  // 50,000 monthly payments are 50,000 / 12 = 4,166.67 years. A signed 16-bit count ends at 32,767
  // and would show 50,000 as -15,536.
  output::AddLoanTermRow(table, {.principal = 100000,
                                 .rate = 6,
                                 .payment = 500.01,
                                 .years = 4166.67,
                                 .paymentCount = 50000,
                                 .method = calc::CalcMethod::A});
  // Raised by hand before the second add, which would otherwise overwrite row 1.
  table.RowCount = 2;
  output::AddLoanTermRow(table, {.principal = 100000,
                                 .rate = 6,
                                 .payment = 600,
                                 .years = 30,
                                 .paymentCount = 360,
                                 .method = calc::CalcMethod::E});
  Draw(calc::code::TermOfLoan);
  EXPECT_EQ(machine.Text(49, 6, 10), "     50000");  // beyond 16 bits, not wrapped
  // The letter comes from each row's own method, so rows worked out by different methods can stand
  // in one table.
  EXPECT_EQ(machine.Text(77, 6, 1), "A");
  EXPECT_EQ(machine.Text(49, 7, 10), "       360");
  EXPECT_EQ(machine.Text(77, 7, 1), "E");
  EXPECT_EQ(machine.Attr(77, 7), Colour(colors.TableEvenText));
}

// The column is (80 - length) / 2 + 1 with the division rounded down. Code 1 has 34 characters: 46
// / 2 + 1 = 24. Code 3 has 27, an odd number: 53 / 2 gives 26, so column 27.
TEST(TableTitle, EveryCodeCentredAndALineEndAfterIt) {
  const struct {
    int code;
    int col;
    std::string title;
  } kTitles[] = {
      {1, 24, "FIND LOAN PAYMENT (MONTHLY) AMOUNT"},
      {2, 28, "FIND LOAN PRINCIPLE AMOUNT"},
      {3, 27, "FIND LOAN PAYOFF AMOUNT NOW"},
      {4, 35, "TERM OF LOAN"},
      {5, 26, "FIND YEARS TO MATURITY OF NOTE"},
      {6, 28, "FIND PRESENT VALUE OF NOTE"},
      {7, 23, "FIND MATURITY (FUTURE) VALUE OF NOTE"},
      {8, 16, "FIND MATURITY (FUTURE) VALUE OF CONTINUOUS DEPOSIT"},
      {9, 20, "FIND AMOUNT TO DEPOSIT AT STEADY INTERVALS"},
      {10, 31, "TRACK LOAN REPAYMENT"},
      {11, 18, "FIND WITHDRAWL AMOUNT FOR HOW LONG MONEY LASTS"},
      {12, 18, "FIND PRINCIPLE AMOUNT FOR HOW LONG MONEY LASTS"},
      {13, 15, "FIND HOW LONG MONEY LASTS WITH CONTINUOUS WITHDRAWL"},
  };
  for (const auto& t : kTitles) {
    // The title text brings its own leading blanks, col - 1 of them, and none after the title.
    EXPECT_EQ(output::TableTitleText(*calc::FindCalculator(t.code)),
              std::string(t.col - 1, ' ') + t.title)
        << t.code;
  }
  pc::Headless machine;
  pc::Crt& crt = machine.Machine().crt;
  // The blanks are written from wherever the cursor is, so a title is centred only when it starts
  // in column 1. From column 5 the 30 blanks put the text in column 35, and the line end moves the
  // cursor to column 1 of row 4.
  crt.GotoXY(5, 3);
  output::TableTitle(crt, *calc::FindCalculator(calc::code::LoanTracker));
  EXPECT_EQ(machine.Text(5, 3, 50), std::string(30, ' ') + "TRACK LOAN REPAYMENT");
  EXPECT_EQ(machine.CursorX(), 1);
  EXPECT_EQ(machine.CursorY(), 4);
}

}  // namespace
