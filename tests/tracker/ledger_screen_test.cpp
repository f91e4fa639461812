#include "tracker/ledger_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/output/output_target.h"
#include "engine/tracker/ledger_table.h"
#include "engine/tracker/tracker_date.h"
#include "tracker_run.h"

namespace {

using tracker::Ledger;
using tracker::LoanHeader;
using tracker_test::Bytes;
using tracker_test::FileOf;
using tracker_test::LedgerOf;
using tracker_test::MonthlyPayments;
using tracker_test::NextLine;
using tracker_test::Payment;
using tracker_test::TrackerMenuRun;
using tracker_test::Typed;
using tracker_test::WorkedLoan;

// Fills all 80 columns, so it can be compared with a whole row. The ledger screen leaves row 23
// blank, so finding this text there shows that the menu is back.
const std::string kMenuKeys =
    "  Alt-F3: Open New File   Ctrl-F3: Work on Existing File   F10: Help   ESC: Quit";

// The menu with LOAN.DAT holding the ledger, opened in the ledger screen.
struct LedgerRun : TrackerMenuRun {
  // The bytes LOAN.DAT held when it was opened, kept so that a test can tell an untouched file, or
  // a backup, from a changed one.
  Bytes file;
  // LOAN.DAT has to be written before the keys are sent, since the last of them opens it by name.
  // Taking raw bytes lets a test open a file whose header and lines disagree.
  explicit LedgerRun(const Bytes& bytes) : file(bytes) {
    Write("LOAN.DAT", file);
    Start();
    machine.Keys("{Ctrl-F3}LOAN.DAT{Enter}");
  }
  explicit LedgerRun(const Ledger& ledger) : LedgerRun(FileOf(ledger)) {}

  // The ledger rows 9 onwards show these lines, and nothing after them.
  void ExpectShown(const Ledger& ledger, int first, int last) const {
    // Row 9 takes line `first`, so six lines fill rows 9 to 14. The lines count from 1, hence the
    // k - 1 into the vector.
    int row = 9;
    for (int k = first; k <= last; ++k, ++row) {
      EXPECT_EQ(machine.Text(1, row, 79), tracker::LedgerRowText(ledger.lines[k - 1]))
          << "line " << k << "\n"
          << machine.Screen();
      const std::uint8_t text = k % 2 == 1 ? colors.TableOddText : colors.TableEvenText;
      EXPECT_EQ(machine.Attr(1, row), colors.WorkBack * 16 + text) << "line " << k;
    }
    // Only the row straight after the last line is checked, and row 16 is left out because the Y/N
    // question stands there.
    if (row < 16) {
      EXPECT_EQ(machine.Row(row), std::string(80, ' ')) << "after line " << last;
    }
  }
};

TEST(LedgerScreen, DrawsTheLoanAndItsLastLines) {
  // Two payments and the opening line make three lines, few enough to be shown whole. Method E is
  // used so that the code letter drawn in the terms can be told from A.
  const Ledger ledger = LedgerOf(WorkedLoan(tracker::kFileMethodE), MonthlyPayments(2));
  LedgerRun run(ledger);
  const settings::ColorScheme& colors = run.colors;
  EXPECT_EQ(run.machine.Row(1),
            std::string(30, ' ') + "TRACK LOAN REPAYMENT" + std::string(30, ' '));
  EXPECT_EQ(run.Text(3, tracker::LoanTermsRows(ledger.header)[0]),
            tracker::LoanTermsRows(ledger.header)[0]);
  EXPECT_EQ(run.Text(4, tracker::LoanTermsRows(ledger.header)[1]),
            tracker::LoanTermsRows(ledger.header)[1]);
  EXPECT_EQ(run.machine.Text(66, 4, 8), "Code:  E");
  EXPECT_EQ(run.Text(8, tracker::LedgerHeadingRows()[2]), tracker::LedgerHeadingRows()[2]);
  for (const int row : {1, 3, 6, 8}) {
    // An attribute is the background times 16 plus the text colour, as in PC text mode.
    EXPECT_EQ(run.machine.Attr(2, row), colors.WorkBack * 16 + colors.TitleText) << row;
  }
  run.ExpectShown(ledger, 1, 3);
  EXPECT_EQ(run.Text(16, "Add More Data (Y/N):  "), "Add More Data (Y/N):  ");
  EXPECT_EQ(run.machine.Attr(1, 16), colors.WorkBack * 16 + colors.QuestionText);
  // Columns count from 1: the question is 22 characters long with its two trailing spaces, so the
  // answer is typed at column 23.
  EXPECT_EQ(run.machine.CursorX(), 23);
  EXPECT_EQ(run.machine.CursorY(), 16);
  for (const int row : {17, 22}) {
    // 0xC4 is the horizontal line of the PC character set; the two rules enclose the prompt area,
    // rows 18 to 21.
    EXPECT_EQ(run.machine.Row(row), std::string(80, '\xC4')) << row;
    EXPECT_EQ(run.machine.Attr(80, row), colors.WorkBack * 16 + colors.PromptText) << row;
  }
  // 0x18 and 0x19 are the up and down arrows of the PC character set.
  EXPECT_EQ(run.machine.Text(3, 24, 77),
            "\x18\x19/PgUp/PgDn: View file entries.       Ins/Del: Insert or Delete a data line.");
  EXPECT_EQ(run.machine.Text(1, 25, 78),
            "  Alt-P:  Print Current File.            Alt-C: Calculator           F10: Help");
  EXPECT_EQ(run.machine.Attr(3, 24), colors.FooterBack * 16 + colors.FooterText);
  // Times 17 is the background times 16 plus the same colour as text, so a blank cell has text and
  // background alike: background 1 gives 17.
  EXPECT_EQ(run.machine.Attr(80, 25), colors.FooterBack * 17);
  EXPECT_EQ(run.machine.Attr(1, 23), colors.WorkBack * 17);
}

TEST(LedgerScreen, AppendsTheWorkedLedgerUnderBothMethods) {
  const struct {
    std::uint16_t method;
    double scheduled, after;  // of the second payment
  } cases[] = {{tracker::kFileMethodA, 100, 80.704}, {tracker::kFileMethodE, 80, 80.70}};
  for (const auto& c : cases) {
    const LoanHeader loan = WorkedLoan(c.method);
    // The ledger starts with its opening line alone, whose payment is the loan itself as -100.00;
    // that is why the first offer below is negative.
    LedgerRun run(LedgerOf(loan, {}));
    // The first payment is offered the opening line's amount, the next the
    // one before it.
    run.machine.Keys("y2-1-91{Enter}");
    EXPECT_EQ(run.Text(19, "Monthly Payment:  $ -100.00"), "Monthly Payment:  $ -100.00");
    run.machine.Keys(Typed("10.60{Enter}") + "y03/01/91{Enter}");
    EXPECT_EQ(run.Text(19, "Monthly Payment:  $ 10.60"), "Monthly Payment:  $ 10.60");
    // Enter on its own takes the offered 10.60.
    run.machine.Keys("{Enter}");
    // A typed date shows as typed until the file is read again.
    const Ledger typed = LedgerOf(loan, {{"2-1-91", 10.60}, {"03/01/91", 10.60}});
    run.ExpectShown(typed, 1, 3);
    // Both methods must print these same two rows. The second payment's interest is 0.904 under A
    // (1 % of 90.40) and 0.90 under E (1 % of the scheduled 90), so the balances 80.704 and 80.70
    // both round to 80.70. Only the file read back below tells them apart.
    EXPECT_EQ(run.machine.Text(1, 10, 79),
              "     1          2-1-91     $     10.60     $        101.00      $         90.40");
    EXPECT_EQ(run.machine.Text(1, 11, 79),
              "     2        03/01/91     $     10.60     $         91.30      $         80.70");

    run.machine.Keys("n");
    EXPECT_EQ(run.machine.Row(23), kMenuKeys);
    // Answering N saves: the bytes as opened go to LOAN.BAK and the new ledger to LOAN.DAT.
    EXPECT_EQ(run.Read("LOAN.BAK"), run.file);
    const Bytes saved = run.Read("LOAN.DAT");
    // The expected file is built with 3-1-91 although 03/01/91 was typed: the file keeps a packed
    // date, so both spellings give the same bytes.
    EXPECT_EQ(saved, FileOf(LedgerOf(loan, {{"2-1-91", 10.60}, {"3-1-91", 10.60}})));
    const Ledger read = tracker::ParseLedger(saved).ledger;
    ASSERT_EQ(read.lines.size(), 3u);
    EXPECT_EQ(read.lines[2].date, "3-1-91");
    EXPECT_NEAR(read.lines[2].scheduledBalance, c.scheduled, 1e-9) << c.method;
    EXPECT_NEAR(read.lines[2].balanceAfter, c.after, 1e-9) << c.method;
  }
}

TEST(LedgerScreen, AYearIsTypedWithFourDigitsOrTwo) {
  LoanHeader loan = WorkedLoan(tracker::kFileMethodA);
  // The year is counted from 1900, so 123 is 2023. The first payment, on 1-1-2024, then falls 30
  // days after the opening; a wrong century would show at once in the interest.
  loan.dateOpened = "12-1-123";  // as the file shows 2023
  LedgerRun run(LedgerOf(loan, {}));
  run.machine.Keys("y1-1-2024{Enter}" + Typed("10.60{Enter}") + "y2-1-24{Enter}{Enter}");
  // 30 days each: the interest of a month at 12 %.
  EXPECT_EQ(run.machine.Text(1, 10, 79),
            "     1        1-1-2024     $     10.60     $        101.00      $         90.40");
  EXPECT_EQ(run.machine.Text(1, 11, 79),
            "     2          2-1-24     $     10.60     $         91.30      $         80.70");
  run.machine.Keys("n");
  const tracker::ParsedLedger saved = tracker::ParseLedger(run.Read("LOAN.DAT"));
  ASSERT_EQ(saved.ledger.lines.size(), 3u);
  // The packed dates are compared because they hold the full year: 2024 typed in full and 24 must
  // both be stored as 2024.
  EXPECT_EQ(tracker::UnpackDate(saved.packedLineDates[1]), (tracker::DateParts{1, 1, 2024}));
  EXPECT_EQ(tracker::UnpackDate(saved.packedLineDates[2]), (tracker::DateParts{2, 1, 2024}));
  // Read again, a date shows as every date of a file does.
  EXPECT_EQ(saved.ledger.lines[1].date, "1-1-124");
  EXPECT_NEAR(saved.ledger.lines[2].balanceAfter, 80.704, 1e-9);

  // The field takes ten characters: mm-dd-yyyy.
  LedgerRun full(LedgerOf(WorkedLoan(tracker::kFileMethodA), MonthlyPayments(1)));
  // The y answers the question and eleven characters follow; the field is full after ten, so the
  // final 7 is dropped.
  full.machine.Keys("y12-21-20267");
  EXPECT_EQ(full.Text(18, "Please enter date:  12-21-2026 "), "Please enter date:  12-21-2026 ");
}

TEST(LedgerScreen, ADateTheFileCannotHoldIsRefusedAndAskedAgain) {
  const LoanHeader loan = WorkedLoan(tracker::kFileMethodA);
  // 1979 and 2108 are years just outside what is taken, 13 and 0 are months and 32 is a day out of
  // range. The others have a year of one digit, no year, nothing at all or a part too many.
  const std::string refused[] = {"4-15-1900", "4-15-1979", "1-1-2108", "13-1-24", "6-32-91",
                                 "0-5-91",    "1-1-5",     "6-14-",    "",        "1-2-3-95"};
  for (const std::string& text : refused) {
    LedgerRun run(LedgerOf(loan, MonthlyPayments(1)));
    run.machine.Keys("y" + text + "{Enter}");
    EXPECT_EQ(run.Text(19, tracker::kDateRule), tracker::kDateRule) << text << run.machine.Screen();
    // The prompt ends in two spaces; the third one compared is the first cell of the field, which
    // shows that the refused text is not carried over. The cursor stands on that cell, column 21.
    EXPECT_EQ(run.Text(20, "Please enter date:   "), "Please enter date:   ") << text;
    EXPECT_EQ(run.machine.CursorX(), 21) << text;
    run.machine.Keys("3-1-91{Enter}");
    // Each question goes one row further down: the date on row 18, the rule on 19, the date again
    // on 20 and the amount on 21. The refusal must not lose the 10.00 offered from the line
    // before.
    EXPECT_EQ(run.Text(21, "Monthly Payment:  $ 10.00"), "Monthly Payment:  $ 10.00") << text;
    run.machine.Keys("{Enter}n");
    EXPECT_EQ(run.Read("LOAN.DAT"), FileOf(LedgerOf(loan, {{"2-1-91", 10}, {"3-1-91", 10}})))
        << text;
  }
  // So does an insert, the question asked again below the answer.
  LedgerRun run(LedgerOf(loan, MonthlyPayments(2)));
  // The line number takes row 18 here, so the date, the rule and the repeated question each stand
  // one row lower than in an append.
  run.machine.Keys("{Ins}2{Enter}2-30-1900{Enter}");
  EXPECT_EQ(run.Text(20, tracker::kDateRule), tracker::kDateRule);
  EXPECT_EQ(run.Text(21, "Please enter date:   "), "Please enter date:   ");
  run.machine.Keys("{Esc}n");
  EXPECT_EQ(run.Read("LOAN.DAT"), run.file);
}

TEST(LedgerScreen, EscInAnAppendDropsTheLine) {
  // Esc is tried at both questions, the date and the amount. The first element is spelled out as
  // std::string because the loop needs all elements of the list to have one type.
  for (const std::string& keys : {std::string("y2-1{Esc}"), "y2-1-91{Enter}" + Typed("5{Esc}")}) {
    const Ledger ledger = LedgerOf(WorkedLoan(tracker::kFileMethodA), MonthlyPayments(1));
    LedgerRun run(ledger);
    run.machine.Keys(keys);
    run.ExpectShown(ledger, 1, 2);
    run.machine.Keys("n");
    EXPECT_EQ(run.Read("LOAN.DAT"), run.file) << keys;
  }
}

TEST(LedgerScreen, LeavesByItselfOnceThePaymentsAreMade) {
  {
    // The loan is for two payments and one is made. The append below makes the second, which ends
    // the visit and saves with no N typed.
    LedgerRun run(LedgerOf(WorkedLoan(tracker::kFileMethodA, 2), MonthlyPayments(1)));
    run.machine.Keys("y3-1-91{Enter}{Enter}");
    EXPECT_EQ(run.machine.Row(23), kMenuKeys);
    EXPECT_EQ(run.Read("LOAN.DAT"), FileOf(LedgerOf(WorkedLoan(tracker::kFileMethodA, 2),
                                                    {{"2-1-91", 10}, {"3-1-91", 10}})));
  }
  {
    // Past its count a ledger takes one more line a visit, and a Y leaves
    // even when the line is given up.
    const Ledger ledger = LedgerOf(WorkedLoan(tracker::kFileMethodA, 1), MonthlyPayments(2));
    LedgerRun run(ledger);
    run.machine.Keys("y{Esc}");
    EXPECT_EQ(run.machine.Row(23), kMenuKeys);
    EXPECT_EQ(run.Read("LOAN.DAT"), run.file);
  }
}

TEST(LedgerScreen, InsertAndDeleteComputeTheLaterLinesAgain) {
  const LoanHeader loan = WorkedLoan(tracker::kFileMethodE);
  std::vector<Payment> payments = MonthlyPayments(4);
  LedgerRun run(LedgerOf(loan, payments));

  run.machine.Keys("{Ins}");
  EXPECT_EQ(run.Text(18, "Insert line above line:  "), "Insert line above line:  ");
  run.machine.Keys("2{Enter}2-15-91{Enter}");
  // The line it goes above offers its amount.
  EXPECT_EQ(run.Text(20, "Monthly Payment:  $ 11.00"), "Monthly Payment:  $ 11.00");
  run.machine.Keys(Typed("7{Enter}"));
  // Number 2 in the row is the second payment, since the opening line is 0; the vector holds
  // payments only, so the new one goes in at index 1.
  payments.insert(payments.begin() + 1, {"2-15-91", 7});
  run.ExpectShown(LedgerOf(loan, payments), 1, 6);

  run.machine.Keys("{Del}");
  EXPECT_EQ(run.Text(18, "Delete line:  "), "Delete line:  ");
  // Number 1 is the first payment. Number 0, the opening line, cannot be deleted, as a later test
  // shows.
  run.machine.Keys("1{Enter}");
  payments.erase(payments.begin());
  run.ExpectShown(LedgerOf(loan, payments), 1, 5);

  run.machine.Keys("{Del}4{Enter}");  // the last line
  payments.pop_back();
  run.ExpectShown(LedgerOf(loan, payments), 1, 4);

  run.machine.Keys("{Ins}3{Enter}6-1-91{Enter}{Enter}");  // above the last line
  // The offered 12.00 is taken from the line that the new one goes above. Going in above the last
  // line must also compute that last line again.
  payments.insert(payments.begin() + 2, {"6-1-91", 12});
  run.ExpectShown(LedgerOf(loan, payments), 1, 5);

  run.machine.Keys("n");
  EXPECT_EQ(run.Read("LOAN.DAT"), FileOf(LedgerOf(loan, payments)));
}

TEST(LedgerScreen, AnEditShowsTheLinesFromIt) {
  const LoanHeader loan = WorkedLoan(tracker::kFileMethodA, 30);
  std::vector<Payment> payments = MonthlyPayments(19);
  LedgerRun run(LedgerOf(loan, payments));
  run.machine.Keys("{Del}5{Enter}");  // line 6 of 20
  payments.erase(payments.begin() + 4);
  run.ExpectShown(LedgerOf(loan, payments), 6, 11);
  run.machine.Keys("{Ins}17{Enter}5-1-92{Enter}{Enter}");  // line 18 of 19
  // Amounts start at 10 and rise by 1 a payment. With the fifth gone, the 17th left is the
  // original 18th, whose 27 is the amount offered.
  payments.insert(payments.begin() + 16, {"5-1-92", 27});
  run.ExpectShown(LedgerOf(loan, payments), 15, 20);
}

TEST(LedgerScreen, LinesThatAreNotThereCannotBeNamed) {
  // Two payments make numbers 0 to 2, so 3 is the first that is not there. The row tells how far
  // the prompts had gone: 18 is the question, 19 the first reply and 20 what follows a second
  // answer. One Esc leaves where the refusal ended the command; where a question is still open,
  // the first Esc drops it and the second leaves. The field takes digits and a minus, five at
  // most, so 1a./23456 shows as 12345.
  const struct {
    std::string keys;
    int row;
    std::string message;
    std::string leave;  // back to the menu, the ledger as it was
  } cases[] = {
      {"{Ins}3{Enter}", 19, "Cannot insert above line 3", "{Esc}"},
      {"{Del}3{Enter}", 19, "Cannot delete line 3", "{Esc}"},
      {"{Ins}2{Enter}", 19, "Please enter date:  ", "{Esc}{Esc}"},  // above the last line
      {"{Ins}0{Enter}", 19, "Please enter a number between 0 and 480:  ", "{Esc}{Esc}"},
      {"{Ins}481{Enter}", 19, "Please enter a number between 0 and 480:  ", "{Esc}{Esc}"},
      {"{Del}-1{Enter}", 19, "Please enter a number between 0 and 480:  ", "{Esc}{Esc}"},
      {"{Del}5-{Enter}", 19, "Invalid Integer Representation...", "{Esc}{Esc}"},
      {"{Del}99999{Enter}", 20, "Please enter again:  ", "{Esc}{Esc}"},
      {"{Del}{Enter}", 19, "Invalid Integer Representation...", "{Esc}{Esc}"},
      {"{Del}1a./23456", 18, "Delete line:  12345 ", "{Esc}{Esc}"},
      {"{Del}12{Bksp}{Bksp}3{Bksp}", 18, "Delete line:   ", "{Esc}{Esc}"},
      {"{Del}0{Enter}7{Enter}", 20, "Cannot delete line 7", "{Esc}"},
  };
  for (const auto& c : cases) {
    LedgerRun run(LedgerOf(WorkedLoan(tracker::kFileMethodA), MonthlyPayments(2)));
    run.machine.Keys(c.keys);
    EXPECT_EQ(run.Text(c.row, c.message), c.message) << c.keys << "\n" << run.machine.Screen();
    run.machine.Keys(c.leave);
    EXPECT_EQ(run.machine.Row(23), kMenuKeys) << c.keys;
    EXPECT_EQ(run.Read("LOAN.DAT"), run.file) << c.keys;
  }
}

TEST(LedgerScreen, ViewKeysMoveTheLinesShown) {
  const Ledger ledger = LedgerOf(WorkedLoan(tracker::kFileMethodA, 30), MonthlyPayments(19));
  LedgerRun run(ledger);
  // The steps run on from one another in a single visit. A page moves five lines, keeping one of
  // the six in view, and stops at either end: 15, 10, 5, then 1 rather than 0, and near the end 6,
  // 11, then 15 rather than 16.
  const struct {
    std::string keys;
    int first, last;
  } steps[] = {
      {"", 15, 20},
      {"{PgUp}", 10, 15},
      {"{PgUp}", 5, 10},
      {"{PgUp}", 1, 6},
      {"{PgUp}{Up}", 1, 6},
      {"{Down}", 2, 7},
      {"{PgDn}", 7, 12},
      {"{Up}", 6, 11},
      {"{PgDn}{PgDn}", 15, 20},
      {"{Down}{PgDn}", 15, 20},
  };
  for (const auto& step : steps) {
    run.machine.Keys(step.keys);
    run.ExpectShown(ledger, step.first, step.last);
    EXPECT_EQ(run.Text(16, "Add More Data (Y/N):  "), "Add More Data (Y/N):  ") << step.keys;
  }
  run.machine.Keys("n");
  EXPECT_EQ(run.Read("LOAN.DAT"), run.file);  // saved unchanged, with a backup
  EXPECT_EQ(run.Read("LOAN.BAK"), run.file);

  const Ledger shortLedger = LedgerOf(WorkedLoan(tracker::kFileMethodA), MonthlyPayments(3));
  LedgerRun few(shortLedger);
  // Four lines fit on the screen, so none of the keys may move the view.
  few.machine.Keys("{Up}{PgUp}{Down}{PgDn}");
  few.ExpectShown(shortLedger, 1, 4);
}

TEST(LedgerScreen, AFullLedgerTakesNoMoreLines) {
  const Ledger ledger = LedgerOf(WorkedLoan(tracker::kFileMethodA, 480), MonthlyPayments(480));
  // 480 payments and the opening line are the most a ledger takes.
  ASSERT_EQ(ledger.lines.size(), 481u);
  LedgerRun run(ledger);
  run.machine.Keys("{Ins}5{Enter}");
  EXPECT_EQ(run.Text(19, tracker::kLedgerFullMessage), tracker::kLedgerFullMessage);
  // The refusal stands on row 18 this time: a new command starts again at the top of the prompt
  // area, where the insert had its question.
  run.machine.Keys("y");  // refused, and the loan is paid by count
  EXPECT_EQ(run.Text(18, tracker::kLedgerFullMessage), tracker::kLedgerFullMessage);
  EXPECT_EQ(run.machine.Row(23), kMenuKeys);
  EXPECT_EQ(run.Read("LOAN.DAT"), run.file);
}

TEST(LedgerScreen, HelpAndTheCalculatorDrawTheScreenAgain) {
  const LoanHeader loan = WorkedLoan(tracker::kFileMethodA);
  std::vector<Payment> payments = MonthlyPayments(2);
  LedgerRun run(LedgerOf(loan, payments));

  // At a line number: the whole screen again, the question at the top of
  // the prompt area, what was typed kept unseen.
  run.machine.Keys("{Del}0{Enter}1{F10}");
  EXPECT_EQ(run.machine.FindRow("CONTENTS OF HELP:"), 2);
  run.machine.Keys("{Esc}");
  EXPECT_EQ(run.Text(18, "Delete line:   "), "Delete line:   ");
  EXPECT_EQ(run.machine.Row(19), std::string(80, ' '));
  EXPECT_EQ(run.machine.Text(3, 24, 4), "\x18\x19/P");
  run.ExpectShown(LedgerOf(loan, payments), 1, 3);
  run.machine.Keys("{Enter}");
  payments.erase(payments.begin());
  run.ExpectShown(LedgerOf(loan, payments), 1, 2);

  // At a date: the prompt put back as it was.
  run.machine.Keys("y3-1{F10}");
  EXPECT_EQ(run.machine.FindRow("CONTENTS OF HELP:"), 2);
  run.machine.Keys("{Esc}");
  EXPECT_EQ(run.Text(18, "Please enter date:  3-1 "), "Please enter date:  3-1 ");
  run.machine.Keys("-91{Enter}{Enter}");
  // The offer is 11.00 because the payment of 10 was deleted above.
  payments.push_back({"3-1-91", 11});
  run.ExpectShown(LedgerOf(loan, payments), 1, 3);

  // At the question, where no pocket calculator is to be found.
  run.machine.Keys("{Alt-C}");
  EXPECT_GT(run.machine.FindRow("Unable to locate TALLYPAD.EXE"), 0);
  run.machine.Keys("x");
  // FindRow gives 0 when the text is nowhere on the screen, so this checks that the key took the
  // message away.
  EXPECT_EQ(run.machine.FindRow("Unable to locate TALLYPAD.EXE"), 0);
  run.ExpectShown(LedgerOf(loan, payments), 1, 3);
  run.machine.Keys("{F10}{Esc}");
  run.ExpectShown(LedgerOf(loan, payments), 1, 3);
  EXPECT_EQ(run.Text(16, "Add More Data (Y/N):  "), "Add More Data (Y/N):  ");
}

TEST(LedgerScreen, AltPPrintsTheWholeLedgerWhenThePrinterIsReady) {
  const Ledger ledger = LedgerOf(WorkedLoan(tracker::kFileMethodE), MonthlyPayments(60));
  // The expected printout is taken from the same ledger that the screen opens; it holds all 61
  // lines, not just the six in view.
  std::vector<std::string> lines = tracker::PrintedLedger(ledger);
  LedgerRun run(ledger);
  run.machine.Keys("{Alt-P}");
  EXPECT_EQ(run.Text(1, "Printer Ready."), "Printer Ready.");
  EXPECT_EQ(run.Text(2, "Press any key..."), "Press any key...");
  // Nothing may reach the printer before the key is pressed.
  EXPECT_EQ(run.printer->Printed(), "");
  run.machine.Keys("{F1}");  // any key, read whole
  EXPECT_EQ(run.printer->PrintedLines(), lines);
  EXPECT_EQ(run.printer->JobsEnded(), 1);
  EXPECT_EQ(run.machine.Row(18), std::string(80, ' '));  // the screen drawn again
  run.ExpectShown(ledger, 56, 61);
  EXPECT_EQ(run.settings.OutputTarget,
            output::OutputTarget::Screen);  // the calculators' output untouched

  // Given up at the printer's box, printing stops at that line.
  run.printer->QueueStatuses({pc::lpt_status::kReady, pc::lpt_status::kReady,
                              pc::lpt_status::kReady, pc::lpt_status::kOffLine});
  run.machine.Keys("{Alt-P}x");
  EXPECT_EQ(run.Text(18, "Printing file -- Please wait..."), "Printing file -- Please wait...");
  EXPECT_GT(run.machine.FindRow("or ESC to EXIT:"), 0) << run.machine.Screen();
  run.machine.Keys("{Esc}");
  lines.insert(lines.end(), lines.begin(), lines.begin() + 2);
  EXPECT_EQ(run.printer->PrintedLines(), lines);
  // A printout given up part way still ends its job, making two with the full one.
  EXPECT_EQ(run.printer->JobsEnded(), 2);
  run.ExpectShown(ledger, 56, 61);
}

TEST(LedgerScreen, AltPAtAPrinterNotReadyPrintsNothing) {
  const Ledger ledger = LedgerOf(WorkedLoan(tracker::kFileMethodA), MonthlyPayments(2));
  LedgerRun run(ledger);
  // With the printer out of paper, Alt-P only reports it; the key pressed next brings back the
  // ledger and its question.
  run.printer->SetStatus(pc::lpt_status::kOutOfPaper);
  run.machine.Keys("{Alt-P}");
  EXPECT_EQ(run.Text(1, "Check Paper Out..."), "Check Paper Out...");
  run.machine.Keys("x");
  EXPECT_EQ(run.printer->Printed(), "");
  run.ExpectShown(ledger, 1, 3);
  EXPECT_EQ(run.Text(16, "Add More Data (Y/N):  "), "Add More Data (Y/N):  ");
}

// A ledger of more lines than the table takes, as a file may hold it.
Ledger LongLedger(int lines) {
  // The total includes the opening line, so lines - 1 payments are added. Each is computed from
  // the ledger so far and has to be pushed before the next is made. The header's count is set by
  // hand at the end, since pushing lines does not change it.
  Ledger ledger = LedgerOf(WorkedLoan(tracker::kFileMethodA, 480), {});
  for (const Payment& payment : MonthlyPayments(lines - 1)) {
    ledger.lines.push_back(NextLine(ledger, payment));
  }
  ledger.header.lineCount = static_cast<std::int16_t>(lines);
  return ledger;
}

TEST(LedgerScreen, ALedgerLongerThanTheTableIsShownAndPrintedButNeverChanged) {
  for (const std::string leave : {"n", "{Esc}"}) {
    const Ledger ledger = LongLedger(500);
    LedgerRun run(ledger);
    // The note comes before the ledger is drawn and waits for a key, so the x below is used up by
    // it and does not reach the question.
    EXPECT_EQ(run.machine.Text(19, 6, 45), "NOTE:  The file has 500 lines, more than the ");
    EXPECT_EQ(run.machine.Text(19, 7, 41), "481 a ledger takes: read only, not saved.");
    EXPECT_EQ(run.machine.Text(19, 8, 16), "Press any key...");
    run.machine.Keys("x");
    run.ExpectShown(ledger, 495, 500);
    EXPECT_EQ(run.Text(3, tracker::LoanTermsRows(ledger.header)[0]),
              tracker::LoanTermsRows(ledger.header)[0]);

    const std::string why = tracker::ReadOnlyText(500);
    EXPECT_EQ(why, "Read only:  the file has 500 lines, more than the 481 a ledger takes.");
    // Each key that would change the ledger gets the same refusal on row 18 and leaves the
    // question open, so the next can be tried in the same visit.
    for (const std::string keys : {"y", "Y", "{Ins}", "{Del}"}) {
      run.machine.Keys(keys);
      EXPECT_EQ(run.Text(18, why), why) << keys << "\n" << run.machine.Screen();
      EXPECT_EQ(run.machine.Row(19), std::string(80, ' ')) << keys;  // nothing asked
      EXPECT_EQ(run.Text(16, "Add More Data (Y/N):  "), "Add More Data (Y/N):  ") << keys;
    }
    run.machine.Keys("{PgUp}{Up}");
    run.ExpectShown(ledger, 489, 494);

    run.machine.Keys("{Alt-P}{Enter}");
    EXPECT_EQ(run.printer->PrintedLines(), tracker::PrintedLedger(ledger));
    EXPECT_EQ(run.printer->JobsEnded(), 1);

    run.machine.Keys(leave);
    EXPECT_EQ(run.machine.Row(23), kMenuKeys) << leave;
    EXPECT_EQ(run.Read("LOAN.DAT"), run.file) << leave;
    // No LOAN.BAK may appear either: both ways out must skip the save altogether, not write the
    // same bytes again.
    EXPECT_EQ(run.Files(), std::vector<std::string>{"LOAN.DAT"}) << leave;
  }
}

TEST(LedgerScreen, ALineCountPastTheLinesIsNotedAndMended) {
  // The file's header counts 5 lines but only 2 are there.
  LedgerRun run(tracker_test::LedgerFile(2, 5));
  EXPECT_EQ(run.machine.Text(19, 6, 40), "NOTE:  The file counts 5 lines, of which");
  EXPECT_EQ(run.machine.Text(19, 7, 37), "2 are read; saving keeps those alone.");
  run.machine.Keys("x");
  EXPECT_EQ(run.machine.Text(1, 10, 6), "     0");
  // The two lines read take rows 9 and 10; a blank row 11 shows that nothing was made up for the
  // other three.
  EXPECT_EQ(run.machine.Row(11), std::string(80, ' '));
  run.machine.Keys("n");
  // Saving with no edit is enough to mend the count: the file becomes the one that counts its 2
  // lines.
  EXPECT_EQ(run.Read("LOAN.DAT"), tracker_test::LedgerFile(2));
}

}  // namespace
