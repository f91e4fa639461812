#pragma once
// Ledgers built payment by payment, and their files.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/tracker/ledger_lines.h"
#include "ledger_bytes.h"

namespace tracker_test {

// 100 at 12 % opened 1-1-91, a scheduled payment of 10.60 over the payments.
inline tracker::LoanHeader WorkedLoan(std::uint16_t method, int payments = 10) {
  tracker::LoanHeader header;
  header.dateOpened = "1-1-91";
  header.principal = 100;
  header.scheduledPayment = 10.60;
  header.annualRate = 12;
  header.method = method;
  header.paymentCount = static_cast<std::int16_t>(payments);
  return header;
}

struct Payment {
  std::string date;
  double amount;
};

// The payment as the line after the ledger's last, numbered and computed.
inline tracker::LedgerLine NextLine(const tracker::Ledger& ledger, const Payment& payment) {
  tracker::LedgerLine line{.number = static_cast<std::uint16_t>(ledger.lines.size()),
                           .date = payment.date,
                           .amount = payment.amount};
  tracker::ComputeLine(ledger.header, ledger.lines.back(), line);
  return line;
}

// The ledger of a loan with the payments appended one by one.
inline tracker::Ledger LedgerOf(const tracker::LoanHeader& header,
                                const std::vector<Payment>& payments) {
  tracker::Ledger ledger{header, {tracker::OpeningLine(header)}};
  for (const Payment& payment : payments) tracker::AddLine(ledger, NextLine(ledger, payment));
  return ledger;
}

// Payments on the first of each month from 2-1-91 on, of 10, 11, 12 and so
// on.
inline std::vector<Payment> MonthlyPayments(int count) {
  std::vector<Payment> payments;
  for (int k = 0; k < count; ++k) {
    const int month = 2 + k;
    payments.push_back(
        {std::to_string((month - 1) % 12 + 1) + "-1-" + std::to_string(91 + (month - 1) / 12),
         10.0 + k});
  }
  return payments;
}

// The file of a ledger.
inline Bytes FileOf(const tracker::Ledger& ledger) {
  tracker::TrackerImage image;
  std::copy(tracker::kFileHeader.begin(), tracker::kFileHeader.end(), image.bytes.begin());
  tracker::WriteNewFileContents(image, ledger.header);
  tracker::SerializeLines(image, ledger);
  tracker::StoreLineCount(image, static_cast<std::int16_t>(ledger.lines.size()));
  return Bytes(image.InUse().begin(), image.InUse().end());
}

}  // namespace tracker_test
