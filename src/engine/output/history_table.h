#pragma once
#include <array>
#include <cassert>
#include <cstdint>

#include "engine/calc/loan_method.h"

namespace output {

// One result of a calculator screen. Each kind of row fills only its own
// fields; the others keep what an earlier row left in the slot.
struct HistoryRow {
  double principal = 0;       // beginning principal; the present value for Ctrl-F7
  double totalInterest = 0;   // interest paid (loans) or earned
  double rate = 0;            // annual rate in percent
  double payoffAmount = 0;    // net amount to pay the loan off now
  double maturityValue = 0;   // future value; for withdrawals the total withdrawn
  double payment = 0;         // monthly loan payment; for withdrawals each withdrawal
  double years = 0;           // time span or term in years
  double deposit = 0;         // each regular deposit
  double periodCount = 0;     // number of deposits or withdrawals (whole)
  double totalDeposited = 0;  // sum of the deposits
  // Loan payments; payments already made for the payoff calculator. Wide
  // enough for the term calculator's 32-bit count, so a term beyond 32,767
  // payments is shown as it is.
  std::int32_t paymentCount = 0;
  calc::CalcMethod method = calc::CalcMethod::A;  // the loan method the row was made by
};

// The result table of the current calculator screen: rows 1 to RowCount in
// use, row 1 the oldest.
struct HistoryTable {
  static constexpr int kRows = 12;
  std::array<HistoryRow, kRows> rows{};
  int RowCount = 0;

  // Row 1 to 12.
  HistoryRow& Row(int number) {
    assert(number >= 1 && number <= kRows);
    return rows[static_cast<std::size_t>(number - 1)];
  }
  const HistoryRow& Row(int number) const {
    assert(number >= 1 && number <= kRows);
    return rows[static_cast<std::size_t>(number - 1)];
  }
};

// Rows 2 to 12 move up one place; row 12 keeps its contents.
void ScrollHistoryTable(HistoryTable& table);

// Room for a new result: the oldest row dropped when 12 are in use,
// otherwise one row more. The Add operation then fills row RowCount.
void MakeRoomForRow(HistoryTable& table);

// Each stores its kind's fields of the row into row RowCount without
// changing RowCount; with RowCount outside 1 to 12 nothing is stored.
void AddLoanPaymentRow(HistoryTable& table, const HistoryRow& row);
void AddPayoffRow(HistoryTable& table, const HistoryRow& row);
void AddLoanTermRow(HistoryTable& table, const HistoryRow& row);
void AddGrowthRow(HistoryTable& table, const HistoryRow& row);
void AddDepositRow(HistoryTable& table, const HistoryRow& row);
void AddWithdrawalRow(HistoryTable& table, const HistoryRow& row);

}  // namespace output
