// The benchmarks of bench/. Run as `benchmarks --format-money FORMATTER
// COUNT`, it only formats money, for the count of a benchmark that runs it
// under callgrind.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>

#include "money_probe.h"

int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == "--format-money")
    return bench::FormatMoney(argv[2], std::atoi(argv[3]));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
