// The real quidqt in tmux starting the real tallypad with Alt-C and a shell
// with Alt-X: the screen is intact afterwards and the terminal given back.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../pc/tmux_session.h"

namespace {

namespace fs = std::filesystem;
using tmux_session::Quote;
using tmux_session::RecordedRun;

// A line of the pocket calculator's display, columns 53-73 of the pop-up.
std::string DisplayLine(const std::string& text) {
  return "│   " + text + std::string(13 - text.size(), ' ') + "   │";
}

// The screen's cells, one UTF-8 glyph each, row by row.
std::vector<std::vector<std::string>> Cells(const std::string& screen) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(screen);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string>& row = rows.emplace_back();
    for (const char c : line) {
      if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !row.empty()) {
        row.back() += c;
      } else {
        row.emplace_back(1, c);
      }
    }
  }
  return rows;
}

// A child of the process, found by its parent's pid in /proc (one of that
// name when named); 0 when there is none.
pid_t ChildOf(pid_t parent, const std::string& name = "") {
  pid_t child = 0;
  tmux_session::Eventually([&] {
    for (const tmux_session::Process& process : tmux_session::Processes()) {
      if (process.parent == parent && (name.empty() || process.name == name)) child = process.pid;
    }
    return child != 0;
  });
  return child;
}

// QUIDQT started in a directory that holds tallypad, past the disclaimer.
class FromQuidqt : public tmux_session::Session {
 protected:
  void StartQuidqt(const std::string& environment = "") {
    fs::remove(dir_ / "tallypad");
    fs::create_symlink(TALLYPAD_BINARY, dir_ / "tallypad");
    Start(RecordedRun("cd \"$1\" || exit 9\n" + environment +
                      "sh -c 'echo $$ > pid; exec \"$1\"' sh \"$2\""),
          Quote(QUIDQT_BINARY));
    ASSERT_NO_FATAL_FAILURE(PassTheDisclaimer());
  }

  // The one child of quidqt; 0 when none.
  pid_t Child() { return ChildOf(std::stoi(File("pid"))); }

  // Alt-X with COMSPEC=/bin/sh; the screen before it.
  std::string OpenShell(const std::string& scriptBeforeQuidqt = "") {
    StartQuidqt("export COMSPEC=/bin/sh\n" + scriptBeforeQuidqt);
    const std::string before = Screen();
    Tmux("send-keys M-x");
    EXPECT_TRUE(ScreenShows("Type EXIT to return to QUIDQUOTIENT.")) << Screen();
    return before;
  }

  void TypeLine(const std::string& line) {
    Type(line);
    Keys("Enter");
  }
};

TEST_F(FromQuidqt, AltCPopsTallypadUpOverTheScreenAndPutsItBack) {
  StartQuidqt();
  const std::string before = Screen();
  Tmux("send-keys M-c");
  ASSERT_TRUE(ScreenShows("<ESC> to exit.")) << Screen();
  // QUIDQT's screen stays around the pop-up, columns 53-73 of rows 6-24.
  const auto cellsBefore = Cells(before), cells = Cells(Screen());
  ASSERT_EQ(cells.size(), cellsBefore.size());
  for (std::size_t row = 0; row < cells.size(); ++row) {
    ASSERT_EQ(cells[row].size(), cellsBefore[row].size()) << row;
    for (std::size_t col = 0; col < cells[row].size(); ++col) {
      const bool covered = row >= 5 && row <= 23 && col >= 52 && col <= 72;
      if (!covered) {
        ASSERT_EQ(cells[row][col], cellsBefore[row][col]) << row + 1 << "," << col + 1;
      }
    }
  }
  EXPECT_EQ(cells[5][52] + cells[5][72], "┌┐");

  Tmux("send-keys 7 + 5 '*' 2 =");
  EXPECT_TRUE(ScreenShows(DisplayLine("24"))) << Screen();
  Tmux("send-keys Escape");
  EXPECT_TRUE(ScreenIs(before)) << Screen();
  QuitAndExpectTheTerminalBack();
}

// A calculator that is stopped goes on; one that is killed before it could
// put the screen back leaves QUIDQT's screen intact and its keys working.
TEST_F(FromQuidqt, AStoppedOrKilledCalculatorNeverLeavesQuidqtHanging) {
  StartQuidqt();
  const std::string before = Screen();
  Tmux("send-keys M-c");
  ASSERT_TRUE(ScreenShows("<ESC> to exit.")) << Screen();
  const pid_t child = Child();
  ASSERT_GT(child, 0);
  ASSERT_EQ(kill(child, SIGSTOP), 0);
  Tmux("send-keys 3 '*' 3 =");
  EXPECT_TRUE(ScreenShows(DisplayLine("9"))) << Screen();

  ASSERT_EQ(kill(child, SIGKILL), 0);
  EXPECT_TRUE(ScreenIs(before)) << Screen();
  Tmux("send-keys F1");
  EXPECT_TRUE(ScreenShows("Find Monthly Payment Amount")) << Screen();
  Tmux("send-keys Escape");
  ASSERT_TRUE(ScreenIs(before)) << Screen();
  QuitAndExpectTheTerminalBack();
}

// The shell has the terminal in its own modes, and after EXIT the main
// screen is drawn anew.
TEST_F(FromQuidqt, AltXOpensTheShellAndComesBackToTheMainScreen) {
  const std::string before = OpenShell();
  TypeLine("stty -g > child; echo ok-$((6*7))");
  EXPECT_TRUE(ScreenShows("ok-42")) << Screen();
  ASSERT_TRUE(Written("child"));
  EXPECT_EQ(File("child"), File("before")) << "the shell runs in the modes QUIDQT found";
  EXPECT_EQ(Screen().find("Amortization"), std::string::npos) << Screen();

  TypeLine("exit");
  EXPECT_TRUE(ScreenIs(before)) << Screen();
  QuitAndExpectTheTerminalBack();
}

// Without COMSPEC, SHELL is run by its whole path, however long: only
// COMSPEC is held in 30 characters.
TEST_F(FromQuidqt, AltXRunsALongShellByItsWholePath) {
  const fs::path shell = dir_ / "a-shell-with-a-name-that-runs-on";
  ASSERT_GT(shell.string().size(), 30u);
  fs::create_symlink("/bin/sh", shell);
  StartQuidqt("unset COMSPEC\nexport SHELL=" + Quote(shell.string()) + "\n");
  const std::string before = Screen();
  Tmux("send-keys M-x");
  ASSERT_TRUE(ScreenShows("Type EXIT to return to QUIDQUOTIENT.")) << Screen();
  TypeLine("echo ok-$((6*7))");
  EXPECT_TRUE(ScreenShows("ok-42")) << Screen();
  EXPECT_EQ(Screen().find("Request"), std::string::npos) << Screen();
  TypeLine("exit");
  EXPECT_TRUE(ScreenIs(before)) << Screen();
  QuitAndExpectTheTerminalBack();
}

// A full-screen program run in the shell leaves the alternate screen as it
// ends; QUIDQT takes it again, and at Alt-Q the screen found at start is back.
TEST_F(FromQuidqt, AProgramThatLeavesTheAlternateScreenInTheShellChangesNothing) {
  const std::string before = OpenShell("echo FOUND-AT-START\n");
  TypeLine("tput rmcup; exit");
  EXPECT_TRUE(ScreenIs(before)) << Screen();
  Tmux("send-keys M-q");
  ASSERT_TRUE(Exists("rc")) << Screen();
  EXPECT_TRUE(ScreenShows("FOUND-AT-START")) << Screen();
  EXPECT_TRUE(ScreenLoses("Amortization")) << Screen();
}

// The state letter of a process in /proc (R, S, T, Z ...); 0 when it is gone.
char ProcessState(pid_t pid) {
  const auto process = tmux_session::ProcessOf("/proc/" + std::to_string(pid) + "/stat");
  return process ? process->state : 0;
}

bool Ended(pid_t pid) {
  return tmux_session::Eventually([pid] {
    const char state = ProcessState(pid);
    return state == 0 || state == 'Z';
  });
}

// A command processor of the test's own for Alt-X (SHELL, as COMSPEC is cut
// to 30 characters): a script that says it runs, then does what it is given.
class WithAChild : public FromQuidqt {
 protected:
  void StartWithComSpec(const std::string& body) {
    const fs::path script = dir_ / "child.sh";
    std::ofstream(script) << "#!/bin/sh\necho CHILD RUNS\n" << body << "\n";
    fs::permissions(script, fs::perms::owner_all);
    StartQuidqt("unset COMSPEC\nexport SHELL=" + Quote(script.string()) + "\n");  // a whole path
    before_ = Screen();
    Tmux("send-keys M-x");
    ASSERT_TRUE(ScreenShows("CHILD RUNS")) << Screen();
  }
  pid_t Quidqt() { return std::stoi(File("pid")); }

  std::string before_;
};

// In tmux no shell is there to continue a stopped QUIDQT (its process group
// is orphaned): Ctrl-Z while the Alt-X child runs stops nothing for good, and
// QUIDQT comes back when the child ends.
TEST_F(WithAChild, CtrlZNeverStopsQuidqtWhereNoShellCouldContinueIt) {
  StartWithComSpec("read line\necho \"$line\" > typed");
  Tmux("send-keys C-z");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_NE(ProcessState(Quidqt()), 'T');
  TypeLine("went on");
  ASSERT_TRUE(Written("typed"));
  EXPECT_EQ(File("typed"), "went on\n");
  EXPECT_TRUE(ScreenIs(before_)) << Screen();
  QuitAndExpectTheTerminalBack();
}

// SIGPIPE while a child runs is still ignored by QUIDQT, and the child has
// its default action (not ignored) all the same.
TEST_F(WithAChild, SigpipeLeavesQuidqtRunningAndTheChildHasItsDefault) {
  StartWithComSpec("grep SigIgn /proc/$$/status > ignored\nread line");
  ASSERT_TRUE(Written("ignored"));
  const std::string ignored = File("ignored");  // "SigIgn:\t0000000000001000\n"
  const unsigned long long mask =
      std::stoull(ignored.substr(ignored.find_first_of("0123456789abcdef")), nullptr, 16);
  EXPECT_EQ(mask & (1ull << (SIGPIPE - 1)), 0u) << ignored;
  ASSERT_EQ(kill(Quidqt(), SIGPIPE), 0);
  TypeLine("");
  EXPECT_TRUE(ScreenIs(before_)) << Screen();
  QuitAndExpectTheTerminalBack();
}

// A signal that ends QUIDQT while a child runs ends the child first: none is
// left reading the terminal, and the terminal is given back.
TEST_F(FromQuidqt, AnEndingSignalWhileTallypadRunsEndsItFirst) {
  const std::string server = socket_;
  for (const int sig : {SIGTERM, SIGHUP, SIGUSR1, SIGALRM}) {
    SCOPED_TRACE(strsignal(sig));
    socket_ = server + "-" + std::to_string(sig);  // a tmux server for each run
    fs::remove(dir_ / "rc");
    StartQuidqt();
    Tmux("send-keys M-c");
    ASSERT_TRUE(ScreenShows("<ESC> to exit.")) << Screen();
    const pid_t tallypad = Child();
    ASSERT_GT(tallypad, 0);
    ASSERT_EQ(kill(std::stoi(File("pid")), sig), 0);
    ASSERT_NO_FATAL_FAILURE(ExpectTheTerminalBack(128 + sig));
    EXPECT_TRUE(Ended(tallypad));
    StopServer();
  }
}

// The shell of Alt-X is hung up with the job it runs in a group of its own;
// a child that ignores the hang-up is killed.
TEST_F(WithAChild, AnEndingSignalEndsTheShellItsJobAndAChildThatIgnoresTheHangUp) {
  StartWithComSpec("trap '' HUP\nexec sh -i");
  TypeLine("echo $$ > shell; cat; echo never > after-cat");
  ASSERT_TRUE(Written("shell"));
  const pid_t shell = std::stoi(File("shell"));
  const pid_t cat = ChildOf(shell, "cat");
  ASSERT_GT(cat, 0);
  ASSERT_EQ(kill(Quidqt(), SIGTERM), 0);
  ASSERT_NO_FATAL_FAILURE(ExpectTheTerminalBack(128 + SIGTERM));
  EXPECT_TRUE(Ended(shell));
  EXPECT_TRUE(Ended(cat));
  EXPECT_FALSE(fs::exists(dir_ / "after-cat"));
}

// QUIDQT run by an interactive shell with job control, which continues it
// with fg: a stop while TALLYPAD runs stops both, TALLYPAD first (it gives
// the terminal back); fg continues both, and TALLYPAD takes its raw keys
// again and draws its screen whole.
class UnderAJobShell : public FromQuidqt {};

TEST_F(UnderAJobShell, AStopWhileTallypadRunsStopsBothAndFgContinuesBoth) {
  fs::create_symlink(TALLYPAD_BINARY, dir_ / "tallypad");
  Start("cd \"$1\" || exit 9\nPS1='ready> ' exec sh -i", "");
  ASSERT_TRUE(ScreenShows("ready>")) << Screen();
  TypeLine("sh -c 'echo $$ > pid; exec \"$0\"' " + Quote(QUIDQT_BINARY));
  ASSERT_NO_FATAL_FAILURE(PassTheDisclaimer());
  const pid_t quidqt = std::stoi(File("pid"));
  for (const bool stopTallypad : {false, true}) {
    SCOPED_TRACE(stopTallypad ? "TALLYPAD stopped" : "QUIDQT stopped");
    Tmux("send-keys M-c");
    ASSERT_TRUE(ScreenShows("<ESC> to exit.")) << Screen();
    const pid_t tallypad = Child();
    ASSERT_GT(tallypad, 0);
    Tmux("send-keys 3 '*' 3 =");
    ASSERT_TRUE(ScreenShows(DisplayLine("9"))) << Screen();
    const std::string poppedUp = Screen();
    Tmux("send-keys C");  // cleared
    ASSERT_TRUE(ScreenLoses(DisplayLine("9"))) << Screen();

    ASSERT_EQ(kill(stopTallypad ? tallypad : quidqt, SIGTSTP), 0);
    EXPECT_TRUE(ScreenShows("Stopped")) << Screen();
    EXPECT_TRUE(tmux_session::Eventually([&] { return ProcessState(quidqt) == 'T'; }));
    EXPECT_EQ(ProcessState(tallypad), 'T');
    EXPECT_TRUE(ScreenLoses("<ESC> to exit.")) << "the shell's own screen while stopped\n"
                                               << Screen();

    TypeLine("fg");
    EXPECT_TRUE(ScreenShows("<ESC> to exit.")) << Screen();
    EXPECT_TRUE(ScreenLoses("Stopped")) << "drawn whole again\n" << Screen();
    Tmux("send-keys 4 '*' 4 =");  // read as typed, no Enter needed
    EXPECT_TRUE(ScreenShows(DisplayLine("16"))) << Screen();
    Tmux("send-keys Escape");
    EXPECT_TRUE(ScreenLoses("<ESC> to exit.")) << Screen();
  }
  Tmux("send-keys M-q");
  EXPECT_TRUE(ScreenShows("ready>")) << Screen();
  EXPECT_TRUE(Ended(quidqt));
}

// QUIDQT started from a directory that holds no tallypad: Alt-C finds the
// one that came with it, at start and after the file picker has moved to
// another directory.
class TallypadFromAnyDirectory : public tmux_session::Session {
 protected:
  // Starts the program in dir_/work.
  void StartIn(const fs::path& program) {
    fs::create_directories(dir_ / "work");
    Start(RecordedRun("cd \"$1/work\" || exit 9\n\"$2\""), Quote(program.string()));
    ASSERT_NO_FATAL_FAILURE(PassTheDisclaimer());
  }

  void ExpectAltCStartsTallypad() {
    Tmux("send-keys M-c");
    ASSERT_TRUE(ScreenShows("<ESC> to exit.")) << Screen();
    EXPECT_EQ(Screen().find("Unable to locate"), std::string::npos) << Screen();
    Tmux("send-keys Escape");
    ASSERT_TRUE(ScreenLoses("<ESC> to exit.")) << Screen();
  }

  // Ctrl-F3's file picker goes up to dir_ and is left; the change stays.
  void MoveUpWithTheFilePicker() {
    Tmux("send-keys F3");
    ASSERT_TRUE(ScreenShows("Track Payments on a Specific Loan")) << Screen();
    Tmux("send-keys C-F3");
    ASSERT_TRUE(ScreenShows("Current Path:")) << Screen();
    const std::string pathLine = PathLine();
    Tmux("send-keys -l ..");
    Tmux("send-keys Enter");
    ASSERT_TRUE(tmux_session::Eventually([&] { return PathLine() != pathLine; })) << Screen();
    Tmux("send-keys Escape");
    ASSERT_TRUE(ScreenShows("Ctrl-F3: Work on Existing File")) << Screen();
    Tmux("send-keys Escape");
    ASSERT_TRUE(ScreenShows("Amortization    Depriciation")) << Screen();
  }

 private:
  // The file picker's line "Current Path:  ...".
  std::string PathLine() {
    const std::string screen = Screen();
    const std::size_t at = screen.find("Current Path:");
    return at == std::string::npos ? "" : screen.substr(at, screen.find('\n', at) - at);
  }
};

// cmake --install --prefix P: P/bin/quidqt is a link to the installed program
// directory, where TALLYPAD lies.
TEST_F(TallypadFromAnyDirectory, AfterCmakeInstallFromTheBinLink) {
  const fs::path prefix = dir_ / "prefix";
  const std::string install = Quote(QUIDQT_CMAKE) + " --install " + Quote(QUIDQT_BUILD_DIR) +
                              " --prefix " + Quote(prefix.string()) + " >/dev/null";
  ASSERT_EQ(std::system(install.c_str()), 0) << install;
  ASSERT_TRUE(fs::is_symlink(prefix / "bin" / "quidqt"));
  StartIn(prefix / "bin" / "quidqt");
  ExpectAltCStartsTallypad();
  MoveUpWithTheFilePicker();
  ExpectAltCStartsTallypad();
  QuitAndExpectTheTerminalBack();
}

// A copy of the distribution, as make run keeps in run/.
TEST_F(TallypadFromAnyDirectory, BesideACopyOfTheDistribution) {
  fs::copy(QUIDQT_DIST_DIR, dir_ / "run");
  StartIn(dir_ / "run" / "quidqt");
  ExpectAltCStartsTallypad();
  MoveUpWithTheFilePicker();
  ExpectAltCStartsTallypad();
  QuitAndExpectTheTerminalBack();
}

}  // namespace
