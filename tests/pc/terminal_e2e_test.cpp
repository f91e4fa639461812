// The real quidqt in a tmux pane of 80 x 25: the screen shows, keys decode,
// and the terminal is given back as it was found.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "pc/machine/video.h"
#include "pc/terminal/terminal.h"
#include "tmux_session.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using tmux_session::Quote;
using tmux_session::RecordedRun;

const char* const kTitleLine = "│            QUIDQUOTIENT            │";

// A tmux server of the test's own that runs a shell script in one pane. The
// script gets the run's directory as $1 and the program as $2.
class TerminalRun : public tmux_session::Session {
 protected:
  void Start(const std::string& script) { Session::Start(script, Quote(QUIDQT_BINARY)); }

  // The program run so that the test can signal it (its pid in the file pid).
  void StartSignallable(const std::string& before = "") {
    Start(RecordedRun(before + R"(sh -c 'echo $$ > "$1/pid"; exec "$2"' sh "$1" "$2")"));
    ASSERT_TRUE(ScreenShows("DISCLAIMER")) << Screen();
    ASSERT_TRUE(Written("pid"));
  }
  void Signal(int sig) { ASSERT_EQ(kill(std::stoi(File("pid")), sig), 0); }

  // The run ended with the exit code and gave the terminal back as it found
  // it: the same modes, and its screen gone.
  void EndedWith(int code, const std::string& screenText) {
    ASSERT_NO_FATAL_FAILURE(ExpectTheTerminalBack(code));
    EXPECT_TRUE(ScreenLoses(screenText)) << "still on the program's screen\n" << Screen();
  }
};

TEST_F(TerminalRun, StartsShowsTheDisclaimerAndQuitsWithAltQ) {
  Start(RecordedRun(R"("$2")"));
  ASSERT_TRUE(ScreenShows(kTitleLine)) << Screen();
  ASSERT_TRUE(ScreenShows("DISCLAIMER:  The calculations done by QUIDQUOTIENT")) << Screen();

  Tmux("send-keys x");
  ASSERT_TRUE(ScreenLoses("DISCLAIMER")) << Screen();

  Tmux("send-keys M-q");
  EndedWith(0, "QUIDQUOTIENT");
}

TEST_F(TerminalRun, GivesTheTerminalBackWhenTerminated) {
  StartSignallable();
  Signal(SIGTERM);
  EndedWith(128 + SIGTERM, "DISCLAIMER");  // the signal's own ending
}

// Without an alternate screen (the linux console) the screen is cleared at
// exit instead of leaving the last one.
TEST_F(TerminalRun, WithoutAnAlternateScreenTheScreenIsClearedAtExit) {
  Start(RecordedRun(R"(TERM=linux "$2")"));
  ASSERT_NO_FATAL_FAILURE(PassTheDisclaimer());
  Tmux("send-keys M-q");
  EndedWith(0, "Amortization");
}

// Every signal that ends the process by default gives the terminal back
// first and then ends it by that signal.
TEST_F(TerminalRun, GivesTheTerminalBackOnEverySignalThatEndsIt) {
  const int signals[] = {SIGUSR1, SIGALRM, SIGUSR2, SIGVTALRM,   SIGPROF,
                         SIGXCPU, SIGXFSZ, SIGPWR,  SIGRTMIN + 2};
  const std::string server = socket_;
  for (const int sig : signals) {
    SCOPED_TRACE(strsignal(sig));
    socket_ = server + "-" + std::to_string(sig);  // a tmux server for each run
    fs::remove(dir_ / "rc");
    fs::remove(dir_ / "pid");
    StartSignallable("ulimit -c 0; ");
    Signal(sig);
    EndedWith(128 + sig, "DISCLAIMER");
    StopServer();
  }
}

// A broken pipe is the writer's to report: SIGPIPE does not end the run.
TEST_F(TerminalRun, SigpipeDoesNotEndTheRun) {
  StartSignallable();
  Signal(SIGPIPE);
  Tmux("send-keys x");
  ASSERT_TRUE(ScreenShows("Amortization    Depriciation")) << Screen();
  Tmux("send-keys M-q");
  EndedWith(0, "Amortization");
}

// ---------------------------------------------------------------------------
// The notice of a terminal too small (tmux takes no window-size request, so
// an 80 x 24 pane stays so).

const char* const kTooSmall =
    "QUIDQUOTIENT needs a terminal of at least 80 x 25; this one is 80 x 24.";

// Before the program has had a key, one leaving key ends the run as one that
// could not go on; the reason stays on the shell's screen. TALLYPAD has the
// same front-end.
TEST_F(TerminalRun, EachLeavingKeyEndsTheRunAtTheNoticeOfA24RowTerminal) {
  struct Case {
    const char* program;
    const char* key;
  };
  const Case cases[] = {{QUIDQT_BINARY, "Escape"},
                        {QUIDQT_BINARY, "C-c"},
                        {QUIDQT_BINARY, "q"},
                        {QUIDQT_BINARY, "M-q"},
                        {TALLYPAD_BINARY, "Q"}};
  const std::string server = socket_;
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.key);
    socket_ = server + "-" + std::to_string(++run);  // a tmux server for each run
    fs::remove(dir_ / "rc");
    Session::Start(RecordedRun(R"("$2")"), Quote(c.program), pc::kColumns, 24);
    ASSERT_TRUE(
        ScreenShows(std::string(kTooSmall) +
                    "\nMake it larger to go on, or press Esc, Ctrl-C, q or Alt-Q to leave."))
        << Screen();
    Tmux("send-keys x Enter F1 C-d");  // other keys are dropped
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(fs::exists(dir_ / "rc")) << Screen();
    Tmux(std::string("send-keys ") + c.key);
    EndedWith(pc::Terminal::kLeftAtNoticeStatus, "Make it larger");
    EXPECT_TRUE(ScreenShows(kTooSmall)) << Screen();
    StopServer();
  }
}

// Once the program has had a key something may be unsaved: two leaving keys
// in a row end the run, and any other key between them starts again.
TEST_F(TerminalRun, AfterTheProgramHasHadAKeyTwoLeavingKeysEndTheRun) {
  Start(RecordedRun(R"("$2")"));
  ASSERT_NO_FATAL_FAILURE(PassTheDisclaimer());
  Tmux("resize-window -x 80 -y 24");
  ASSERT_TRUE(ScreenShows(std::string(kTooSmall) +
                          "\nMake it larger to go on, or press Esc, Ctrl-C, q or Alt-Q"
                          " twice to leave; what\nis not saved is lost."))
      << Screen();
  Tmux("send-keys q");
  ASSERT_TRUE(
      ScreenShows("Press Esc, Ctrl-C, q or Alt-Q once more to leave; what is not saved is lost."))
      << Screen();
  Tmux("send-keys x");
  ASSERT_TRUE(ScreenShows("twice to leave")) << Screen();
  Tmux("send-keys Escape");
  ASSERT_TRUE(ScreenShows("once more to leave")) << Screen();
  EXPECT_FALSE(fs::exists(dir_ / "rc"));

  // Made large enough, the program goes on where it was, the first key forgotten.
  Tmux("resize-window -x 80 -y 25");
  ASSERT_TRUE(ScreenShows("Amortization    Depriciation")) << Screen();
  Tmux("resize-window -x 80 -y 24");
  ASSERT_TRUE(ScreenShows("twice to leave")) << Screen();
  Tmux("send-keys C-c M-q");
  EndedWith(pc::Terminal::kLeftAtNoticeStatus, "to leave");
}

// Past the disclaimer, at the menu bar.
class AtTheMenuBar : public TerminalRun {
 protected:
  void SetUp() override {
    TerminalRun::SetUp();
    if (IsSkipped()) return;
    Start(RecordedRun(R"("$2")"));
    ASSERT_NO_FATAL_FAILURE(PassTheDisclaimer());
  }
};

// Too small a terminal shows the notice instead of the screen; made large
// enough again, it shows the screen whole.
TEST_F(AtTheMenuBar, ASmallTerminalShowsTheNoticeUntilItIsResized) {
  Tmux("resize-window -x 60 -y 20");
  ASSERT_TRUE(
      ScreenShows("QUIDQUOTIENT needs a terminal of at least 80 x 25; this one\nis 60 x 20."))
      << Screen();
  EXPECT_TRUE(ScreenLoses("Amortization")) << Screen();

  // Keys typed meanwhile are dropped: nothing happens unseen.
  Tmux("send-keys F1");
  std::this_thread::sleep_for(200ms);

  Tmux("resize-window -x 80 -y 25");
  EXPECT_TRUE(ScreenShows("Amortization    Depriciation")) << Screen();
  EXPECT_TRUE(ScreenLoses("needs a terminal")) << Screen();
  EXPECT_EQ(Screen().find("Find Monthly Payment Amount"), std::string::npos) << Screen();
  Tmux("send-keys M-q");
  EndedWith(0, "Amortization");
}

// A broken control sequence (ESC [ and 40 spaces, no final byte) does not
// swallow the keys typed after it.
TEST_F(AtTheMenuBar, KeysAfterALongBrokenSequenceAreKept) {
  Tmux("send-keys F1 BSpace BSpace BSpace BSpace");
  ASSERT_TRUE(ScreenShows("What is the principle:")) << Screen();
  std::string broken = "send-keys -H 1b 5b";
  for (int i = 0; i < 40; ++i) broken += " 20";
  Tmux(broken);
  std::this_thread::sleep_for(300ms);
  Tmux("send-keys 99");
  EXPECT_TRUE(ScreenShows("What is the principle:  $99")) << Screen();
}

TEST_F(AtTheMenuBar, EveryCalculatorOpensByItsKey) {
  struct Case {
    const char* keys;
    const char* title;
  };
  const Case cases[] = {
      {"F1", "Find Monthly Payment Amount"},
      {"C-F1", "Find Amount of Principle"},
      {"F2", "Find Amount of Pay Off at This Time"},
      {"M-F1", "Find Term (Length) of Loan"},
      {"F7", "Find Number of Years to a Particular Amount"},
      {"C-F7", "Find Present Value for a Future Amount"},
      {"M-F7", "Find Future Value on Present Deposit"},
      {"F8", "Find Maturity Value for Continuous Deposits"},
      {"C-F8", "Find Continuous Deposit Amount to Future Value"},
      {"F9", "Find How Much to Withdraw Over Time"},
      {"C-F9", "Find Principle Needed For Specific Withdrawls"},
      {"M-F9", "Find How Long Money Will Last"},
      {"M-a Down Enter", "Find Term (Length) of Loan"},
      {"M-g Down Down Down Enter", "Find Maturity Value for Continuous Deposits"},
  };
  for (const Case& c : cases) {
    Tmux(std::string("send-keys ") + c.keys);
    EXPECT_TRUE(ScreenShows(c.title)) << c.keys << "\n" << Screen();
    Tmux("send-keys Escape");  // ESC at the first prompt: back to the bar
    ASSERT_TRUE(ScreenShows("Amortization    Depriciation")) << c.keys << "\n" << Screen();
  }
}

TEST_F(AtTheMenuBar, ALoanPaymentTypedWithCommasAndTheRateConverter) {
  Tmux("send-keys F1 BSpace BSpace BSpace BSpace 8,000");
  EXPECT_TRUE(ScreenShows("What is the principle:  $8,000")) << Screen();
  Tmux("send-keys Enter BSpace BSpace BSpace BSpace 10 Enter BSpace 60 Enter");
  EXPECT_TRUE(ScreenShows(
      "$      8,000.00       $      2,198.58    10.00%          60   $        169.98 A"))
      << Screen();
  Tmux("send-keys n M-i");
  EXPECT_TRUE(ScreenShows("CONVERT BETWEEN SIMPLE AND COMPOUND ANNUAL INTEREST RATES")) << Screen();
  Tmux("send-keys BSpace BSpace BSpace BSpace 7 Enter BSpace BSpace BSpace BSpace 4 Enter c");
  EXPECT_TRUE(ScreenShows("Compound Rate is:  7.19%")) << Screen();
  Tmux("send-keys x M-q");
  ASSERT_TRUE(Exists("rc")) << Screen();
  EXPECT_EQ(File("rc"), "0\n");
}

// ---------------------------------------------------------------------------
// Handing the terminal to a child program and taking it back. The host is
// terminal_handoff_host, run in tmux as the parent (it presents a screen,
// runs the child command between SuspendForChild and ResumeAfterChild) or as
// a child that opens a Terminal of its own.

class TerminalHandoff : public TerminalRun {
 protected:
  // The parent in tmux; the child command runs with the run's directory in $D
  // and the host in $T.
  void StartParent(const std::string& child) {
    Start("export D=" + Quote(dir_.string()) + " T=" + Quote(TERMINAL_HANDOFF_HOST) + "\n" +
          RecordedRun("\"$T\" parent \"$D\" " + Quote(child)));
  }
  std::string AlternateScreen() { return Tmux("display -p '#{alternate_on}'"); }

  // The parent shows its screen, then the child runs and shows `childText`.
  void RunChildShowing(const std::string& childText) {
    ASSERT_TRUE(ScreenShows("PARENT SCREEN")) << Screen();
    Tmux("send-keys g");
    ASSERT_TRUE(ScreenShows(childText)) << Screen();
  }

  // After the child: the parent takes the terminal back and draws its screen
  // whole over the child's `childText`; it quits with the modes found.
  void ResumeAndQuit(const std::string& childText) {
    std::ofstream(dir_ / "go") << "1";
    EXPECT_TRUE(ScreenShows("PARENT SCREEN")) << Screen();
    EXPECT_TRUE(ScreenLoses(childText)) << Screen();
    Tmux("send-keys q");
    EndedWith(0, "PARENT SCREEN");
  }
};

// A shell gets the terminal's own modes on the screen as last presented; after
// it, the parent's screen comes back whole.
TEST_F(TerminalHandoff, AShellGetsCookedModesAndTheParentRedrawsAfterIt) {
  StartParent(
      R"(stty -g > "$D/child-modes"; echo "SHELL OUTPUT $QUIDQT_SHARED_SCREEN"; read line; echo "$line" > "$D/typed")");
  RunChildShowing("SHELL OUTPUT 1");
  ASSERT_TRUE(Written("child-modes"));
  EXPECT_EQ(File("child-modes"), File("before")) << "the child has the terminal's own modes";
  Tmux("send-keys exit Enter");
  ASSERT_TRUE(Exists("child-ended")) << Screen();
  EXPECT_EQ(File("typed"), "exit\n");
  EXPECT_NE(Screen().find("exit"), std::string::npos) << "typed keys echo for the child\n"
                                                      << Screen();
  EXPECT_EQ(AlternateScreen(), "1\n");
  ResumeAndQuit("SHELL OUTPUT");
}

// A child that opens a Terminal of its own under the parent draws on the same
// screen (no switch of screens) and leaves its drawing in place at exit.
TEST_F(TerminalHandoff, AChildTerminalDrawsOverItsParentAndLeavesTheScreen) {
  StartParent(R"("$T" child
stty -g > "$D/child-after")");
  RunChildShowing("CHILD BOX");
  EXPECT_EQ(AlternateScreen(), "1\n");
  Tmux("send-keys c");
  ASSERT_TRUE(Exists("child-ended")) << Screen();
  ASSERT_TRUE(Written("child-after"));
  EXPECT_EQ(File("child-after"), File("before")) << "the child gave back the modes it found";
  EXPECT_NE(Screen().find("CHILD BOX"), std::string::npos) << "the child's screen stays\n"
                                                           << Screen();
  EXPECT_EQ(AlternateScreen(), "1\n");
  ResumeAndQuit("CHILD BOX");
}

}  // namespace
