// Arbitrary bytes as the file of quidqt-cli's ledger subcommands: the file is
// refused as QUIDQT's open refuses it, or shown, exported and checked a line
// of output for each of its lines, whatever its figures and dates hold.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "cli/ledger_check.h"
#include "cli/ledger_file.h"
#include "cli/ledger_journal.h"
#include "cli/ledger_output.h"
#include "fuzz_require.h"

using fuzz::Require;

namespace {

std::size_t LineEnds(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text) count += c == '\n' ? 1 : 0;
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  const cli::FileReader read = [&bytes](const std::string&, std::size_t limit) {
    return cli::FileBytes{.bytes = std::vector<std::uint8_t>(
                              bytes.begin(), bytes.begin() + std::min(limit, bytes.size()))};
  };
  const auto opened = cli::ReadLedgerFile(read, "F");
  const bool accepted = size <= tracker::kImageSize && tracker::HoldsLedger(bytes);
  Require(std::holds_alternative<cli::LedgerFile>(opened) == accepted);
  if (const auto* refused = std::get_if<cli::CliRun>(&opened)) {
    Require(refused->exitCode == cli::kBadValue && LineEnds(refused->err) == 1);
    return 0;
  }
  const cli::LedgerFile& file = std::get<cli::LedgerFile>(opened);
  const std::size_t lines = file.Ledger().lines.size();
  Require(lines >= 1 && lines <= tracker::kLedgerLines);

  Require(LineEnds(cli::LedgerText(file)) == 8 + lines);
  Require(LineEnds(cli::LedgerCsv(file)) == 1 + lines);
  Require(LineEnds(cli::LedgerShowCsv(file)) == 1 + lines);
  Require(LineEnds(cli::LedgerJson(file)) == 5 + lines);
  if (!cli::JournalProblem(file)) {
    // The terms, and a transaction of three postings a payment after the opening.
    Require(LineEnds(cli::JournalText(file, {})) == 2 + 3 + (lines - 1) * 5);
  }
  for (const std::string& problem : cli::LedgerProblems(file)) {
    Require(!problem.empty() && problem.find('\n') == std::string::npos);
  }
  return 0;
}
