// Money formatting. FixedText is checked against the whole exact decimal
// expansion on a million random values: every kind of double, amounts of
// money, halves at the rounding place and powers of ten. The instructions
// one number costs (FixedText at two decimals, MoneyText, MoneyShortText,
// Cents) are counted under callgrind, in a run of this program that formats
// amounts of money and nothing else.
#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "../tests/output/whole_expansion.h"
#include "bench_support.h"
#include "engine/output/cents.h"
#include "engine/output/money_format.h"
#include "engine/output/text_fields.h"
#include "money_probe.h"

namespace bench {
namespace {

// Amounts with cents from 0 to a million, as a schedule's columns have.
std::vector<double> Amounts(int count) {
  std::vector<double> amounts;
  for (int i = 0; i < count; ++i)
    amounts.push_back(static_cast<double>(static_cast<long>(i) * 7919 % 100000000) / 100);
  return amounts;
}

// What the count measures: the formatter over the amounts.
__attribute__((noinline)) long FormatMoneyProbe(std::string_view formatter,
                                                const std::vector<double>& amounts) {
  long sum = 0;
  for (const double amount : amounts) {
    if (formatter == "FixedText") {
      sum += static_cast<long>(output::FixedText(amount, 0, 2).size());
    } else if (formatter == "MoneyText") {
      sum += static_cast<long>(output::MoneyText(amount).size());
    } else if (formatter == "MoneyShortText") {
      sum += static_cast<long>(output::MoneyShortText(amount).size());
    } else {
      sum += output::Cents(amount) & 1;
    }
  }
  return sum;
}

// One of the million: a value and the decimals to round it to.
struct Probe {
  double value;
  int decimals;
};

Probe RandomProbe(std::mt19937_64& random, int kind) {
  const int decimals = static_cast<int>(random() % 5);
  switch (kind) {
    case 0: {  // any finite double, any decimals a 64-bit number holds and more
      double value = 0;
      do {
        value = std::bit_cast<double>(random());
      } while (!std::isfinite(value));
      return {value, static_cast<int>(random() % 23)};
    }
    case 1:  // money: whole cents to a hundred million, either sign
      return {(random() & 1 ? -1 : 1) * static_cast<double>(random() % 10'000'000'000) / 100, 2};
    case 2:  // halves at the rounding place and beside them: odd eighths, sixteenths...
      return {static_cast<double>(2 * (random() % 100'000'000) + 1) /
                  std::ldexp(1.0, 1 + static_cast<int>(random() % 12)),
              decimals};
    default:  // powers of ten, from a millionth of a millionth up
      return {std::pow(10.0, static_cast<double>(random() % 28'000'000) / 1e6 - 12), decimals};
  }
}

void BM_FixedTextMatchesTheExactExpansion(benchmark::State& state) {
  constexpr int kValues = 1'000'000;
  for (auto _ : state) {
    std::mt19937_64 random(20261221);
    long mismatches = 0;
    std::string first;
    for (int i = 0; i < kValues; ++i) {
      const Probe p = RandomProbe(random, i % 4);
      const std::string text = output::FixedText(p.value, 0, p.decimals);
      const std::string exact = output_test::RoundedFromWholeExpansion(p.value, p.decimals);
      if (text != exact && mismatches++ == 0) {
        char value[64];
        std::snprintf(value, sizeof value, "%a", p.value);
        first = std::string(value) + " at " + std::to_string(p.decimals) + ": " + text + ", not " +
                exact;
      }
    }
    state.counters["values"] = kValues;
    state.counters["mismatches"] = static_cast<double>(mismatches);
    std::printf("\nFixedText against the exact expansion: %d values, %ld differ%s%s\n", kValues,
                mismatches, first.empty() ? "" : "; the first ", first.c_str());
    if (mismatches > 0)
      state.SkipWithError(("FixedText differs from the exact expansion: " + first).c_str());
  }
}
BENCHMARK(BM_FixedTextMatchesTheExactExpansion)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MoneyFormattingInstructions(benchmark::State& state) {
  if (!UseValgrind()) {
    state.SkipWithError("valgrind is not installed");
    return;
  }
  constexpr int kCount = 20000;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  for (auto _ : state) {
    std::printf("\n%-16s %14s  %s\n", "money format", "instructions", "limit (a number)");
    for (const char* formatter : {"FixedText", "MoneyText", "MoneyShortText", "Cents"}) {
      const long total =
          CallgrindInstructions({self, "--format-money", formatter, std::to_string(kCount)},
                                {"--toggle-collect=*FormatMoneyProbe*"});
      const double each = static_cast<double>(total) / kCount;
      state.counters[std::string(formatter) + "_per_number"] = each;
      std::printf("%-16s %14.0f  %s\n", formatter, each, "a few hundred");
    }
    std::fflush(stdout);
  }
}
BENCHMARK(BM_MoneyFormattingInstructions)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int FormatMoney(std::string_view formatter, int count) {
  const std::vector<double> amounts = Amounts(count);
  return FormatMoneyProbe(formatter, amounts) >= 0 ? 0 : 1;
}

}  // namespace bench
