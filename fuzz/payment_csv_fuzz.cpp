// Arbitrary bytes as the payments file of quidqt-cli ledger add --csv: the
// payments of every row in date order, each with a date the ledger takes and
// an amount the payment prompt takes, or problems each at a line the file has.
#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <variant>

#include "cli/ledger_dates.h"
#include "cli/payment_csv.h"
#include "engine/tracker/tracker_date.h"
#include "fuzz_require.h"

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto read = cli::ReadPaymentCsv(text, {});
  const std::size_t lines = 1 +
                            static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) +
                            static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r'));
  if (const auto* problems = std::get_if<std::vector<cli::CsvProblem>>(&read)) {
    Require(!problems->empty());
    for (const cli::CsvProblem& problem : *problems) {
      Require(problem.line >= 1 && problem.line <= lines && !problem.text.empty());
      Require(problem.text.size() < 1000);  // what is echoed is cut
    }
    return 0;
  }
  const auto& payments = std::get<std::vector<cli::CsvPayment>>(read);
  Require(!payments.empty());
  for (std::size_t i = 0; i < payments.size(); ++i) {
    const cli::CsvPayment& payment = payments[i];
    Require(payment.line >= 2 && payment.line <= lines);
    Require(payment.amount > 0 && payment.amount <= 50000);
    Require(tracker::TypedDate(payment.date) == payment.parts && cli::OnCalendar(payment.parts));
    if (i > 0) {
      const tracker::DateParts& before = payments[i - 1].parts;
      Require(std::tie(before.year, before.month, before.day) <=
              std::tie(payment.parts.year, payment.parts.month, payment.parts.day));
    }
  }
  return 0;
}
