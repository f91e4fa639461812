// quidqt-cli as a user runs it: the instructions each whole process runs,
// start to exit, under callgrind (they do not depend on the machine's load),
// beside the figure it should stay under and the floor, what a C program
// printing the same output runs (a dynamically linked one; its loader alone
// is over 100,000): the version alone (the start), one payment, a
// 480-payment schedule, the journal and the check of a ledger of 480
// payments. QUIDQT_BENCH_CLI_BINARY runs another quidqt-cli.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

std::string CliBinary() {
  const char* other = std::getenv("QUIDQT_BENCH_CLI_BINARY");
  return other && *other ? other : QUIDQT_CLI_BINARY;
}

struct CliRun {
  const char* name;
  std::vector<std::string> arguments;
  long limit;  // 0: none set
  long floor;  // 0: none known
};

void BM_CliInstructions(benchmark::State& state) {
  if (!UseValgrind()) {
    state.SkipWithError("valgrind is not installed");
    return;
  }
  const fs::path dir = fs::temp_directory_path() / ("quidqt-bench-cli-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string ledger = (dir / "LEDGER.DAT").string();
  WriteLedgerFile(ledger);
  const std::vector<std::string> loan = {"--principal", "100000",     "--rate",
                                         "7.5",         "--payments", "480"};
  auto calc = [&](const char* command) {
    std::vector<std::string> arguments = {"calc", command};
    arguments.insert(arguments.end(), loan.begin(), loan.end());
    return arguments;
  };
  const std::vector<CliRun> runs = {
      {"--version", {"--version"}, 600'000, 164'000},
      {"calc payment", calc("payment"), 600'000, 164'000},
      {"calc schedule", calc("schedule"), 6'000'000, 2'200'000},
      {"ledger export", {"ledger", "export", "--journal", ledger}, 0, 0},
      {"ledger check", {"ledger", "check", ledger}, 0, 0},
  };
  const auto figure = [](long value) { return value > 0 ? std::to_string(value) : std::string(); };
  for (auto _ : state) {
    std::printf("\n%-8s %-16s %14s %14s %10s %10s\n", "cli", "run", "instructions", "vs --version",
                "limit", "floor");
    long start = 0;
    for (const CliRun& run : runs) {
      std::vector<std::string> argv = {CliBinary()};
      argv.insert(argv.end(), run.arguments.begin(), run.arguments.end());
      const long instructions = CallgrindInstructions(argv);
      if (start == 0) start = instructions;
      state.counters[run.name] = static_cast<double>(instructions);
      std::printf("%-8s %-16s %14ld %14ld %10s %10s\n", "", run.name, instructions,
                  instructions - start, figure(run.limit).c_str(), figure(run.floor).c_str());
    }
    std::fflush(stdout);
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_CliInstructions)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace bench
