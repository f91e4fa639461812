#pragma once
// The ledger files of the ledger subcommands' tests: ledgers built payment
// by payment with the tracker's own code, as QUIDQT writes them, and kept in
// tests/cli/fixtures/ with the CSV and journal they export to.
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "../tracker/ledger_builder.h"
#include "cli/ledger_file.h"
#include "cli_test_support.h"
#include "pc/keys/dos_error.h"

namespace cli_test {

using tracker_test::Bytes;

struct LedgerFixture {
  std::string name;  // of the file in tests/cli/fixtures/, the exports beside it
  tracker::Ledger ledger;
};

// A loan of the method and terms given, opened on the date.
inline tracker::LoanHeader Loan(std::uint16_t method, const std::string& opened, double principal,
                                double payment, double rate, int payments) {
  tracker::LoanHeader header;
  header.dateOpened = opened;
  header.principal = principal;
  header.scheduledPayment = payment;
  header.annualRate = rate;
  header.method = method;
  header.paymentCount = static_cast<std::int16_t>(payments);
  return header;
}

inline std::vector<LedgerFixture> LedgerFixtures() {
  using tracker::kFileMethodA;
  using tracker::kFileMethodE;
  using tracker_test::LedgerOf;
  using tracker_test::WorkedLoan;
  const std::vector<tracker_test::Payment> worked = {{"2-1-91", 10.60}, {"3-1-91", 10.60}};
  return {
      // 100 at 12 % from 1-1-91, two payments of 10.60: the tracker's worked
      // ledgers (worked_a.dat is the file of the tracker's run in tmux).
      {"worked_a", LedgerOf(WorkedLoan(kFileMethodA), worked)},
      {"worked_e", LedgerOf(WorkedLoan(kFileMethodE), worked)},
      // A car loan into the year 2000 (typed 1-15-100), with a payment on
      // its leap day, one on a 31st, a late one and a larger one.
      {"car_loan",
       LedgerOf(Loan(kFileMethodA, "11-15-99", 8000, 258.14, 10, 36), {{"12-15-99", 258.14},
                                                                       {"1-15-100", 258.14},
                                                                       {"2-15-100", 258.14},
                                                                       {"2-29-100", 100},
                                                                       {"3-15-100", 258.14},
                                                                       {"4-17-100", 258.14},
                                                                       {"5-15-100", 500},
                                                                       {"6-15-100", 258.14},
                                                                       {"7-31-100", 258.14},
                                                                       {"8-15-100", 258.14}})},
      // A note of equal principal reduction paid short, on time and early.
      {"note_e", LedgerOf(Loan(kFileMethodE, "6-1-92", 12000, 595, 9.5, 24), {{"7-1-92", 595},
                                                                              {"8-1-92", 595},
                                                                              {"9-1-92", 400},
                                                                              {"10-1-92", 800},
                                                                              {"10-20-92", 595},
                                                                              {"12-1-92", 595},
                                                                              {"1-4-93", 595}})},
  };
}

inline std::string FixturePath(const std::string& name) {
  return std::string(TEST_SOURCE_DIR) + "/cli/fixtures/" + name;
}

inline std::string FixtureText(const std::string& name) { return ReadFile(FixturePath(name)); }

inline Bytes FixtureBytes(const std::string& name) {
  const std::string text = FixtureText(name);
  return Bytes(text.begin(), text.end());
}

// The first bytes, at most limit, of the file a path names among the files;
// any other is not found.
inline cli::FileBytes ReadFrom(const std::map<std::string, Bytes>& files, const std::string& path,
                               std::size_t limit) {
  const auto it = files.find(path);
  if (it == files.end()) return cli::FileBytes{.error = pc::dos_error::kFileNotFound};
  const Bytes& bytes = it->second;
  return cli::FileBytes{.bytes =
                            Bytes(bytes.begin(), bytes.begin() + std::min(limit, bytes.size()))};
}

// A reader of the files given by name; any other is not found.
inline cli::FileReader Files(std::map<std::string, Bytes> files) {
  return [files = std::move(files)](const std::string& path, std::size_t limit) {
    return ReadFrom(files, path, limit);
  };
}

}  // namespace cli_test
