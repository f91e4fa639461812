// The real quidqt on a pseudo-terminal of the test's own, whose far end plays
// a terminal window: libvterm shows what the program writes, and the window
// obeys the xterm window-size request (ESC [ 8 ; rows ; columns t) or ignores
// it, as the test says.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/terminal/terminal.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

struct Size {
  int columns, rows;
};

class FakeWindow {
 public:
  // Starts the program on a terminal of that size, with the environment
  // changed as given (a null value unsets the variable).
  FakeWindow(Size size, bool obeys, const std::map<std::string, const char*>& changes)
      : obeys_(obeys), vt_(vterm_new(size.rows, size.columns), vterm_free) {
    vterm_set_utf8(vt_.get(), 1);
    screen_ = vterm_obtain_screen(vt_.get());
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);

    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string text = *entry;
      if (!changes.contains(text.substr(0, text.find('=')))) environment.push_back(text);
    }
    for (const auto& [name, value] : changes) {
      if (value != nullptr) environment.push_back(name + "=" + value);
    }
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    const std::string program = QUIDQT_BINARY;
    char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};

    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(size.columns);
    ws.ws_row = static_cast<unsigned short>(size.rows);
    if (openpty(&master_, &slave_, nullptr, nullptr, &ws) != 0) return;
    tcgetattr(slave_, &before_);
    pid_ = fork();
    if (pid_ == 0) {
      setsid();
      ioctl(slave_, TIOCSCTTY, 0);
      dup2(slave_, 0);
      dup2(slave_, 1);
      dup2(slave_, 2);
      close(master_);
      close(slave_);
      execve(argv[0], argv, envp.data());
      _exit(127);
    }
  }

  ~FakeWindow() {
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
  }

  bool Started() const { return pid_ > 0; }

  // Reads what the program writes until the condition holds (up to 5 s).
  bool Until(const std::function<bool()>& condition) {
    const auto until = std::chrono::steady_clock::now() + 5s;
    for (;;) {
      if (condition()) return true;
      if (std::chrono::steady_clock::now() > until) return false;
      ReadFor(20);
      if (!status_) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
          ReadFor(0);  // what it wrote last
          status_ = status;
        }
      }
    }
  }
  bool Shows(const std::string& text) {
    return Until([&] { return Screen().find(text) != std::string::npos; });
  }

  void Type(std::string_view keys) {
    [[maybe_unused]] const ssize_t n = write(master_, keys.data(), keys.size());
  }

  // The window is resized by its user.
  void Resize(Size size) {
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(size.columns);
    ws.ws_row = static_cast<unsigned short>(size.rows);
    ioctl(master_, TIOCSWINSZ, &ws);
    vterm_set_size(vt_.get(), size.rows, size.columns);
  }

  void Signal(int sig) { kill(pid_, sig); }

  // How the run ended: its exit code, or 128 + the signal that ended it.
  std::optional<int> Ending() {
    if (!Until([&] { return status_.has_value(); })) return std::nullopt;
    return WIFSIGNALED(*status_) ? 128 + WTERMSIG(*status_) : WEXITSTATUS(*status_);
  }

  // The terminal's modes are those found at start.
  bool ModesGivenBack() const {
    termios after{};
    tcgetattr(slave_, &after);
    return after.c_iflag == before_.c_iflag && after.c_oflag == before_.c_oflag &&
           after.c_lflag == before_.c_lflag &&
           std::memcmp(after.c_cc, before_.c_cc, sizeof after.c_cc) == 0;
  }

  // The window-size requests written so far, as "rows;columns".
  std::vector<std::string> Requests() const {
    std::vector<std::string> requests;
    constexpr std::string_view kStart = "\x1b[8;";
    for (std::size_t at = output_.find(kStart); at != std::string::npos;
         at = output_.find(kStart, at + 1)) {
      const std::size_t from = at + kStart.size();
      const std::size_t end = output_.find_first_not_of("0123456789;", from);
      const std::string size = output_.substr(from, end == std::string::npos ? end : end - from);
      if (end != std::string::npos && output_[end] == 't' &&
          std::count(size.begin(), size.end(), ';') == 1 && size.front() != ';' &&
          size.back() != ';') {
        requests.push_back(size);
      }
    }
    return requests;
  }

  // The text of the screen, rows ended by line feeds, characters outside
  // ASCII as '?'.
  std::string Screen() const {
    int rows = 0, columns = 0;
    vterm_get_size(vt_.get(), &rows, &columns);
    std::string text;
    for (int y = 0; y < rows; ++y) {
      std::string line;
      for (int x = 0; x < columns; ++x) {
        VTermScreenCell cell{};
        vterm_screen_get_cell(screen_, VTermPos{y, x}, &cell);
        const std::uint32_t c = cell.chars[0];
        line += c == 0 ? ' ' : c < 128 ? static_cast<char>(c) : '?';
      }
      line.erase(line.find_last_not_of(' ') + 1);
      text += line + "\n";
    }
    return text;
  }

  // Cells shown in a colour of their own, and cells in reverse video.
  int ColouredCells() const {
    return CountCells([](const VTermScreenCell& cell) {
      return !VTERM_COLOR_IS_DEFAULT_FG(&cell.fg) || !VTERM_COLOR_IS_DEFAULT_BG(&cell.bg);
    });
  }
  int ReverseCells() const {
    return CountCells([](const VTermScreenCell& cell) { return cell.attrs.reverse != 0; });
  }

 private:
  int CountCells(const std::function<bool(const VTermScreenCell&)>& counted) const {
    int rows = 0, columns = 0, count = 0;
    vterm_get_size(vt_.get(), &rows, &columns);
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < columns; ++x) {
        VTermScreenCell cell{};
        vterm_screen_get_cell(screen_, VTermPos{y, x}, &cell);
        count += counted(cell) ? 1 : 0;
      }
    }
    return count;
  }

  // Takes what the program writes for up to ms milliseconds; an obeying
  // window takes each new size request.
  void ReadFor(int ms) {
    pollfd fd{master_, POLLIN, 0};
    while (poll(&fd, 1, ms) > 0) {
      char buffer[8192];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) return;
      output_.append(buffer, static_cast<std::size_t>(n));
      vterm_input_write(vt_.get(), buffer, static_cast<std::size_t>(n));
      ms = 0;
    }
    const auto requests = Requests();
    for (; answered_ < requests.size(); ++answered_) {
      if (!obeys_) continue;
      const std::string& request = requests[answered_];
      const auto semicolon = request.find(';');
      Resize({std::stoi(request.substr(semicolon + 1)), std::stoi(request.substr(0, semicolon))});
    }
  }

  bool obeys_;
  std::unique_ptr<VTerm, void (*)(VTerm*)> vt_;
  VTermScreen* screen_ = nullptr;
  int master_ = -1, slave_ = -1;
  pid_t pid_ = -1;
  termios before_{};
  std::optional<int> status_;
  std::string output_;
  std::size_t answered_ = 0;
};

const char* const kLeaveAtOnce =
    "Make it larger to go on, or press Esc, Ctrl-C, q or Alt-Q to leave.";

// A window too small at start is asked once to grow, if its type takes the
// request; it gets its size back at the end of the run, however the run
// ends, when the request changed it and nobody has resized it since.
TEST(TerminalWindow, IsAskedToGrowAndGivenItsSizeBack) {
  enum class Then { QuitWithAltQ, Terminate, UserResizesThenQuits, LeaveAtNotice };
  struct Case {
    const char* what;
    const char* term;
    Size size;
    bool obeys;
    Then then;
    std::vector<std::string> requests;
    int ending;
  };
  const int left = pc::Terminal::kLeftAtNoticeStatus;
  const Case cases[] = {
      {"an xterm that obeys",
       "xterm-256color",
       {80, 24},
       true,
       Then::QuitWithAltQ,
       {"25;80", "24;80"},
       0},
      {"ended by a signal",
       "xterm-256color",
       {80, 24},
       true,
       Then::Terminate,
       {"25;80", "24;80"},
       128 + SIGTERM},
      {"resized by its user meanwhile",
       "xterm",
       {80, 24},
       true,
       Then::UserResizesThenQuits,
       {"25;80"},
       0},
      {"wide but short",
       "rxvt-unicode-256color",
       {100, 20},
       true,
       Then::QuitWithAltQ,
       {"25;100", "20;100"},
       0},
      {"an xterm that ignores it",
       "xterm-256color",
       {80, 24},
       false,
       Then::LeaveAtNotice,
       {"25;80"},
       left},
      {"large enough", "xterm-256color", {80, 25}, true, Then::QuitWithAltQ, {}, 0},
      {"a multiplexer", "tmux-256color", {80, 24}, true, Then::LeaveAtNotice, {}, left},
      {"the linux console", "linux", {80, 24}, true, Then::LeaveAtNotice, {}, left},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeWindow window(c.size, c.obeys,
                      {{"TERM", c.term}, {pc::Terminal::kSharedScreenVariable, nullptr}});
    ASSERT_TRUE(window.Started());
    if (c.then == Then::LeaveAtNotice) {
      ASSERT_TRUE(window.Shows(kLeaveAtOnce)) << window.Screen();
      window.Type("q");
    } else {
      ASSERT_TRUE(window.Shows("DISCLAIMER")) << window.Screen();
      if (c.then == Then::Terminate) {
        window.Signal(SIGTERM);
      } else {
        if (c.then == Then::UserResizesThenQuits) window.Resize({100, 30});
        window.Type("x");
        ASSERT_TRUE(window.Shows("Amortization    Depriciation")) << window.Screen();
        window.Type("\x1bq");
      }
    }
    EXPECT_EQ(window.Ending(), c.ending) << window.Screen();
    EXPECT_EQ(window.Requests(), c.requests);
    EXPECT_TRUE(window.ModesGivenBack());
    if (c.then == Then::LeaveAtNotice) {
      EXPECT_TRUE(
          window.Shows("QUIDQUOTIENT needs a terminal of at least 80 x 25; this one is 80 x 24."))
          << "the reason stays on the shell's screen\n"
          << window.Screen();
    }
  }
}

// NO_COLOR set to anything but the empty string: no colour at all, the
// coloured parts of the screen in reverse video as on a monochrome terminal.
TEST(TerminalWindow, NoColorDrawsAsOnAMonochromeTerminal) {
  struct Case {
    const char* noColor;
    bool colours;
  };
  for (const Case c : {Case{nullptr, true}, Case{"", true}, Case{"1", false}}) {
    SCOPED_TRACE(c.noColor ? std::string("NO_COLOR=") + c.noColor : "NO_COLOR unset");
    FakeWindow window({80, 25}, false, {{"TERM", "xterm-256color"}, {"NO_COLOR", c.noColor}});
    ASSERT_TRUE(window.Started());
    ASSERT_TRUE(window.Shows("DISCLAIMER")) << window.Screen();
    window.Type("x");
    ASSERT_TRUE(window.Shows("Amortization    Depriciation")) << window.Screen();
    if (c.colours) {
      EXPECT_GT(window.ColouredCells(), 1000);
    } else {
      EXPECT_EQ(window.ColouredCells(), 0);
      EXPECT_GT(window.ReverseCells(), 40) << "the menu bar";
    }
    window.Type("\x1bq");
    EXPECT_EQ(window.Ending(), 0);
  }
}

}  // namespace
