// quidqt-cli's cash flows and a ledger's true rate at their largest: 481
// flows, the lines a ledger holds. The loan: 200,000 at 8 % opened 1-15-90,
// 480 monthly payments of the scheduled 1,390.62 on the 15th; its ledger
// file, its flows as a CSV file (the lent balance, the payments, the balance
// due), and the same amounts one a period for npv and irr.
//
// For each command it reports the time of RunCli in this process, and where
// valgrind is installed (QUIDQT_BENCH_NO_VALGRIND=1 leaves it out) the
// instructions the real program ran, as callgrind counts them: the whole
// process ("instructions", start-up and CLI11 included; --version alone is
// the floor) and those inside the computation ("computed": the npv, the rate
// search, or for the ledger commands tracker::TrueRate).
//
// Measured with g++ 12.2 -O2 and valgrind 3.19 (make bench; RunCli is the
// wall time in this process on a shared machine, the rest instructions):
//   command                             instructions  computed   RunCli
//   --version                                0.36 M         -    0.01 ms
//   calc npv, 481 flows                      0.84 M     0.05 M   0.08 ms
//   calc irr, 481 flows                      3.78 M     2.99 M   0.47 ms
//   calc irr, 481 flows, --guess 0.5         1.06 M     0.27 M   0.10 ms
//   calc xnpv, CSV of 482 flows              3.46 M     0.06 M   0.29 ms
//   calc xirr, CSV of 482 flows              3.68 M     0.28 M   0.37 ms
//   ledger export --csv (no true rate)       3.48 M          -    0.53 ms
//   ledger show                              3.48 M     0.28 M   0.46 ms
//   ledger show --csv                        4.07 M     0.28 M   1.00 ms
//   ledger show --json                       6.10 M     0.28 M   1.13 ms
// A rate of 481 flows by Newton's method is about 0.28 million instructions
// (a few steps, each an exp() a flow), the ledger's true rate too (its search
// starts from the nominal rate). From irr's default of 10 % a period, Newton's
// first step on these flows leaves the rates above -100 %, so the
// change of sign is looked for and halved to the last bit: 3 million. The
// ledger commands' cost is their text. Reading a CSV file of flows and
// parsing its 482 lines is about 2.6 million (xnpv less npv).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench_support.h"
#include "cli/cli_app.h"
#include "engine/calc/loan_formulas.h"
#include "engine/calc/loan_method.h"
#include "engine/output/text_fields.h"

namespace {

namespace fs = std::filesystem;

using tracker_test::Bytes;

constexpr int kPayments = 480;
constexpr double kPrincipal = 200000;
constexpr double kRate = 8;

// The month k after January 1990, as the tracker's date text (the year less
// 1900) and in ISO form.
int YearOf(int k) { return 1990 + k / 12; }
int MonthOf(int k) { return k % 12 + 1; }
std::string TrackerDate(int k) {
  return std::to_string(MonthOf(k)) + "-15-" + std::to_string(YearOf(k) - 1900);
}
std::string IsoDate(int k) {
  return std::to_string(YearOf(k)) + "-" + output::ZeroPadded(std::to_string(MonthOf(k)), 2) +
         "-15";
}

tracker::Ledger BenchLedger() {
  tracker::LoanHeader header{
      .dateOpened = TrackerDate(0),
      .principal = kPrincipal,
      .scheduledPayment =
          calc::MonthlyPayment(kPrincipal, kRate, kPayments, calc::CalcMethod::A).payment,
      .annualRate = kRate,
      .method = tracker::kFileMethodA,
      .paymentCount = kPayments};
  std::vector<tracker_test::Payment> payments;
  for (int k = 1; k <= kPayments; ++k) {
    payments.push_back({TrackerDate(k), std::round(header.scheduledPayment * 100) / 100});
  }
  return tracker_test::LedgerOf(header, payments);
}

// The files and the amounts of the commands.
struct BenchData {
  std::map<std::string, Bytes> files;
  std::string periodic;  // for --flows
  fs::path dir;          // the files, for the real program

  BenchData() = default;
  BenchData(BenchData&&) = default;
  ~BenchData() {
    std::error_code ignored;
    if (!dir.empty()) fs::remove_all(dir, ignored);
  }
};

const BenchData& Data() {
  static const BenchData data = [] {
    BenchData d;
    const tracker::Ledger ledger = BenchLedger();
    d.files["LOAN.DAT"] = tracker_test::FileOf(ledger);
    std::string csv = "date,amount\n";
    for (std::size_t k = 0; k < ledger.lines.size(); ++k) {
      const double amount = k == 0 ? -ledger.lines[0].balanceAfter : ledger.lines[k].amount;
      const std::string text = output::FixedText(amount, 0, 2);
      csv += IsoDate(static_cast<int>(k)) + "," + text + "\n";
      d.periodic += (k == 0 ? "" : ",") + text;
    }
    csv +=
        IsoDate(kPayments) + "," + output::FixedText(ledger.lines.back().balanceAfter, 0, 2) + "\n";
    d.files["flows.csv"] = Bytes(csv.begin(), csv.end());
    d.dir = fs::temp_directory_path() / ("quidqt-cash-flow-bench-" + std::to_string(getpid()));
    fs::create_directories(d.dir);
    for (const auto& [name, bytes] : d.files) tracker_test::WriteBytes(d.dir / name, bytes);
    return d;
  }();
  return data;
}

cli::FileReader Reader() {
  return [](const std::string& path, std::size_t limit) {
    const auto& files = Data().files;
    const auto it = files.find(path);
    if (it == files.end()) return cli::FileBytes{.error = 2};
    return cli::FileBytes{.bytes = Bytes(it->second.begin(),
                                         it->second.begin() + std::min(limit, it->second.size()))};
  };
}

// The instructions callgrind counts for a run of the real program on the
// files, all of them or those inside the functions collect names; -1 where
// it fails.
double Instructions(const std::vector<std::string>& arguments, const std::string& collect) {
  std::vector<std::string> argv = {QUIDQT_CLI_BINARY};
  for (const std::string& argument : arguments) {
    argv.push_back(Data().files.contains(argument) ? (Data().dir / argument).string() : argument);
  }
  std::vector<std::string> options;
  if (!collect.empty()) options.push_back("--toggle-collect=" + collect);
  return static_cast<double>(bench::CallgrindInstructions(argv, options));
}

struct Command {
  std::vector<std::string> arguments;
  std::string computed;  // the function whose instructions are counted
};

void BM_CashFlowCommand(benchmark::State& state, const Command& command) {
  const cli::FileReader read = Reader();
  for (auto _ : state) {
    const cli::CliRun run = cli::RunCli(command.arguments, read);
    if (run.exitCode != 0) state.SkipWithError(run.err.c_str());
    benchmark::DoNotOptimize(run.out.data());
  }
  if (!bench::UseValgrind()) return;
  state.counters["instructions"] = Instructions(command.arguments, "");
  if (!command.computed.empty()) {
    state.counters["computed"] = Instructions(command.arguments, command.computed);
  }
}

const int kRegistered = [] {
  const std::string flows = Data().periodic;
  const Command commands[] = {
      {{"--version"}, ""},
      {{"calc", "npv", "--rate", "0.5", "--flows", flows}, "calc::NetPresentValue(*"},
      {{"calc", "irr", "--flows", flows}, "calc::InternalRateOfReturn(*"},
      {{"calc", "irr", "--flows", flows, "--guess", "0.5"}, "calc::InternalRateOfReturn(*"},
      {{"calc", "xnpv", "--rate", "6", "--flows-csv", "flows.csv"}, "calc::DatedNetPresentValue(*"},
      {{"calc", "xirr", "--flows-csv", "flows.csv"}, "calc::DatedInternalRate(*"},
      {{"ledger", "export", "LOAN.DAT", "--csv"}, ""},
      {{"ledger", "show", "LOAN.DAT"}, "tracker::TrueRate(*"},
      {{"ledger", "show", "LOAN.DAT", "--csv"}, "tracker::TrueRate(*"},
      {{"ledger", "show", "LOAN.DAT", "--json"}, "tracker::TrueRate(*"},
  };
  for (const Command& command : commands) {
    std::string name = "CashFlows/";
    for (const std::string& argument : command.arguments) {
      if (&argument != &command.arguments.front()) name += ' ';
      name += argument.size() > 20 ? "FLOWS" : argument;
    }
    benchmark::RegisterBenchmark(name.c_str(), BM_CashFlowCommand, command)
        ->Unit(benchmark::kMillisecond);
  }
  return 0;
}();

}  // namespace
