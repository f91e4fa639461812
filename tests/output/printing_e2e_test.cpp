// The real quidqt in a tmux pane printing to a file named by QUIDQT_LPT1:
// Alt-P selects the printer, a result reaches the file as its report, and a
// printer that goes away is reported with retry and give-up.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../pc/tmux_session.h"

namespace {

namespace fs = std::filesystem;
using tmux_session::Eventually;

// quidqt in its pane, its LPT1 the file spool/printed.txt of the run's
// directory (or what the test names), past the disclaimer.
class PrintingRun : public tmux_session::Session {
 protected:
  void StartQuidqt(const std::string& lpt1 = "\"$1/spool/printed.txt\"") {
    fs::create_directories(Spool());
    Start("QUIDQT_LPT1=" + lpt1 +
              " sh -c 'echo $$ > \"$1/pid\"; exec \"$2\"' sh \"$1\" \"$2\"\n"
              "echo $? > \"$1/rc\"",
          tmux_session::Quote(QUIDQT_BINARY));
    ASSERT_NO_FATAL_FAILURE(PassTheDisclaimer());
  }

  // Alt-P then P: the printer chosen, back at the main menu.
  void ChoosePrinter() {
    Tmux("send-keys M-p");
    ASSERT_TRUE(ScreenShows("Current output sent to SCREEN.")) << Screen();
    Tmux("send-keys p");
    ASSERT_TRUE(ScreenShows("Printer Ready.")) << Screen();
    Tmux("send-keys Space");
    ASSERT_TRUE(ScreenShows("Press any key...Change to Printer.")) << Screen();
    ASSERT_TRUE(ScreenShows("Amortization    Depriciation")) << Screen();  // after the pause
  }

  // Quidqt's children that have ended and are not reaped.
  int Zombies() {
    const pid_t parent = std::stoi(File("pid"));
    const std::vector<tmux_session::Process> processes = tmux_session::Processes();
    return static_cast<int>(std::count_if(processes.begin(), processes.end(), [&](const auto& p) {
      return p.parent == parent && p.state == 'Z';
    }));
  }

  fs::path Spool() const { return dir_ / "spool"; }
  std::string Printed() { return File("spool/printed.txt"); }
  int Rows(const std::string& text) {
    const std::string screen = Screen();
    int rows = 0;
    for (auto at = screen.find(text); at != std::string::npos; at = screen.find(text, at + 1)) {
      ++rows;
    }
    return rows;
  }
  // F1's three values, each typed over the offered 0.00.
  void Loan(const std::string& principal) {
    Tmux("send-keys F1");
    ASSERT_TRUE(ScreenShows("What is the principle:")) << Screen();
    Tmux("send-keys BSpace BSpace BSpace BSpace " + principal +
         " Enter BSpace BSpace BSpace BSpace 10 Enter BSpace 60 Enter");
  }
};

const std::string kLoanRow =
    "$      8,000.00       $      2,198.58    10.00%          60   $        169.98 A";
const std::string kLoanReport =
    "\r\n\r\n\r\n\r\n"
    "                       FIND LOAN PAYMENT (MONTHLY) AMOUNT\r\n"
    "                                                     # of\r\n"
    "Beginning Principle    Interest Paid      Rate     Payments       at:      Code\r\n"
    "-------------------   ---------------    ------    --------   -----------------\r\n"
    "\r\n" +
    kLoanRow + "\r\n";

TEST_F(PrintingRun, AltPSelectsTheFileAndALoanIsPrintedAsItsReport) {
  StartQuidqt();
  ChoosePrinter();
  Loan("8000");
  ASSERT_TRUE(ScreenShows(kLoanRow)) << Screen();
  EXPECT_EQ(Printed(), kLoanReport);

  // The directory goes away: the next row waits with the reason; a key once
  // it is back prints the row.
  Tmux("send-keys y p BSpace BSpace BSpace BSpace BSpace BSpace BSpace 9000");
  ASSERT_TRUE(ScreenShows("What is the principle:  $9000")) << Screen();
  fs::remove_all(Spool());
  Tmux("send-keys Enter");
  ASSERT_TRUE(ScreenShows("Printer I/O error.")) << Screen();
  EXPECT_TRUE(ScreenShows("Possibly not on-line."));
  EXPECT_TRUE(ScreenShows("or ESC to EXIT:"));
  fs::create_directories(Spool());
  Tmux("send-keys Up");  // an extended key retries too
  ASSERT_TRUE(ScreenShows("$      9,000.00")) << Screen();
  EXPECT_TRUE(Eventually([&] { return Printed().starts_with("$      9,000.00"); })) << Printed();

  // Gone again, and ESC gives up: the screen only from then on.
  fs::remove_all(Spool());
  Tmux("send-keys y r");
  ASSERT_TRUE(ScreenShows("Printer I/O error.")) << Screen();
  Tmux("send-keys Escape");
  ASSERT_TRUE(ScreenShows("Change Parameters (Y/N):")) << Screen();
  EXPECT_EQ(Screen().find("ESC to EXIT"), std::string::npos) << Screen();
  fs::create_directories(Spool());
  Tmux("send-keys y r");
  ASSERT_TRUE(Eventually([&] { return Rows("$      9,000.00") == 3; })) << Screen();
  EXPECT_FALSE(fs::exists(Spool() / "printed.txt"));
  Tmux("send-keys n M-q");
  EXPECT_TRUE(Eventually([&] { return File("rc") == "0\n"; }));
}

// A printer command gets the report when the calculator is left, and is
// reaped as soon as it has ended, while QUIDQT waits at its menu.
TEST_F(PrintingRun, APrinterCommandIsReapedOnceItHasEnded) {
  const std::string spoolDir = Spool().string();
  StartQuidqt(tmux_session::Quote("|cat > '" + spoolDir + "/printed.txt'; echo done > '" +
                                  spoolDir + "/ended'"));
  ChoosePrinter();
  Loan("8000");
  ASSERT_TRUE(ScreenShows(kLoanRow)) << Screen();
  Tmux("send-keys n");
  ASSERT_TRUE(ScreenShows("Amortization    Depriciation")) << Screen();
  ASSERT_TRUE(Exists("spool/ended")) << Screen();
  EXPECT_EQ(Printed(), kLoanReport);
  EXPECT_TRUE(Eventually([&] { return Zombies() == 0; })) << "a zombie until the next print";
  Tmux("send-keys M-q");
  EXPECT_TRUE(Eventually([&] { return File("rc") == "0\n"; }));
}

}  // namespace
