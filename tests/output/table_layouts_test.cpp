#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "engine/output/history_table.h"
#include "engine/output/table_lines.h"

namespace {

using output::HistoryRow;
using output::TableKind;

constexpr TableKind kEveryKind[] = {
    TableKind::Payment,      TableKind::Payoff,  TableKind::LoanTerm,  TableKind::Growth,
    TableKind::PresentValue, TableKind::Deposit, TableKind::Withdrawal};

// A row whose every field differs from every other.
HistoryRow EveryFieldSet() {
  return {.Principal = 1001,
          .TotalInterest = 2002,
          .Rate = 3.25,
          .PayoffAmount = 4004,
          .MaturityValue = 5005,
          .Payment = 606,
          .Years = 7.5,
          .Deposit = 808,
          .PeriodCount = 9,
          .TotalDeposited = 1111,
          .PaymentCount = 12,
          .Method = calc::CalcMethod::E};
}

// The Add of a layout keeps every field its lines and its figures show: the
// stored row reads as the row made.
TEST(TableLayouts, AddKeepsWhatTheLayoutShows) {
  const HistoryRow made = EveryFieldSet();
  for (const TableKind kind : kEveryKind) {
    const output::TableLayout& layout = output::LayoutOf(kind);
    EXPECT_EQ(layout.kind, kind);
    output::HistoryTable table;
    output::MakeRoomForRow(table);
    layout.AddRow(table, made);
    const HistoryRow& stored = table.Row(1);
    EXPECT_EQ(layout.row_line(stored), layout.row_line(made)) << static_cast<int>(kind);
    for (const output::TableColumn& column : layout.columns) {
      EXPECT_EQ(column.value(stored), column.value(made)) << column.name;
    }
    // The method is kept where it is shown (the row made has E, a new slot A).
    EXPECT_EQ(stored.Method == made.Method, layout.shows_method) << static_cast<int>(kind);
  }
}

// The method letter is on a row exactly where the layout says it shows it,
// so the command line asks the method where the row shows it.
TEST(TableLayouts, TheMethodIsShownWhereTheLayoutSays) {
  HistoryRow a = EveryFieldSet();
  a.Method = calc::CalcMethod::A;
  HistoryRow e = a;
  e.Method = calc::CalcMethod::E;
  for (const TableKind kind : kEveryKind) {
    const output::TableLayout& layout = output::LayoutOf(kind);
    const std::string line_a = layout.row_line(a);
    const std::string line_e = layout.row_line(e);
    EXPECT_EQ(line_a != line_e, layout.shows_method) << static_cast<int>(kind);
    if (layout.shows_method) {
      EXPECT_TRUE(line_a.ends_with("A")) << line_a;
      EXPECT_TRUE(line_e.ends_with("E")) << line_e;
    }
  }
}

// Every line fits the 80 columns of the screen and the named figures are
// one of each name, as a JSON object needs them.
TEST(TableLayouts, LinesFitTheScreenAndFiguresHaveNamesOfTheirOwn) {
  for (const TableKind kind : kEveryKind) {
    const output::TableLayout& layout = output::LayoutOf(kind);
    for (const std::string& line : layout.heading_lines()) {
      EXPECT_LE(line.size(), 80u) << static_cast<int>(kind) << ": " << line;
    }
    EXPECT_LE(layout.row_line(EveryFieldSet()).size(), 80u) << static_cast<int>(kind);
    std::set<std::string_view> names;
    if (layout.shows_method) names.insert("method");
    for (const output::TableColumn& column : layout.columns) {
      EXPECT_TRUE(names.insert(column.name).second) << column.name;
    }
    EXPECT_FALSE(layout.printed_header.empty());
  }
}

}  // namespace
