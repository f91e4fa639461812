/*
 * Checks calc schedule through the command line, in its CSV, plain text and JSON forms. Over a
 * grid of loans the CSV is held against calc payment run with the same arguments, so the two
 * commands can't drift apart, and against itself: the months' interest must add up to the total
 * and the last balance must be zero. Two short loans then fix the layout of the text and the JSON,
 * one for each method.
 */
#include "cli/schedule_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cli_test_support.h"

namespace {

using cli_test::Cli;
using cli_test::CsvRecords;
using cli_test::Lines;

// The schedule's last balance is 0.00, and its totals are the principal
// and the total interest that calc payment gives, over a grid of loans.
TEST(ScheduleCommand, TotalsAreCalcPaymentsFiguresAndTheLastBalanceIsZero) {
  // The extremes matter here: 0.01 over 480 months leaves less than a cent to repay each month,
  // yet the totals must still agree.
  for (const std::string principal : {"8000", "0.01", "99,999.99", "10000000"}) {
    for (const std::string rate : {"0", "10", "35"}) {
      for (const std::string count : {"1", "60", "480"}) {
        for (const std::string method : {"A", "E"}) {
          SCOPED_TRACE(principal + " " + rate + " " + count + " " + method);
          const std::vector<std::string> loan = {"--principal", principal,    "--rate",
                                                 rate,          "--payments", count,
                                                 "--method",    method,       "--csv"};
          // Both commands get the same loan arguments, so any difference in the figures comes from
          // the commands themselves.
          std::vector<std::string> payment = {"calc", "payment"};
          payment.insert(payment.end(), loan.begin(), loan.end());
          const auto figures = CsvRecords(Cli(payment).out);
          ASSERT_EQ(figures.size(), 1u);

          std::vector<std::string> schedule = {"calc", "schedule"};
          schedule.insert(schedule.end(), loan.begin(), loan.end());
          const cli::CliRun run = Cli(schedule);
          ASSERT_EQ(run.exitCode, cli::kSuccess) << run.err;
          const auto records = CsvRecords(run.out);
          // One record for each month and one for the totals, so 480 payments give 481. It is an
          // ASSERT because the indexing below needs at least two records.
          ASSERT_EQ(records.size(), static_cast<std::size_t>(std::stoi(count)) + 1);
          const auto& lastMonth = records[records.size() - 2];
          const auto& total = records.back();
          EXPECT_EQ(lastMonth.at("month"), count);
          EXPECT_EQ(lastMonth.at("balance"), "0.00");
          EXPECT_EQ(total.at("month"), "total");
          EXPECT_EQ(total.at("balance"), "");
          // Each amount is rounded to whole cents before it is added, so that binary fractions
          // can't pile up over 480 months and spoil the exact comparison.
          long long interestCents = 0;  // the months add up to the total
          for (std::size_t i = 0; i + 1 < records.size(); ++i) {
            interestCents += std::llround(std::stod(records[i].at("interest")) * 100);
          }
          EXPECT_EQ(interestCents, std::llround(std::stod(total.at("interest")) * 100));
          EXPECT_EQ(total.at("interest"), figures[0].at("total_interest"));
          // Compared with the principal as calc payment prints it, not with the argument, which
          // may hold commas, as 99,999.99 does.
          EXPECT_EQ(total.at("principal"), figures[0].at("principal"));
        }
      }
    }
  }
}

TEST(ScheduleCommand, PlainTextIsTheLoansRowThenAMonthALineThenTheTotals) {
  const cli::CliRun run =
      Cli({"calc", "schedule", "--principal", "8000", "--rate", "10", "--payments", "3"});
  EXPECT_EQ(run.exitCode, cli::kSuccess);
  const std::vector<std::string> lines = Lines(run.out);
  // Four lines of headings, the loan's row, a blank line, two lines of headings, three months and
  // the totals make 12.
  ASSERT_EQ(lines.size(), 12u) << run.out;
  EXPECT_EQ(lines[4],
            "$      8,000.00       $        133.70    10.00%           3   $      2,711.23 A");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], "Month          Payment         Interest        Principal          Balance");
  EXPECT_EQ(lines[7], "-----  ---------------  ---------------  ---------------  ---------------");
  // Interest is 8000 * 0.10 / 12 = 66.67, the rest of the payment, 2711.23 - 66.67 = 2644.56,
  // repays principal, and 8000 - 2644.56 leaves 5355.44.
  EXPECT_EQ(lines[8], "    1  $      2,711.23  $         66.67  $      2,644.56  $      5,355.44");
  EXPECT_EQ(lines[10], "    3  $      2,711.23  $         22.40  $      2,688.83  $          0.00");
  // The total paid is 8000.00 + 133.70 = 8133.70, a cent more than 3 * 2711.23 = 8133.69, so it
  // can't be had from the rounded payment.
  EXPECT_EQ(lines[11], "Total  $      8,133.70  $        133.70  $      8,000.00");
}

TEST(ScheduleCommand, JsonHoldsTheLoanTheMonthsAndTheTotals) {
  // Method E repays the same principal each month, 8000 / 2 = 4000, so the payment falls with the
  // interest: 66.67 on 8000, then 33.33 on 4000. The loan's own payment is the average, 8100 / 2 =
  // 4050.
  const cli::CliRun run = Cli({"calc", "schedule", "--principal", "8000", "--rate", "10",
                               "--payments", "2", "--method", "E", "--json"});
  EXPECT_EQ(run.out,
            "{\n"
            "  \"loan\": {\"principal\": 8000.00, \"total_interest\": 100.00, \"rate\": 10.00, "
            "\"payments\": 2, \"payment\": 4050.00, \"method\": \"E\"},\n"
            "  \"months\": [\n"
            "    {\"month\": 1, \"payment\": 4066.67, \"interest\": 66.67, \"principal\": 4000.00, "
            "\"balance\": 4000.00},\n"
            "    {\"month\": 2, \"payment\": 4033.33, \"interest\": 33.33, \"principal\": 4000.00, "
            "\"balance\": 0.00}\n"
            "  ],\n"
            "  \"total\": {\"payment\": 8100.00, \"interest\": 100.00, \"principal\": 8000.00}\n"
            "}\n");
}

}  // namespace
