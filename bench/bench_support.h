#pragma once
// What the benchmarks share: whether valgrind is there, a whole process's
// instruction count under callgrind, and a ledger of 480 payments (built as
// the tests build theirs).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../tests/tracker/ledger_builder.h"

namespace bench {

inline bool Installed(const char* program) {
  return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

// QUIDQT_BENCH_NO_VALGRIND=1 leaves the instruction counts out.
inline bool UseValgrind() {
  const char* off = std::getenv("QUIDQT_BENCH_NO_VALGRIND");
  return !(off && *off == '1') && Installed("valgrind") && Installed("callgrind_control");
}

// The instructions a callgrind output file counts (its summary, or its
// totals where it has them); -1 when it has neither.
inline long CallgrindTotal(const std::filesystem::path& file) {
  long total = -1;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("summary:") || line.starts_with("totals:"))
      total = std::stol(line.substr(line.find(':') + 1));
  }
  return total;
}

// The instructions the program runs, start to exit, under callgrind (with
// the options given first), its output thrown away; -1 when it cannot run.
inline long CallgrindInstructions(const std::vector<std::string>& argv,
                                  const std::vector<std::string>& options = {}) {
  namespace fs = std::filesystem;
  const fs::path out = fs::temp_directory_path() / ("quidqt-bench-cg-" + std::to_string(getpid()));
  std::vector<std::string> all = {"valgrind", "--tool=callgrind",
                                  "--callgrind-out-file=" + out.string()};
  all.insert(all.end(), options.begin(), options.end());
  all.insert(all.end(), argv.begin(), argv.end());
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    std::vector<char*> args;
    for (std::string& a : all) args.push_back(a.data());
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) == 127)
    return -1;
  const long total = CallgrindTotal(out);
  std::error_code ignored;
  fs::remove(out, ignored);
  return total;
}

// A loan of 100,000 at 7.5 % over 480 monthly payments of 699.21, every
// payment made, as the tracker writes its file.
inline void WriteLedgerFile(const std::filesystem::path& path) {
  const tracker::LoanHeader loan{.dateOpened = "1-1-85",
                                 .principal = 100000,
                                 .scheduledPayment = 699.21,
                                 .annualRate = 7.5,
                                 .method = tracker::kFileMethodA,
                                 .paymentCount = 480};
  std::vector<tracker_test::Payment> payments;
  for (int k = 1; k <= 480; ++k) {
    payments.push_back(
        {std::to_string(k % 12 + 1) + "-1-" + std::to_string(85 + k / 12), loan.scheduledPayment});
  }
  tracker_test::WriteBytes(path, tracker_test::FileOf(tracker_test::LedgerOf(loan, payments)));
}

}  // namespace bench
