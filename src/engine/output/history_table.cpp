/*
 * Keeps the last twelve results of a calculator screen. A new result takes two steps in this
 * order: MakeRoomForRow moves RowCount to a slot, then the Add operation of its kind fills that
 * slot through StoreFields. Added without the first step, a result overwrites the newest row.
 */
#include "engine/output/history_table.h"

namespace output {
namespace {

// The newest row, or nothing when RowCount is out of range.
HistoryRow* NewestRow(HistoryTable& table) {
  if (table.RowCount < 1 || table.RowCount > HistoryTable::kRows) return nullptr;
  return &table.Row(table.RowCount);
}

// Copies the named fields of the row into the newest row; the others keep
// what an earlier row left there.
template <auto... Fields>
void StoreFields(HistoryTable& table, const HistoryRow& row) {
  // Null for an empty table, where RowCount is 0.
  HistoryRow* slot = NewestRow(table);
  if (slot == nullptr) return;
  ((slot->*Fields = row.*Fields), ...);
}

using R = HistoryRow;

}  // namespace

void ScrollHistoryTable(HistoryTable& table) {
  // Upward, so that each row is read before it is overwritten; downward, row 12 would be copied
  // into all the others.
  for (int number = 1; number < HistoryTable::kRows; ++number) {
    table.Row(number) = table.Row(number + 1);
  }
}

void MakeRoomForRow(HistoryTable& table) {
  if (table.RowCount >= HistoryTable::kRows) {
    ScrollHistoryTable(table);
    // Also brings a count above 12 back into range, since the Add operations would store nothing
    // there.
    table.RowCount = HistoryTable::kRows;
  } else {
    // A negative count starts again at row 1; otherwise 0 becomes 1 and 11 becomes 12.
    table.RowCount = table.RowCount < 0 ? 1 : table.RowCount + 1;
  }
}

void AddLoanPaymentRow(HistoryTable& table, const HistoryRow& row) {
  StoreFields<&R::principal, &R::totalInterest, &R::rate, &R::payment, &R::paymentCount,
              &R::method>(table, row);
}

void AddPayoffRow(HistoryTable& table, const HistoryRow& row) {
  StoreFields<&R::principal, &R::totalInterest, &R::payoffAmount, &R::paymentCount>(table, row);
}

void AddLoanTermRow(HistoryTable& table, const HistoryRow& row) {
  StoreFields<&R::principal, &R::payment, &R::rate, &R::years, &R::paymentCount, &R::method>(table,
                                                                                             row);
}

void AddGrowthRow(HistoryTable& table, const HistoryRow& row) {
  StoreFields<&R::principal, &R::rate, &R::years, &R::maturityValue>(table, row);
}

void AddDepositRow(HistoryTable& table, const HistoryRow& row) {
  StoreFields<&R::deposit, &R::rate, &R::years, &R::periodCount, &R::totalDeposited,
              &R::totalInterest, &R::maturityValue>(table, row);
}

void AddWithdrawalRow(HistoryTable& table, const HistoryRow& row) {
  StoreFields<&R::payment, &R::rate, &R::years, &R::periodCount, &R::principal, &R::totalInterest,
              &R::maturityValue>(table, row);
}

}  // namespace output
