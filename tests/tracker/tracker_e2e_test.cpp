// The real quidqt in tmux: a ledger created with Alt-F3, filled with
// Ctrl-F3, left, opened again, printed and edited; the file on disk, byte for
// byte, and the printout. Years typed with four digits and two; a ledger
// longer than the table, shown and printed and left as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../pc/tmux_session.h"
#include "engine/tracker/real6.h"
#include "engine/tracker/tracker_date.h"
#include "ledger_bytes.h"

namespace {

namespace fs = std::filesystem;
using tmux_session::Quote;
using tmux_session::RecordedRun;

using tracker_test::Bytes;

const std::string kFileMark("  QUIDQUOTIENT Data File  \x1A");

// The file's fields, little-endian.
struct FileBytes {
  Bytes bytes;
  FileBytes& Text(const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  FileBytes& Word(std::uint16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    return *this;
  }
  // The DOS date in the high half, the time half 0.
  FileBytes& Date(int month, int day, int year) {
    return Word(0).Word(static_cast<std::uint16_t>((year - 1980) * 512 + month * 32 + day));
  }
  FileBytes& Real(double value) {
    const tracker::Real6 real = tracker::EncodeReal6(value);
    bytes.insert(bytes.end(), real.begin(), real.end());
    return *this;
  }
  // The header of the loan of 100 at 12 % over 10 payments of 10.60, method
  // A, with the file's line count and the date opened.
  FileBytes& LoanOf100(std::uint16_t lineCount, int month, int day, int year) {
    return Text(kFileMark)
        .Word(lineCount)
        .Word(0)  // method A
        .Date(month, day, year)
        .Real(100)
        .Real(10.60)
        .Real(12)
        .Word(10);  // paymentCount
  }
  // number, date, amount, balanceBefore, scheduledBalance, balanceAfter
  FileBytes& Line(std::uint16_t number, int month, double amount, double before, double scheduled,
                  double after) {
    return Word(number).Date(month, 1, 1991).Real(amount).Real(before).Real(scheduled).Real(after);
  }
};

class LedgerInTmux : public tmux_session::Session {
 protected:
  // beforeQuidqt: shell commands for QUIDQT's own run alone (ulimit -f 0).
  void StartQuidqt(const std::string& beforeQuidqt = "") {
    Start(RecordedRun("cd \"$1\" || exit 9\n(" + beforeQuidqt +
                      "QUIDQT_LPT1=\"$1/printed.txt\" exec \"$2\")"),
          Quote(QUIDQT_BINARY));
    ASSERT_NO_FATAL_FAILURE(PassTheDisclaimer());
  }
  // Clears a value the prompt offers, then types the new one and Enter.
  void Value(const std::string& text) {
    Keys("BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace");
    Type(text);
    Keys("Enter");
  }
  Bytes Read(const std::string& name) { return tracker_test::ReadBytes(dir_ / name); }
  void Write(const std::string& name, const Bytes& bytes) {
    tracker_test::WriteBytes(dir_ / name, bytes);
  }
  // From the F3 menu, Ctrl-F3 on LOAN.DAT.
  void OpenLedger() { PickFile("C-F3", "LOAN.DAT"); }
  // From the F3 menu, Alt-F3's LOAN.DAT opened on the date: 100 at 12 % over
  // 10 payments of 10.60, method A.
  void CreateLedger(const std::string& opened) {
    ASSERT_NO_FATAL_FAILURE(PickFile("M-F3", "LOAN.DAT"));
    ASSERT_TRUE(ScreenShows("Please enter date:")) << Screen();
    Type(opened);
    Keys("Enter");
    ASSERT_TRUE(ScreenShows("What is the principle:  $0.00")) << Screen();
    Value("100");
    Value("10.60");
    Value("12");
    Value("10");
    ASSERT_TRUE(ScreenShows("Please choose file calculation mode (Add-On/Equal):")) << Screen();
    Keys("a");
    ASSERT_TRUE(SizeBecomes("LOAN.DAT", 85)) << Screen();
  }
  // From the F3 menu, LOAN.DAT's first payment typed: 10.60 on 2-1-91.
  void PayOnce() {
    ASSERT_NO_FATAL_FAILURE(OpenLedger());
    ASSERT_TRUE(ScreenShows("Add More Data (Y/N):")) << Screen();
    Keys("y");
    Type("2-1-91");
    Keys("Enter");
    Value("10.60");
    ASSERT_TRUE(ScreenShows("$        101.00      $         90.40")) << Screen();
  }
  // Back to the main menu and out.
  void Quit() {
    Keys("Escape");
    ASSERT_TRUE(ScreenShows("Amortization    Depriciation")) << Screen();
    QuitAndExpectTheTerminalBack();
  }
  bool SizeBecomes(const std::string& name, std::uintmax_t size) {
    return tmux_session::Eventually([&] {
      std::error_code error;
      return fs::file_size(dir_ / name, error) == size;
    });
  }
};

const char* const kMenuKeys = "Alt-F3: Open New File   Ctrl-F3: Work on Existing File";
const char* const kSecondLine =
    "     2          3-1-91     $     10.60     $         91.30      $         80.70";

const std::string kPrinted =
    "\r\n\r\n\r\n\r\n\r\n\r\n"
    "                              TRACK LOAN REPAYMENT\r\n"
    "Principle:      $        100.00      Date Opened:    1-1-91      10 Payments\r\n"
    "Scheduled Payment:  $     10.60      Rate:  12.00%               Code:  A\r\n"
    "\r\n"
    " Payment                     Payment         Balance Due          Balance Due\r\n"
    " Number         Date         Amount          Before Pmn't         After Pmn't\r\n"
    "--------      --------     -----------     ---------------      ---------------\r\n"
    "     0          1-1-91     $   -100.00     $          0.00      $        100.00\r\n"
    "     1          2-1-91     $     10.60     $        101.00      $         90.40\r\n" +
    std::string(kSecondLine) + "\r\n";

TEST_F(LedgerInTmux, CreatesFillsReopensPrintsAndEditsALedger) {
  ASSERT_NO_FATAL_FAILURE(StartQuidqt());
  Keys("F3");
  ASSERT_TRUE(ScreenShows("AMORTIZATION MODE : Track Payments on a Specific Loan")) << Screen();

  ASSERT_NO_FATAL_FAILURE(CreateLedger("1-1-91"));
  EXPECT_TRUE(ScreenShows(kMenuKeys)) << Screen();

  // Two payments.
  ASSERT_NO_FATAL_FAILURE(OpenLedger());
  ASSERT_TRUE(ScreenShows("Add More Data (Y/N):")) << Screen();
  Keys("y");
  Type("2-1-91");
  Keys("Enter");
  ASSERT_TRUE(ScreenShows("Monthly Payment:  $ -100.00")) << Screen();
  Value("10.60");
  ASSERT_TRUE(ScreenShows("$        101.00      $         90.40")) << Screen();
  Keys("y");
  Type("3-1-91");
  Keys("Enter Enter");
  ASSERT_TRUE(ScreenShows(kSecondLine)) << Screen();
  Keys("n");
  ASSERT_TRUE(SizeBecomes("LOAN.DAT", 145)) << Screen();
  ASSERT_TRUE(ScreenShows(kMenuKeys)) << Screen();

  // Opened again, it shows what was entered and prints it; the last line
  // deleted, leaving saves it with the previous file as its backup.
  ASSERT_NO_FATAL_FAILURE(OpenLedger());
  ASSERT_TRUE(ScreenShows(kSecondLine)) << Screen();
  EXPECT_TRUE(ScreenShows("Code:  A")) << Screen();
  Keys("M-p");
  ASSERT_TRUE(ScreenShows("Printer Ready.")) << Screen();
  Keys("Space");
  ASSERT_TRUE(tmux_session::Eventually([&] { return File("printed.txt") == kPrinted; }))
      << File("printed.txt");
  ASSERT_TRUE(ScreenShows(kSecondLine)) << Screen();
  Keys("DC");
  ASSERT_TRUE(ScreenShows("Delete line:")) << Screen();
  Type("2");
  Keys("Enter");
  ASSERT_TRUE(ScreenLoses(kSecondLine)) << Screen();
  Keys("Escape");
  ASSERT_TRUE(SizeBecomes("LOAN.BAK", 145)) << Screen();
  ASSERT_TRUE(SizeBecomes("LOAN.DAT", 115)) << Screen();
  ASSERT_TRUE(ScreenShows(kMenuKeys)) << Screen();
  ASSERT_NO_FATAL_FAILURE(Quit());

  FileBytes expected;
  expected.LoanOf100(3, 1, 1, 1991)
      .Line(0, 1, -100, 0, 100, 100)
      .Line(1, 2, 10.60, 101, 100, 90.40)
      .Line(2, 3, 10.60, 91.304, 100, 80.704);
  ASSERT_EQ(expected.bytes.size(), 145u);
  EXPECT_EQ(Read("LOAN.BAK"), expected.bytes);
  Bytes edited(expected.bytes.begin(), expected.bytes.begin() + 115);
  edited[27] = 2;  // lineCount
  EXPECT_EQ(Read("LOAN.DAT"), edited);
}

TEST_F(LedgerInTmux, YearsTypedWithFourDigitsOrTwoAreStoredAsMeant) {
  ASSERT_NO_FATAL_FAILURE(StartQuidqt());
  Keys("F3");
  ASSERT_TRUE(ScreenShows(kMenuKeys)) << Screen();
  ASSERT_NO_FATAL_FAILURE(CreateLedger("6-14-2024"));
  ASSERT_TRUE(ScreenShows(kMenuKeys)) << Screen();

  // A date the file cannot hold is refused; two digits 00-79 are this century.
  ASSERT_NO_FATAL_FAILURE(OpenLedger());
  ASSERT_TRUE(ScreenShows("Date Opened:  6-14-124")) << Screen();
  Keys("y");
  Type("4-15-1900");
  Keys("Enter");
  ASSERT_TRUE(ScreenShows(std::string(tracker::kDateRule))) << Screen();
  Type("7-14-24");
  Keys("Enter");
  ASSERT_TRUE(ScreenShows("Monthly Payment:  $ -100.00")) << Screen();
  Value("10.60");
  ASSERT_TRUE(ScreenShows(
      "     1         7-14-24     $     10.60     $        101.00      $         90.40"))
      << Screen();
  Keys("n");
  ASSERT_TRUE(SizeBecomes("LOAN.DAT", 115)) << Screen();
  ASSERT_TRUE(ScreenShows(kMenuKeys)) << Screen();
  ASSERT_NO_FATAL_FAILURE(Quit());

  FileBytes expected;
  expected.LoanOf100(2, 6, 14, 2024);
  expected.Word(0).Date(6, 14, 2024).Real(-100).Real(0).Real(100).Real(100);
  expected.Word(1).Date(7, 14, 2024).Real(10.60).Real(101).Real(100).Real(90.40);
  EXPECT_EQ(Read("LOAN.DAT"), expected.bytes);
}

TEST_F(LedgerInTmux, ALedgerLongerThanTheTableIsShownAndPrintedAndLeftAsItWas) {
  constexpr int kLines = 500;
  FileBytes file;
  file.Text(kFileMark).Word(kLines).Word(0).Date(1, 1, 1991).Real(5000).Real(10).Real(12).Word(480);
  for (int k = 0; k < kLines; ++k) {
    const double before = 5000 - 10.0 * k;
    file.Word(static_cast<std::uint16_t>(k))
        .Date(k % 12 + 1, 1, 1991 + k / 12)
        .Real(k == 0 ? -5000 : 10)
        .Real(k == 0 ? 0 : before + 10)
        .Real(5000)
        .Real(before);
  }
  ASSERT_EQ(file.bytes.size(), 55u + 30u * kLines);
  Write("LOAN.DAT", file.bytes);

  ASSERT_NO_FATAL_FAILURE(StartQuidqt());
  Keys("F3");
  ASSERT_TRUE(ScreenShows(kMenuKeys)) << Screen();
  ASSERT_NO_FATAL_FAILURE(OpenLedger());
  ASSERT_TRUE(ScreenShows("NOTE:  The file has 500 lines, more than the")) << Screen();
  Keys("Space");
  ASSERT_TRUE(ScreenShows(
      "   499         8-1-132     $     10.00     $         20.00      $         10.00"))
      << Screen();
  Keys("y");
  ASSERT_TRUE(ScreenShows("Read only:  the file has 500 lines, more than the 481 a ledger takes."))
      << Screen();
  Keys("M-p");
  ASSERT_TRUE(ScreenShows("Printer Ready.")) << Screen();
  Keys("Space");
  ASSERT_TRUE(tmux_session::Eventually([&] {
    return File("printed.txt").find("   499         8-1-132     $     10.00") != std::string::npos;
  })) << File("printed.txt").size();
  ASSERT_TRUE(ScreenShows("Add More Data (Y/N):")) << Screen();
  Keys("n");
  ASSERT_TRUE(ScreenShows(kMenuKeys)) << Screen();
  ASSERT_NO_FATAL_FAILURE(Quit());

  EXPECT_EQ(Read("LOAN.DAT"), file.bytes);
  EXPECT_FALSE(fs::exists(dir_ / "LOAN.BAK"));
}

// A new ledger of 100 at 12 % over 10 payments of 10.60, opened 1-1-91.
Bytes NewLedger() {
  FileBytes file;
  file.LoanOf100(1, 1, 1, 1991).Line(0, 1, -100, 0, 100, 100);
  return file.bytes;
}

// Past the file-size limit (ulimit -f) a save fails as on a full disk: the
// message, the question to try again, the file as it was, nothing beside it.
TEST_F(LedgerInTmux, ASaveUnderTheFileSizeLimitFailsAsOnAFullDisk) {
  Write("LOAN.DAT", NewLedger());
  ASSERT_NO_FATAL_FAILURE(StartQuidqt("ulimit -f 0; "));
  Keys("F3");
  ASSERT_TRUE(ScreenShows(kMenuKeys)) << Screen();
  ASSERT_NO_FATAL_FAILURE(PayOnce());
  Keys("n");
  ASSERT_TRUE(ScreenShows("ERROR:  Not saved, disk full.")) << Screen();
  Keys("Space");
  ASSERT_TRUE(ScreenShows("Try to save it again?  (Y/N):")) << Screen();
  Keys("y");
  ASSERT_TRUE(ScreenShows("ERROR:  Not saved, disk full.")) << Screen();
  Keys("Space");
  Keys("n");
  ASSERT_TRUE(ScreenShows(kMenuKeys)) << Screen();
  ASSERT_NO_FATAL_FAILURE(Quit());
  EXPECT_EQ(Read("LOAN.DAT"), NewLedger());
  for (const auto& entry : fs::directory_iterator(dir_)) {
    EXPECT_FALSE(entry.path().filename().string().starts_with(".LOAN")) << entry.path();
  }
  EXPECT_FALSE(fs::exists(dir_ / "LOAN.BAK"));
}

// Two QUIDQTs on one ledger: the second to save is told that the first has
// saved it since it was read, and keeps the first's payment unless told to
// replace it.
TEST_F(LedgerInTmux, TwoQuidqtsOnOneLedgerLoseNoPaymentUntold) {
  Write("LOAN.DAT", NewLedger());
  ASSERT_NO_FATAL_FAILURE(StartQuidqt());
  Tmux("new-window -d -n second " +
       Quote("cd " + Quote(dir_.string()) + " && exec " + Quote(QUIDQT_BINARY)));
  const auto secondShows = [&](const std::string& text) {
    return tmux_session::Eventually(
        [&] { return Tmux("capture-pane -p -t second").find(text) != std::string::npos; });
  };
  const auto secondKeys = [&](const std::string& keys) { Tmux("send-keys -t second " + keys); };
  ASSERT_TRUE(secondShows("DISCLAIMER"));
  secondKeys("x F3 C-F3");
  ASSERT_TRUE(secondShows("Current Path:"));
  secondKeys("-l LOAN.DAT");
  secondKeys("Enter");
  ASSERT_TRUE(secondShows("Add More Data (Y/N):"));

  Keys("F3");
  ASSERT_TRUE(ScreenShows(kMenuKeys)) << Screen();
  ASSERT_NO_FATAL_FAILURE(PayOnce());
  Keys("n");
  ASSERT_TRUE(SizeBecomes("LOAN.DAT", 115)) << Screen();
  const Bytes firsts = Read("LOAN.DAT");

  secondKeys("y");
  secondKeys("-l 3-1-91");
  secondKeys("Enter BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace");
  secondKeys("-l 20");
  secondKeys("Enter n");
  ASSERT_TRUE(secondShows("WARNING:  The file on disk has changed since"))
      << Tmux("capture-pane -p -t second");
  secondKeys("n");
  ASSERT_TRUE(secondShows("NOTE:  Not saved; the file on disk is kept,"));
  secondKeys("Space");
  ASSERT_TRUE(secondShows(kMenuKeys));
  EXPECT_EQ(Read("LOAN.DAT"), firsts);
  EXPECT_EQ(Read("LOAN.BAK"), NewLedger());
  ASSERT_NO_FATAL_FAILURE(Quit());
}

}  // namespace
