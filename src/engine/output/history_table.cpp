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
  HistoryRow* slot = NewestRow(table);
  if (slot == nullptr) return;
  ((slot->*Fields = row.*Fields), ...);
}

using R = HistoryRow;

}  // namespace

void ScrollHistoryTable(HistoryTable& table) {
  for (int number = 1; number < HistoryTable::kRows; ++number) {
    table.Row(number) = table.Row(number + 1);
  }
}

void MakeRoomForRow(HistoryTable& table) {
  if (table.RowCount >= HistoryTable::kRows) {
    ScrollHistoryTable(table);
    table.RowCount = HistoryTable::kRows;
  } else {
    table.RowCount = table.RowCount < 0 ? 1 : table.RowCount + 1;
  }
}

void AddLoanPaymentRow(HistoryTable& table, const HistoryRow& row) {
  StoreFields<&R::Principal, &R::TotalInterest, &R::Rate, &R::Payment, &R::PaymentCount,
              &R::Method>(table, row);
}

void AddPayoffRow(HistoryTable& table, const HistoryRow& row) {
  StoreFields<&R::Principal, &R::TotalInterest, &R::PayoffAmount, &R::PaymentCount>(table, row);
}

void AddLoanTermRow(HistoryTable& table, const HistoryRow& row) {
  StoreFields<&R::Principal, &R::Payment, &R::Rate, &R::Years, &R::PaymentCount, &R::Method>(table,
                                                                                             row);
}

void AddGrowthRow(HistoryTable& table, const HistoryRow& row) {
  StoreFields<&R::Principal, &R::Rate, &R::Years, &R::MaturityValue>(table, row);
}

void AddDepositRow(HistoryTable& table, const HistoryRow& row) {
  StoreFields<&R::Deposit, &R::Rate, &R::Years, &R::PeriodCount, &R::TotalDeposited,
              &R::TotalInterest, &R::MaturityValue>(table, row);
}

void AddWithdrawalRow(HistoryTable& table, const HistoryRow& row) {
  StoreFields<&R::Payment, &R::Rate, &R::Years, &R::PeriodCount, &R::Principal, &R::TotalInterest,
              &R::MaturityValue>(table, row);
}

}  // namespace output
