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
#include <sstream>
#include <string>
#include <thread>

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

  std::string socket_;
  fs::path dir_;
};

}  // namespace tmux_session
