#pragma once
// The ledgers whose true rates are checked against a spreadsheet library's
// XIRR (tests/calc/fixtures/cash_flows.mjs): files in tests/tracker/fixtures/
// as the tracker writes them.
#include <string>
#include <vector>

#include "ledger_builder.h"

namespace tracker_test {

struct RateLedger {
  std::string name;  // of the file in tests/tracker/fixtures/
  tracker::Ledger ledger;
};

// 8,000 at 10 % opened 1-15-95, 36 monthly payments of 258.14 (method A).
inline tracker::LoanHeader CarLoan() {
  tracker::LoanHeader header;
  header.dateOpened = "1-15-95";
  header.principal = 8000;
  header.scheduledPayment = 258.14;
  header.annualRate = 10;
  header.method = tracker::kFileMethodA;
  header.paymentCount = 36;
  return header;
}

// The due date of payment k (1-based): the 15th of each month from 2-15-95.
inline std::string DueDate(int k) {
  return std::to_string(k % 12 + 1) + "-15-" + std::to_string(95 + k / 12);
}

inline std::vector<RateLedger> RateLedgers() {
  std::vector<Payment> onTime;
  for (int k = 1; k <= 36; ++k) onTime.push_back({DueDate(k), k < 36 ? 258.14 : 258.29});
  std::vector<Payment> late;
  for (int k = 1; k <= 12; ++k) late.push_back({DueDate(k), 258.14});
  late[2].date = "5-6-95";    // 21 days late
  late[6].date = "9-2-95";    // 18 days late
  late[10].date = "1-14-96";  // a month late, with the next one on time
  std::vector<Payment> paidEarly;
  for (int k = 1; k <= 10; ++k) paidEarly.push_back({DueDate(k), 258.14});
  paidEarly.push_back({"12-1-95", 6038.64});  // the balance due that day
  return {
      // Every payment on its due date, the last one clearing the balance.
      {"on_time", LedgerOf(CarLoan(), onTime)},
      // A year of payments, three of them late; the balance still due.
      {"late", LedgerOf(CarLoan(), late)},
      // Ten payments on time, then the balance paid off 26 months early.
      {"paid_early", LedgerOf(CarLoan(), paidEarly)},
  };
}

inline std::string RateLedgerPath(const std::string& name) {
  return std::string(TEST_SOURCE_DIR) + "/tracker/fixtures/" + name + ".dat";
}

}  // namespace tracker_test
