/*
 * Keeps the newest calculation results in a table of fixed size whose rows are numbered from 1. A
 * caller first makes room with MakeRoomForRow, which raises RowCount or scrolls the oldest row
 * out, and then calls the Add function for its kind of calculation. Those functions all write to
 * the row that RowCount points at, so calling one without making room overwrites the previous
 * result.
 */
#include "output/history_table.h"

namespace output {
namespace {

// The newest row, or nothing when RowCount is out of range.
HistoryRow* NewestRow(HistoryTable& table) {
  if (table.RowCount < 1 || table.RowCount > HistoryTable::kRows) return nullptr;
  return &table.Row(table.RowCount);
}

}  // namespace

void ScrollHistoryTable(HistoryTable& table) {
  // Runs upwards so that each row is read before it is overwritten. The last row is not cleared
  // and holds the same values as the one before it until an Add function writes there.
  for (int number = 1; number < HistoryTable::kRows; ++number) {
    table.Row(number) = table.Row(number + 1);
  }
}

void MakeRoomForRow(HistoryTable& table) {
  if (table.RowCount >= HistoryTable::kRows) {
    ScrollHistoryTable(table);
    table.RowCount = HistoryTable::kRows;
  } else {
    // A negative count restarts at 1, just as an empty table does.
    table.RowCount = table.RowCount < 0 ? 1 : table.RowCount + 1;
  }
}

// Copies only the fields this calculation yields; the slot's other fields, such as Years, keep
// what they held. The other Add functions work the same way with their own fields.
void AddLoanPaymentRow(HistoryTable& table, const HistoryRow& row) {
  HistoryRow* slot = NewestRow(table);
  if (slot == nullptr) return;
  slot->Principal = row.Principal;
  slot->TotalInterest = row.TotalInterest;
  slot->Rate = row.Rate;
  slot->Payment = row.Payment;
  slot->PaymentCount = row.PaymentCount;
  slot->Method = row.Method;
}

void AddPayoffRow(HistoryTable& table, const HistoryRow& row) {
  HistoryRow* slot = NewestRow(table);
  if (slot == nullptr) return;
  slot->Principal = row.Principal;
  slot->TotalInterest = row.TotalInterest;
  slot->PayoffAmount = row.PayoffAmount;
  slot->PaymentCount = row.PaymentCount;
}

void AddLoanTermRow(HistoryTable& table, const HistoryRow& row) {
  HistoryRow* slot = NewestRow(table);
  if (slot == nullptr) return;
  slot->Principal = row.Principal;
  slot->Payment = row.Payment;
  slot->Rate = row.Rate;
  slot->Years = row.Years;
  slot->PaymentCount = row.PaymentCount;
  slot->Method = row.Method;
}

void AddGrowthRow(HistoryTable& table, const HistoryRow& row) {
  HistoryRow* slot = NewestRow(table);
  if (slot == nullptr) return;
  slot->Principal = row.Principal;
  slot->Rate = row.Rate;
  slot->Years = row.Years;
  slot->MaturityValue = row.MaturityValue;
}

void AddDepositRow(HistoryTable& table, const HistoryRow& row) {
  HistoryRow* slot = NewestRow(table);
  if (slot == nullptr) return;
  slot->Deposit = row.Deposit;
  slot->Rate = row.Rate;
  slot->Years = row.Years;
  slot->PeriodCount = row.PeriodCount;
  slot->TotalDeposited = row.TotalDeposited;
  slot->TotalInterest = row.TotalInterest;
  slot->MaturityValue = row.MaturityValue;
}

void AddWithdrawalRow(HistoryTable& table, const HistoryRow& row) {
  HistoryRow* slot = NewestRow(table);
  if (slot == nullptr) return;
  slot->Payment = row.Payment;
  slot->Rate = row.Rate;
  slot->Years = row.Years;
  slot->PeriodCount = row.PeriodCount;
  slot->Principal = row.Principal;
  slot->TotalInterest = row.TotalInterest;
  slot->MaturityValue = row.MaturityValue;
}

}  // namespace output
