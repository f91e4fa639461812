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

void AddLoanPaymentRow(HistoryTable& table, double Principal, double TotalInterest, double Rate,
                       double Payment, std::int32_t PaymentCount, std::uint8_t Method) {
  HistoryRow* row = NewestRow(table);
  if (row == nullptr) return;
  row->Principal = Principal;
  row->TotalInterest = TotalInterest;
  row->Rate = Rate;
  row->Payment = Payment;
  row->PaymentCount = PaymentCount;
  row->Method = Method;
}

void AddPayoffRow(HistoryTable& table, double Principal, double TotalInterest,
                  double PayoffAmount, std::int32_t PaymentCount) {
  HistoryRow* row = NewestRow(table);
  if (row == nullptr) return;
  row->Principal = Principal;
  row->TotalInterest = TotalInterest;
  row->PayoffAmount = PayoffAmount;
  row->PaymentCount = PaymentCount;
}

void AddLoanTermRow(HistoryTable& table, double Principal, double Payment, double Rate,
                    double Years, std::int32_t PaymentCount, std::uint8_t Method) {
  HistoryRow* row = NewestRow(table);
  if (row == nullptr) return;
  row->Principal = Principal;
  row->Payment = Payment;
  row->Rate = Rate;
  row->Years = Years;
  row->PaymentCount = PaymentCount;
  row->Method = Method;
}

void AddGrowthRow(HistoryTable& table, double Principal, double Rate, double Years,
                  double MaturityValue) {
  HistoryRow* row = NewestRow(table);
  if (row == nullptr) return;
  row->Principal = Principal;
  row->Rate = Rate;
  row->Years = Years;
  row->MaturityValue = MaturityValue;
}

void AddDepositRow(HistoryTable& table, double Deposit, double Rate, double Years,
                   double PeriodCount, double TotalDeposited, double TotalInterest,
                   double MaturityValue) {
  HistoryRow* row = NewestRow(table);
  if (row == nullptr) return;
  row->Deposit = Deposit;
  row->Rate = Rate;
  row->Years = Years;
  row->PeriodCount = PeriodCount;
  row->TotalDeposited = TotalDeposited;
  row->TotalInterest = TotalInterest;
  row->MaturityValue = MaturityValue;
}

void AddWithdrawalRow(HistoryTable& table, double Payment, double Rate, double Years,
                      double PeriodCount, double Principal, double TotalInterest,
                      double MaturityValue) {
  HistoryRow* row = NewestRow(table);
  if (row == nullptr) return;
  row->Payment = Payment;
  row->Rate = Rate;
  row->Years = Years;
  row->PeriodCount = PeriodCount;
  row->Principal = Principal;
  row->TotalInterest = TotalInterest;
  row->MaturityValue = MaturityValue;
}

}  // namespace output
