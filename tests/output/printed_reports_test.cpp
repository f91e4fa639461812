#include "services/output/printed_reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/calc/calculator_records.h"
#include "pc/machine/printer.h"
#include "printing_run.h"

namespace {

using output_test::PrintingRun;
using Lines = std::vector<std::string>;

std::string Bytes(const Lines& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

const std::string kPaymentDashes =
    "-------------------   ---------------    ------    --------   -----------------";
const std::string kGrowthDashes =
    "---------------       ----------      ----------         ---------------";
const std::string kDepositDashes =
    "-----------  ------   -------  ------  -----------    -----------   -----------";

struct ReportCase {
  const char* name;
  int CalcCode;
  std::vector<std::string> values;
  Lines printed;                   // after the four empty lines
  std::string change = "yi{Esc}";  // a change abandoned: the same row again
};

// One calculation of each of the seven reports: four empty lines, the
// header block of its own sequence, the row; raw bytes with CR LF.
TEST(PrintedReports, OneCalculationOfEachReport) {
  const ReportCase cases[] = {
      {"payment",
       calc::code::LoanPayment,
       {"8000", "10", "60"},
       {"                       FIND LOAN PAYMENT (MONTHLY) AMOUNT",
        "                                                     # of",
        "Beginning Principle    Interest Paid      Rate     Payments       at:      Code",
        kPaymentDashes, "",
        "$      8,000.00       $      2,198.58    10.00%          60   $        169.98 A"}},
      {"payoff, no empty line under the title",
       calc::code::LoanPayoff,
       {"8000", "60", "169.98", "24"},
       {"                          FIND LOAN PAYOFF AMOUNT NOW",
        " Beginning Principle     Interest Paid     # Payments Made    Net to Pay off:",
        " -------------------    ---------------    ---------------    --------------", "",
        "  $      8,000.00       $      1,441.84            24         $      5,362.32"},
       "yp{Esc}"},
      {"loan term",
       calc::code::TermOfLoan,
       {"8000", "169.98", "10"},
       {"                                  TERM OF LOAN",
        "                                     Monthly         Total          # of",
        "    Principle          Rate          Payment        Payments       Years  Code",
        " ---------------      ------    ----------------    --------      ------- ----", "",
        "$       8,000.00      10.00%    $         169.98        60          5.00    A"}},
      {"growth, no empty line over the title",
       calc::code::YearsToMaturity,
       {"10000", "20000", "10", "1"},
       {"                         FIND YEARS TO MATURITY OF NOTE",
        "   Beginning           Interest          Time                Maturity",
        "   Principle             Rate         Span (yrs)              Value", kGrowthDashes, "",
        "$     10,000.00         10.00%            7.27           $     20,000.00"}},
      {"present value",
       calc::code::PresentValue,
       {"20000", "10", "7", "4"},
       {"                           FIND PRESENT VALUE OF NOTE",
        "    Present            Interest          Time                Maturity",
        "     Value               Rate         Span (yrs)              Value", kGrowthDashes, "",
        "$      9,992.02          7.00%           10.00           $     20,000.00"}},
      {"deposit, no empty line under the title or the row",
       calc::code::DepositMaturityValue,
       {"1000", "20", "10", "2", "4"},
       {"               FIND MATURITY (FUTURE) VALUE OF CONTINUOUS DEPOSIT",
        "  Deposit     Int.     Term     # of      Total         Total        Maturity",
        "  Amount      Rate     Years    Dep.    Deposited      Interest       Value",
        kDepositDashes, "",
        "$  1,000.00  10.00%    20.00      40   $ 40,000.00    $ 82,658.13   $122,658.13"}},
      {"withdrawal, the row right under the dashes",
       calc::code::WithdrawalAmount,
       {"100000", "6", "12", "4", "20"},
       {"                 FIND WITHDRAWL AMOUNT FOR HOW LONG MONEY LASTS",
        " Withdrawl    Int.     Term     # of    Beginning       Total         Total",
        "  Amount      Rate     Years   Wthdr.   Principal      Interest       Amount",
        kDepositDashes,
        "$  2,184.09   6.00%    20.00      80   $100,000.00    $ 74,727.08   $174,727.08"}},
  };
  for (const ReportCase& c : cases) {
    PrintingRun run(c.CalcCode, c.values);
    Lines expected(4, "");
    expected.insert(expected.end(), c.printed.begin(), c.printed.end());
    EXPECT_EQ(run.printer->Printed(), Bytes(expected)) << c.name;
    // The row is the screen table's.
    EXPECT_NE(run.machine.FindRow(c.printed.back()), 0) << c.name << "\n" << run.machine.Screen();
    // The second calculation (the change of the rate abandoned) prints its
    // row alone.
    run.machine.Keys(c.change);
    expected.push_back(c.printed.back());
    const Lines lines = run.printer->PrintedLines();
    EXPECT_EQ(lines, expected) << c.name;
    EXPECT_EQ(run.printer->StatusTests(), static_cast<int>(lines.size())) << "one test a line";
  }
}

// The 14th row of a visit comes after four empty lines and a new header
// block; a new visit starts with a header block again.
TEST(PrintedReports, AHeaderBlockBeforeTheFirstAndTheFourteenthRow) {
  PrintingRun run(calc::code::LoanPayment, {"8000", "10", "60"});
  for (int row = 2; row <= 14; ++row) run.machine.Keys("yr");  // Recalculate
  const Lines lines = run.printer->PrintedLines();
  ASSERT_EQ(lines.size(), 2u * 9 + 14);
  const Lines header(lines.begin(), lines.begin() + 9);
  EXPECT_EQ(Lines(lines.begin() + 22, lines.begin() + 31), header);
  // Rows 1, 2, 13 and 14, the method switched by every Recalculate.
  const std::string principal = "$      8,000.00";
  for (const auto& [i, method] : {std::pair{9, 'A'}, {10, 'E'}, {21, 'A'}, {31, 'E'}}) {
    EXPECT_EQ(lines[i].substr(0, principal.size()), principal) << i;
    EXPECT_EQ(lines[i].back(), method) << i;
  }
  EXPECT_EQ(run.machine.FindRow("FIND LOAN PAYMENT (MONTHLY) AMOUNT"), 1);  // the screen: 12 rows
  EXPECT_EQ(run.state.calculator.history.RowCount, 12);
}

TEST(PrintedReports, NothingPrintedWhileTheOutputGoesToTheScreen) {
  PrintingRun run(calc::code::LoanPayment, {});
  run.state.settings.OutputTarget = output::OutputTarget::Screen;
  run.machine.Keys(calc_test::Values({"8000", "10", "60"}));
  EXPECT_EQ(run.printer->Printed(), "");
  EXPECT_EQ(run.printer->StatusTests(), 0);
  run.machine.Keys("n");
  EXPECT_EQ(run.printer->JobsEnded(), 1);  // the visit's job ends with it
}

// ESC at the printer's message in the middle of a header block: what was
// printed stays, the output goes back to the screen, the table is drawn; the
// next row, after the printer is chosen again, has a whole header block.
TEST(PrintedReports, AnAbortInTheHeaderBlockAndAWholeBlockAfterChoosingThePrinterAgain) {
  PrintingRun run(calc::code::LoanPayment, {});
  run.printer->SetStatus(pc::lpt_status::kOutOfPaper);
  run.printer->QueueStatuses(std::vector<std::uint8_t>(6, pc::lpt_status::kReady));
  run.machine.Keys(calc_test::Values({"8000", "10", "60"}));
  EXPECT_EQ(run.machine.Text(27, 10, 18), "Check Paper Out...") << run.machine.Screen();
  EXPECT_EQ(run.machine.Text(27, 11, 21), "Press key to continue");
  EXPECT_EQ(run.machine.Text(27, 12, 17), "or ESC to EXIT:  ");
  run.machine.Keys("{Esc}");
  EXPECT_EQ(run.printer->PrintedLines(),
            (Lines{"", "", "", "", "                       FIND LOAN PAYMENT (MONTHLY) AMOUNT",
                   "                                                     # of"}));
  EXPECT_EQ(run.state.settings.OutputTarget, output::OutputTarget::Screen);
  EXPECT_NE(run.machine.FindRow("$      8,000.00"), 0) << run.machine.Screen();
  EXPECT_EQ(run.machine.FindRow("ESC to EXIT"), 0);

  run.printer->SetStatus(pc::lpt_status::kReady);
  run.machine.Keys("{Alt-P}p{Space}");  // the printer again; a key after its status
  ASSERT_EQ(run.state.settings.OutputTarget, output::OutputTarget::Printer);
  const std::size_t before = run.printer->PrintedLines().size();
  run.machine.Keys("yr");
  const Lines lines = run.printer->PrintedLines();
  ASSERT_EQ(lines.size(), before + 10);
  EXPECT_EQ(Lines(lines.begin() + before, lines.begin() + before + 6),
            (Lines{"", "", "", "", "                       FIND LOAN PAYMENT (MONTHLY) AMOUNT",
                   "                                                     # of"}));
  EXPECT_EQ(lines.back().back(), 'E');
}

// A print that fails after the printer said it was ready ends printing like
// ESC, and the box says why until a key.
TEST(PrintedReports, AFailedPrintStopsPrintingAndSaysWhy) {
  PrintingRun run(calc::code::LoanPayment, {});
  run.printer->FailPrints(pc::lpt_status::kOutOfPaper);
  run.machine.Keys(calc_test::Values({"8000", "10", "60"}));
  EXPECT_EQ(run.machine.Text(27, 10, 18), "Check Paper Out...") << run.machine.Screen();
  EXPECT_EQ(run.machine.Text(27, 11, 17), "Printing stopped.");
  EXPECT_EQ(run.machine.Text(27, 12, 16), "Press any key...");
  EXPECT_EQ(run.state.settings.OutputTarget,
            output::OutputTarget::Printer);  // not yet: the key first
  run.machine.Keys("{F1}");
  EXPECT_EQ(run.state.settings.OutputTarget, output::OutputTarget::Screen);
  EXPECT_EQ(run.printer->StatusTests(), 1);  // nothing more was tried
  EXPECT_NE(run.machine.FindRow("$      8,000.00"), 0) << run.machine.Screen();
  EXPECT_EQ(run.machine.FindRow("Printing stopped."), 0);
}

}  // namespace
