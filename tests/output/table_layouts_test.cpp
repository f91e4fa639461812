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
  return {.principal = 1001,
          .totalInterest = 2002,
          .rate = 3.25,
          .payoffAmount = 4004,
          .maturityValue = 5005,
          .payment = 606,
          .years = 7.5,
          .deposit = 808,
          .periodCount = 9,
          .totalDeposited = 1111,
          .paymentCount = 12,
          .method = calc::CalcMethod::E};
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
    layout.addRow(table, made);
    const HistoryRow& stored = table.Row(1);
    EXPECT_EQ(layout.rowLine(stored), layout.rowLine(made)) << static_cast<int>(kind);
    for (const output::TableColumn& column : layout.columns) {
      EXPECT_EQ(column.value(stored), column.value(made)) << column.name;
    }
    // The method is kept where it is shown (the row made has E, a new slot A).
    EXPECT_EQ(stored.method == made.method, layout.showsMethod) << static_cast<int>(kind);
  }
}

// The method letter is on a row exactly where the layout says it shows it,
// so the command line asks the method where the row shows it.
TEST(TableLayouts, TheMethodIsShownWhereTheLayoutSays) {
  HistoryRow a = EveryFieldSet();
  a.method = calc::CalcMethod::A;
  HistoryRow e = a;
  e.method = calc::CalcMethod::E;
  for (const TableKind kind : kEveryKind) {
    const output::TableLayout& layout = output::LayoutOf(kind);
    const std::string lineA = layout.rowLine(a);
    const std::string lineE = layout.rowLine(e);
    EXPECT_EQ(lineA != lineE, layout.showsMethod) << static_cast<int>(kind);
    if (layout.showsMethod) {
      EXPECT_TRUE(lineA.ends_with("A")) << lineA;
      EXPECT_TRUE(lineE.ends_with("E")) << lineE;
    }
  }
}

// Every line fits the 80 columns of the screen and the named figures are
// one of each name, as a JSON object needs them.
TEST(TableLayouts, LinesFitTheScreenAndFiguresHaveNamesOfTheirOwn) {
  for (const TableKind kind : kEveryKind) {
    const output::TableLayout& layout = output::LayoutOf(kind);
    for (const std::string& line : layout.headingLines()) {
      EXPECT_LE(line.size(), 80u) << static_cast<int>(kind) << ": " << line;
    }
    EXPECT_LE(layout.rowLine(EveryFieldSet()).size(), 80u) << static_cast<int>(kind);
    std::set<std::string_view> names;
    if (layout.showsMethod) names.insert("method");
    for (const output::TableColumn& column : layout.columns) {
      EXPECT_TRUE(names.insert(column.name).second) << column.name;
    }
    EXPECT_FALSE(layout.printedHeader.empty());
  }
}

}  // namespace
