/*
 * Drives the tracker's menu from the keyboard and checks both the screen and the ledger files it
 * leaves. Alt-F3 leads through the file picker and the loan questions to a save, while Ctrl-F3
 * opens a ledger, takes payments and saves once no more are wanted. The tests cut these paths
 * short with Esc, make the save fail or change the file while it is open, and expect the menu's
 * key line to come back. A save that succeeds turns the file it replaces into the .BAK. The last
 * test reaches the same menu through the main program.
 */
#include "tracker/tracker_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/tracker/tracker_date.h"
#include "shell/quidqt.h"
#include "tracker_run.h"

namespace {

namespace fs = std::filesystem;
using tracker_test::Bytes;
using tracker_test::TrackerMenuRun;
using tracker_test::Typed;

// Fills the 80 columns exactly, so comparing it with a whole row also shows that nothing else is
// left there. Its return is the sign that the menu waits for a choice again.
const std::string kMenuKeys =
    "  Alt-F3: Open New File   Ctrl-F3: Work on Existing File   F10: Help   ESC: Quit";

TEST(TrackerMenu, DrawsItsHeadingAndKeysAndLeavesWithEsc) {
  TrackerMenuRun run;
  run.Start();
  const settings::ColorScheme& colors = run.colors;
  EXPECT_EQ(run.machine.Row(1), std::string(13, ' ') +
                                    "AMORTIZATION MODE : Track Payments on a Specific Loan" +
                                    std::string(14, ' '));
  // Columns count from 1, so after 13 spaces the title starts in column 14. An attribute is the
  // background times 16 plus the text colour.
  EXPECT_EQ(run.machine.Attr(14, 1), colors.WorkBack * 16 + colors.TitleText);
  EXPECT_EQ(run.machine.Attr(1, 12), colors.WorkBack * 16);
  EXPECT_EQ(run.machine.Row(23), kMenuKeys);
  EXPECT_EQ(run.machine.Text(1, 25, 20), "  Choose Options:   ");
  EXPECT_EQ(run.machine.Attr(3, 23), colors.FooterBack * 16 + colors.FooterText);
  EXPECT_EQ(run.machine.Attr(1, 24), colors.FooterBack * 17);
  run.machine.Keys("x{F1}{Enter}");  // ignored, extended keys whole
  EXPECT_FALSE(run.machine.Finished());
  run.machine.Keys("{Esc}");
  EXPECT_TRUE(run.machine.Finished());
}

TEST(TrackerMenu, HelpThenTheScreenClearedAndTheKeysAgain) {
  TrackerMenuRun run;
  run.Start();
  run.machine.Keys("{F10}");
  EXPECT_EQ(run.machine.FindRow("CONTENTS OF HELP:"), 2) << run.machine.Screen();
  run.machine.Keys("{Esc}");
  EXPECT_EQ(run.machine.Row(1), std::string(80, ' '));  // the heading is not drawn again
  EXPECT_EQ(run.machine.Attr(40, 1), run.colors.WorkBack * 17);
  EXPECT_EQ(run.machine.Row(23), kMenuKeys);
  EXPECT_FALSE(run.machine.Finished());
}

// The keys of the new-file dialogue for a loan of 100 at 12 % over 10
// payments of 10.60, opened 1-1-91.
const std::string kNewLoanKeys = "1-1-91{Enter}" + Typed("100{Enter}") + Typed("10.60{Enter}") +
                                 Typed("12{Enter}") + Typed("10{Enter}");

TEST(TrackerMenu, NewFileAsksTheTermsAndSavesTheOpeningLine) {
  TrackerMenuRun run;
  run.Start();
  run.machine.Keys("{Alt-F3}NEW.DAT{Enter}" + kNewLoanKeys);
  const settings::ColorScheme& colors = run.colors;
  EXPECT_EQ(run.Text(1, "Please enter date:  1-1-91"), "Please enter date:  1-1-91");
  EXPECT_EQ(run.Text(2, "What is the principle:  $100"), "What is the principle:  $100");
  EXPECT_EQ(run.Text(3, "Monthly Payment:  $ 10.60"), "Monthly Payment:  $ 10.60");
  EXPECT_EQ(run.Text(4, "A.P.R.:  %12"), "A.P.R.:  %12");
  EXPECT_EQ(run.Text(5, "How many payments will be made:  #10"),
            "How many payments will be made:  #10");
  const std::string question = "Please choose file calculation mode (Add-On/Equal):  ";
  EXPECT_EQ(run.Text(6, question), question);
  // The text before the bracketed choices, bracket included, is 37 characters, so the A of Add-On
  // stands in column 38 and the E of Equal seven further on, in 45. Only these two letters take
  // the hot colour.
  EXPECT_EQ(run.machine.Attr(38, 6), colors.WorkBack * 16 + colors.MenuHotLetter);
  EXPECT_EQ(run.machine.Attr(39, 6), colors.WorkBack * 16 + colors.PromptText);
  EXPECT_EQ(run.machine.Attr(45, 6), colors.WorkBack * 16 + colors.MenuHotLetter);
  EXPECT_EQ(run.machine.Attr(46, 6), colors.WorkBack * 16 + colors.PromptText);
  run.machine.Keys("x{F1}");  // neither letter: nothing, and nothing echoed
  EXPECT_EQ(run.Text(6, question + " "), question + " ");
  EXPECT_EQ(run.Read("NEW.DAT"), Bytes{});  // created empty, before the terms
  // This is the last answer the dialogue waits for; the save follows at once, without an Enter.
  run.machine.Keys("e");

  tracker::LoanHeader loan;
  loan.dateOpened = "1-1-91";
  loan.principal = 100;
  loan.scheduledPayment = 10.60;
  loan.annualRate = 12;
  loan.paymentCount = 10;
  loan.method = tracker::kFileMethodE;
  // With no payments given, the file is the loan and its opening line: 55 + 30 = 85 bytes.
  EXPECT_EQ(run.Read("NEW.DAT"), tracker_test::FileOf(tracker_test::LedgerOf(loan, {})));
  EXPECT_EQ(run.Read("NEW.DAT").size(), 85u);
  EXPECT_EQ(run.Read("NEW.BAK"), Bytes{});  // the empty file of the create
  EXPECT_EQ(run.machine.Row(23), kMenuKeys);
  EXPECT_FALSE(run.machine.Finished());
}

TEST(TrackerMenu, TheOpeningDateTakesAFourDigitYearAndRefusesWhatTheFileCannotHold) {
  TrackerMenuRun run;
  run.Start();
  // Packed dates begin with 1980, so the last day of 1979 is just outside. The refusal puts the
  // rule on row 2 and asks again on row 3, which moves the next question down to row 4.
  run.machine.Keys("{Alt-F3}NEW.DAT{Enter}12-31-1979{Enter}");
  EXPECT_EQ(run.Text(2, tracker::kDateRule), tracker::kDateRule) << run.machine.Screen();
  EXPECT_EQ(run.Text(3, "Please enter date:   "), "Please enter date:   ");
  run.machine.Keys("6-14-2024{Enter}");
  EXPECT_EQ(run.Text(4, "What is the principle:  $"), "What is the principle:  $");
  run.machine.Keys(Typed("100{Enter}") + Typed("10.60{Enter}") + Typed("12{Enter}") +
                   Typed("10{Enter}") + "a");
  const tracker::ParsedLedger saved = tracker::ParseLedger(run.Read("NEW.DAT"));
  EXPECT_EQ(tracker::UnpackDate(saved.packedDateOpened), (tracker::DateParts{6, 14, 2024}));
  // The text form gives the year as years since 1900, 2024 - 1900 = 124, while the packed date
  // unpacks to the full year.
  EXPECT_EQ(saved.ledger.header.dateOpened, "6-14-124");
  EXPECT_EQ(saved.packedLineDates.at(0), saved.packedDateOpened);
}

// Esc at any step: a new name stays the empty file the create made; a file
// confirmed for overwriting is kept whole, and no backup is made of it.
TEST(TrackerMenu, EscAtAnyStepOfTheDialogueLeavesANewFileEmptyAndAnOldOneAsItWas) {
  // Each entry gets one question further before Esc: date, principal, payment, rate, number of
  // payments and calculation mode. The first leaves a date half typed.
  const std::string steps[] = {
      "1-1{Esc}",
      "1-1-91{Enter}{Esc}",
      "1-1-91{Enter}" + Typed("100{Enter}{Esc}"),
      "1-1-91{Enter}" + Typed("100{Enter}") + Typed("10{Enter}{Esc}"),
      "1-1-91{Enter}" + Typed("100{Enter}") + Typed("10{Enter}") + Typed("12{Enter}{Esc}"),
      kNewLoanKeys + "{Esc}",
  };
  const Bytes old = tracker_test::LedgerFile(3);
  for (const bool existing : {false, true}) {
    for (const std::string& keys : steps) {
      SCOPED_TRACE(std::string(existing ? "over an old file: " : "a new name: ") + keys);
      TrackerMenuRun run;
      if (existing) run.Write("NEW.DAT", old);
      run.Start();
      // An existing file brings up the overwrite question, which takes the extra y.
      run.machine.Keys(std::string("{Alt-F3}NEW.DAT{Enter}") + (existing ? "y" : "") + keys);
      EXPECT_EQ(run.machine.Row(23), kMenuKeys);
      EXPECT_EQ(run.Read("NEW.DAT"), existing ? old : Bytes{});
      // Just the one name: neither a backup nor a temporary file is left.
      EXPECT_EQ(run.Files(), std::vector<std::string>{"NEW.DAT"});
    }
  }
}

// Confirmed for overwriting, the old ledger becomes the backup only when the
// new one is saved whole.
TEST(TrackerMenu, AnOverwrittenLedgerBecomesTheBackupOfTheNewOne) {
  TrackerMenuRun run;
  const Bytes old = tracker_test::LedgerFile(3);
  run.Write("LOAN.DAT", old);
  run.Start();
  run.machine.Keys("{Alt-F3}LOAN.DAT{Enter}y" + kNewLoanKeys);
  EXPECT_EQ(run.Read("LOAN.DAT"), old);  // at the last question still
  run.machine.Keys("a");
  EXPECT_EQ(run.Read("LOAN.DAT").size(), 85u);
  EXPECT_EQ(run.Read("LOAN.BAK"), old);
  EXPECT_EQ(run.Files(), (std::vector<std::string>{"LOAN.BAK", "LOAN.DAT"}));
  EXPECT_EQ(run.machine.Row(23), kMenuKeys);
}

TEST(TrackerMenu, AFailedSaveKeepsTheEditsForAnotherTry) {
  for (const bool again : {true, false}) {
    TrackerMenuRun run;
    const Bytes old = tracker_test::LedgerFile();
    run.Write("LOAN.DAT", old);
    run.Start();
    // The y agrees to enter a payment, and the n sent further down ends the payments and starts
    // the save.
    run.machine.Keys("{Ctrl-F3}LOAN.DAT{Enter}y2-1-91{Enter}" + Typed("50{Enter}"));
    // Write permission goes only after the ledger is open and the payment typed, so it is the save
    // that fails and not an earlier step. Root is not held by permission bits, so this test needs
    // an ordinary user.
    fs::permissions(run.dir, fs::perms::owner_read | fs::perms::owner_exec);
    run.machine.Keys("n");
    EXPECT_EQ(run.machine.Text(19, 6, 33), "ERROR:  Not saved, access denied.")
        << run.machine.Screen();
    run.machine.Keys("{Enter}");
    EXPECT_EQ(run.machine.Text(19, 6, 24), "The ledger is not saved.");
    EXPECT_EQ(run.machine.Text(19, 7, 31), "Try to save it again?  (Y/N):  ");
    run.machine.Keys("x{F1}");  // only Y, N and Esc answer
    EXPECT_EQ(run.machine.Text(19, 6, 24), "The ledger is not saved.");
    // Restored before the question is answered, so that y can succeed with the payment still in
    // memory.
    fs::permissions(run.dir, fs::perms::owner_all);
    run.machine.Keys(again ? "y" : "n");
    EXPECT_EQ(run.machine.Attr(19, 6), run.colors.WorkBack * 17);
    EXPECT_EQ(run.machine.Row(23), kMenuKeys);
    if (again) {
      // The failed try has not touched the backup: it is the 85-byte file from before the edit,
      // and the new file is one 30-byte line longer, 115.
      EXPECT_EQ(run.Read("LOAN.BAK"), old);
      EXPECT_EQ(run.Read("LOAN.DAT").size(), 115u);
    } else {
      EXPECT_EQ(run.Read("LOAN.DAT"), old);
      EXPECT_EQ(run.Files(), std::vector<std::string>{"LOAN.DAT"});
    }
  }
}

// Another QUIDQT saved the ledger while this one had it open: the save asks
// before it replaces that file (which becomes the backup), and says so when
// the ledger is not saved.
TEST(TrackerMenu, ALedgerWrittenByAnotherSinceItWasReadIsReplacedOnlyWhenTheUserSaysSo) {
  for (const bool replace : {true, false}) {
    SCOPED_TRACE(replace ? "replaced" : "kept");
    TrackerMenuRun run;
    run.Write("LOAN.DAT", tracker_test::LedgerFile());
    run.Start();
    run.machine.Keys("{Ctrl-F3}LOAN.DAT{Enter}y2-1-91{Enter}" + Typed("50{Enter}"));
    // Three lines make 145 bytes, unlike the 85 that were read and the 115 this menu would write,
    // so the checks below can tell whose file is where.
    const Bytes theirs = tracker_test::LedgerFile(3);
    run.Write("LOAN.DAT.new", theirs);  // saved as QUIDQT saves: a new file put in place
    fs::rename(run.dir + "/LOAN.DAT.new", run.dir + "/LOAN.DAT");
    run.machine.Keys("n");
    EXPECT_EQ(run.machine.Text(19, 6, 44), "WARNING:  The file on disk has changed since")
        << run.machine.Screen();
    EXPECT_EQ(run.machine.Text(19, 7, 43), "it was read; replaced, it becomes the .BAK.");
    EXPECT_EQ(run.machine.Text(19, 8, 38), "Replace it with this ledger?  (Y/N):  ");
    run.machine.Keys("x{F1}");  // only Y, N and Esc answer
    EXPECT_EQ(run.machine.Text(19, 8, 38), "Replace it with this ledger?  (Y/N):  ");
    if (replace) {
      run.machine.Keys("y");
      EXPECT_EQ(run.Read("LOAN.DAT").size(), 115u);
      // The backup is the file found on disk at the time of the save, not the one that was read.
      EXPECT_EQ(run.Read("LOAN.BAK"), theirs);
    } else {
      // Esc counts as N here, whereas the overwrite question of a create ignores it. The note that
      // follows waits for a key of its own.
      run.machine.Keys("{Esc}");
      EXPECT_EQ(run.machine.Text(19, 6, 43), "NOTE:  Not saved; the file on disk is kept,");
      EXPECT_EQ(run.machine.Text(19, 7, 34), "and what was changed here is lost.");
      run.machine.Keys("{Enter}");
      EXPECT_EQ(run.Read("LOAN.DAT"), theirs);
      EXPECT_EQ(run.Files(), std::vector<std::string>{"LOAN.DAT"});
    }
    EXPECT_EQ(run.machine.Attr(19, 6), run.colors.WorkBack * 17);
    EXPECT_EQ(run.machine.Row(23), kMenuKeys);
  }
}

// A ledger saved here and opened again is as this QUIDQT left it: no question.
TEST(TrackerMenu, ALedgerAsItWasReadOrSavedHereIsSavedWithoutAQuestion) {
  TrackerMenuRun run;
  run.Start();
  run.machine.Keys("{Alt-F3}LOAN.DAT{Enter}" + kNewLoanKeys + "a");
  // The same run has just written this file, so its own save must not be taken for a change by
  // someone else. The closing n has to lead straight back to the menu.
  run.machine.Keys("{Ctrl-F3}LOAN.DAT{Enter}y2-1-91{Enter}" + Typed("10.60{Enter}") + "n");
  EXPECT_EQ(run.machine.Row(23), kMenuKeys) << run.machine.Screen();
  EXPECT_EQ(run.Read("LOAN.DAT").size(), 115u);
  // The empty backup left by the first save has given way to the ledger as it was before the
  // payment.
  EXPECT_EQ(run.Read("LOAN.BAK").size(), 85u);
}

TEST(TrackerMenu, OpenAndCreateFailuresStayOnTheScreen) {
  TrackerMenuRun run;
  // Listed before the menu starts, so that the last check shows that neither the failed open nor
  // the cancelled create made a file.
  const std::vector<std::string> files = run.Files();
  run.Start();
  run.machine.Keys("{Ctrl-F3}MISSING.DAT{Enter}");
  EXPECT_EQ(run.machine.Text(21, 9, 23), "ERROR:  File not found.");
  EXPECT_EQ(run.machine.Row(23), kMenuKeys);
  run.machine.Keys("{Alt-F3}{Esc}");  // a cancelled create: no message, the menu again
  EXPECT_EQ(run.machine.Row(23), kMenuKeys);
  EXPECT_EQ(run.Files(), files);
}

TEST(TrackerMenu, TheMainLoopOpensItByF3AndFromTheAmortizationPanel) {
  for (const std::string keys : {"{F3}", "{Alt-A}k"}) {
    pc::Headless machine;
    // Runs the whole program instead of the menu alone, so both ways in, the F3 key and the k in
    // the panel, pass through the program's own key handling.
    machine.Start(shell::RunQuidqt);
    machine.Keys("x" + keys);
    EXPECT_EQ(machine.FindRow("AMORTIZATION MODE : Track Payments on a Specific Loan"), 1) << keys;
    EXPECT_EQ(machine.Row(23), kMenuKeys) << keys;
    machine.Keys("{Esc}");
    // Esc leaves just the tracker: the main menu is back on row 1, and the program runs on until
    // Alt-Q.
    EXPECT_EQ(machine.FindRow("Amortization    Depriciation"), 1) << keys << machine.Screen();
    machine.Keys("{Alt-Q}");
    EXPECT_TRUE(machine.Finished()) << keys;
  }
}

}  // namespace
