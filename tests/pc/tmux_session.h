#pragma once
// A tmux server of a test's own running one shell script in an 80 x 25 pane,
// for end-to-end runs of the real binaries: send-keys to type, capture-pane
// to read the screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace tmux_session {

namespace fs = std::filesystem;

inline std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

inline std::string Quote(const std::string& s) {
  std::string quoted = "'";
  for (char c : s) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Polls up to 5 s.
inline bool Eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto until = std::chrono::steady_clock::now() + 5s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// Records the terminal's modes before and after a command and its exit code:
// the files before, after and rc in the run's directory ($1).
inline std::string RecordedRun(const std::string& command) {
  return "stty -g > \"$1/before\"\n" + command +
         "\ncode=$?\nstty -g > \"$1/after\"\necho $code > \"$1/rc.part\" && mv \"$1/rc.part\" "
         "\"$1/rc\"";
}

// A process as its /proc/<pid>/stat tells it.
struct Process {
  pid_t pid = 0;
  std::string name;
  char state = 0;  // R, S, T, Z ...
  pid_t parent = 0;
};

// The process of a /proc/<pid>/stat file; none when it has gone.
inline std::optional<Process> ProcessOf(const fs::path& stat) {
  std::ifstream in(stat);
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  // pid (name) state ppid ...; the name may hold anything, ')' too.
  const auto nameStart = line.find('('), nameEnd = line.rfind(')');
  Process process;
  if (nameStart == std::string::npos || nameEnd == std::string::npos || nameEnd < nameStart ||
      std::sscanf(line.c_str() + nameEnd + 1, " %c %d", &process.state, &process.parent) != 2) {
    return std::nullopt;
  }
  process.pid = std::atoi(line.c_str());
  process.name = line.substr(nameStart + 1, nameEnd - nameStart - 1);
  return process;
}

// The processes there are now.
inline std::vector<Process> Processes() {
  std::vector<Process> processes;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/proc", ec)) {
    if (auto process = ProcessOf(entry.path() / "stat")) processes.push_back(*process);
  }
  return processes;
}

class Session : public testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v tmux >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "tmux is not installed";
    socket_ = std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
              std::to_string(getpid());
    dir_ = fs::temp_directory_path() / ("quidqt-e2e-" + socket_);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }

  void TearDown() override {
    if (socket_.empty()) return;
    StopServer();
    fs::remove_all(dir_);
  }

  // Ends the server and what runs in it; it has ended when this returns, so
  // a new one may start at once.
  void StopServer() {
    Tmux("kill-server");
    Eventually([&] {
      return std::system(("tmux -L " + socket_ + " has-session 2>/dev/null").c_str()) != 0;
    });
  }

  // The script gets the run's directory as $1 and the arguments after it;
  // the pane (80 x 25 unless told) stays when it ends.
  void Start(const std::string& script, const std::string& arguments, int columns = 80,
             int rows = 25) {
    std::ofstream(dir_ / "run.sh") << script << "\nexec sleep 60\n";
    Tmux("-f /dev/null new-session -d -x " + std::to_string(columns) + " -y " +
         std::to_string(rows) + " " +
         Quote("sh " + Quote((dir_ / "run.sh").string()) + " " + Quote(dir_.string()) + " " +
               arguments));
  }

  std::string Tmux(const std::string& arguments) {
    return Output("tmux -u -L " + socket_ + " " + arguments + " 2>/dev/null");
  }
  // Keys by tmux's names ("Enter", "M-q", "C-F3"), and text typed as it is.
  void Keys(const std::string& keys) { Tmux("send-keys " + keys); }
  void Type(const std::string& text) { Tmux("send-keys -l " + Quote(text)); }
  std::string Screen() { return Tmux("capture-pane -p"); }
  bool ScreenShows(const std::string& text) {
    return Eventually([&] { return Screen().find(text) != std::string::npos; });
  }
  bool ScreenLoses(const std::string& text) {
    return Eventually([&] { return Screen().find(text) == std::string::npos; });
  }
  bool ScreenIs(const std::string& screen) {
    return Eventually([&] { return Screen() == screen; });
  }
  bool Exists(const std::string& file) {
    return Eventually([&] { return fs::exists(dir_ / file); });
  }
  // A file a shell command writes with one line or more: there and whole
  // (the redirection makes it empty before the command writes it).
  bool Written(const std::string& file) {
    return Eventually([&] {
      const std::string text = File(file);
      return !text.empty() && text.back() == '\n';
    });
  }
  std::string File(const std::string& name) {
    std::ifstream in(dir_ / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // QUIDQT's disclaimer shown and passed with a key: at the menu bar.
  void PassTheDisclaimer() {
    ASSERT_TRUE(ScreenShows("DISCLAIMER")) << Screen();
    Keys("x");
    ASSERT_TRUE(ScreenShows("Amortization    Depriciation")) << Screen();
  }
  // The RecordedRun has ended with the exit code, the terminal in the modes
  // it was found in.
  void ExpectTheTerminalBack(int exitCode = 0) {
    ASSERT_TRUE(Exists("rc")) << Screen();
    EXPECT_EQ(File("rc"), std::to_string(exitCode) + "\n");
    EXPECT_EQ(File("after"), File("before"));
  }
  // Alt-Q at QUIDQT's menu bar.
  void QuitAndExpectTheTerminalBack() {
    Keys("M-q");
    ExpectTheTerminalBack();
  }
  // QUIDQT's file picker, opened by the key (M-F3, C-F3), given the name.
  void PickFile(const std::string& key, const std::string& name) {
    Keys(key);
    ASSERT_TRUE(ScreenShows("Current Path:")) << Screen();
    Type(name);
    Keys("Enter");
  }

  std::string socket_;
  fs::path dir_;
};

}  // namespace tmux_session
