// The terminal front-end as a user meets it: quidqt on a pseudo-terminal of
// 80 x 25 (TERM=xterm-256color). Reports what start-up costs, how many bytes
// a repaint and a keystroke send, and what waiting for a key costs.
//
// QUIDQT_BENCH_IDLE_MS sets how long the idle measurement waits (default
// 2000); its figures are per second.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

class PtyRun {
 public:
  PtyRun() {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      execl(QUIDQT_BINARY, "quidqt", static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~PtyRun() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      ReadUntilQuiet(50ms);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  PtyRun(const PtyRun&) = delete;
  PtyRun& operator=(const PtyRun&) = delete;

  bool Started() const { return pid_ > 0; }

  // Reads until the output holds the text; false after five seconds.
  bool ReadUntil(std::string_view text) {
    const auto until = Clock::now() + 5s;
    while (output_.find(text) == std::string::npos) {
      if (Clock::now() > until || !ReadFor(until - Clock::now())) return false;
    }
    return true;
  }

  // Reads until nothing more comes for `quiet`.
  void ReadUntilQuiet(Clock::duration quiet) {
    while (ReadFor(quiet)) {
    }
  }

  void Send(std::string_view keys) {
    [[maybe_unused]] const ssize_t n = write(master_, keys.data(), keys.size());
  }

  std::size_t Bytes() const { return output_.size(); }
  void Forget() { output_.clear(); }
  Clock::time_point LastOutput() const { return last_output_; }

  // CPU time the program has used so far, in seconds.
  double CpuSeconds() const {
    clockid_t clock;
    timespec ts{};
    if (clock_getcpuclockid(pid_, &clock) != 0 || clock_gettime(clock, &ts) != 0) return 0;
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
  }

  // Times the program has been woken: its context switches so far.
  long Wakeups() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    long total = 0;
    for (std::string line; std::getline(status, line);) {
      if (line.find("ctxt_switches:") != std::string::npos) {
        total += std::stol(line.substr(line.find(':') + 1));
      }
    }
    return total;
  }

 private:
  // One read of what is there within the time; false when nothing came.
  bool ReadFor(Clock::duration time) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time).count();
    pollfd fd{master_, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(ms < 0 ? 0 : ms)) <= 0) return false;
    char buffer[65536];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(n));
    last_output_ = Clock::now();
    return true;
  }

  int master_ = -1;
  pid_t pid_ = -1;
  std::string output_;
  Clock::time_point last_output_{};
};

constexpr std::string_view kDisclaimerShown = "Press Any Key To Continue";

// The run has reached the disclaimer; otherwise the benchmark is marked failed.
bool ShowsDisclaimer(PtyRun& run, benchmark::State& state) {
  if (run.Started() && run.ReadUntil(kDisclaimerShown)) return true;
  state.SkipWithError("quidqt did not show the disclaimer");
  return false;
}

// The whole start-up screen, from exec to the disclaimer's key hint.
void BM_StartUpToDisclaimer(benchmark::State& state) {
  double bytes = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    PtyRun run;
    if (!ShowsDisclaimer(run, state)) return;
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    run.ReadUntilQuiet(100ms);
    bytes += static_cast<double>(run.Bytes());
  }
  state.counters["repaint_bytes"] = benchmark::Counter(bytes, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartUpToDisclaimer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// One key at the disclaimer: the screen it leads to, until the output rests.
void BM_KeystrokeAtDisclaimer(benchmark::State& state) {
  double bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PtyRun run;
    if (!ShowsDisclaimer(run, state)) return;
    run.ReadUntilQuiet(100ms);
    run.Forget();
    state.ResumeTiming();
    const auto sent = Clock::now();
    run.Send("x");
    run.ReadUntilQuiet(100ms);
    state.SetIterationTime(std::chrono::duration<double>(run.LastOutput() - sent).count());
    bytes += static_cast<double>(run.Bytes());
  }
  state.counters["bytes_per_key"] = benchmark::Counter(bytes, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_KeystrokeAtDisclaimer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Typing a number into the first prompt of the F1 calculator: bytes sent for
// each digit typed.
void BM_KeystrokeTypingANumber(benchmark::State& state) {
  constexpr std::string_view kDigits = "12345678";
  double bytes = 0, keys = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PtyRun run;
    if (!ShowsDisclaimer(run, state)) return;
    run.Send("x");
    run.ReadUntilQuiet(100ms);
    run.Send("\x1bOP");  // F1
    if (!run.ReadUntil("What is the principle")) {
      state.SkipWithError("the F1 calculator did not ask for the principal");
      return;
    }
    run.Send("\x7f\x7f\x7f\x7f");  // the offered 0.00 erased
    run.ReadUntilQuiet(100ms);
    run.Forget();
    state.ResumeTiming();
    for (const char digit : kDigits) {
      run.Send(std::string_view(&digit, 1));
      run.ReadUntilQuiet(30ms);
    }
    bytes += static_cast<double>(run.Bytes());
    keys += static_cast<double>(kDigits.size());
  }
  state.counters["bytes_per_digit"] = bytes / keys;
}
BENCHMARK(BM_KeystrokeTypingANumber)->Unit(benchmark::kMillisecond)->Iterations(5);

// Waiting for a key should cost nothing: no CPU, no wake-ups.
void BM_IdleWaitingForKey(benchmark::State& state) {
  const char* setting = std::getenv("QUIDQT_BENCH_IDLE_MS");
  const int idle_ms = setting ? std::atoi(setting) : 2000;
  for (auto _ : state) {
    PtyRun run;
    if (!ShowsDisclaimer(run, state)) return;
    run.ReadUntilQuiet(100ms);
    run.Forget();
    const double cpu = run.CpuSeconds();
    const long wakeups = run.Wakeups();
    std::this_thread::sleep_for(std::chrono::milliseconds(idle_ms));
    const double seconds = idle_ms / 1000.0;
    state.counters["cpu_ms_per_s"] = (run.CpuSeconds() - cpu) * 1000.0 / seconds;
    state.counters["wakeups_per_s"] = static_cast<double>(run.Wakeups() - wakeups) / seconds;
    run.ReadUntilQuiet(20ms);
    state.counters["bytes_per_s"] = static_cast<double>(run.Bytes()) / seconds;
  }
}
BENCHMARK(BM_IdleWaitingForKey)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
