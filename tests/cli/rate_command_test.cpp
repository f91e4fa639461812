/*
 * Runs calc rate through Cli and compares the exit code, output and error text that come back. The
 * first test passes the payment printed by calc payment to calc rate, then passes the rate found
 * back to calc payment, handing each figure on as printed text. The others fix the exact row and
 * JSON of two loans, and the messages when no rate fits or the payment itself is refused.
 */
#include "cli/rate_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_test_support.h"

namespace {

using cli_test::Cli;
using cli_test::CsvRecords;

// A failed run is reported with its error text, but the caller goes on. Output without exactly one
// record gives an empty string, and a name that is no column makes at() throw.
std::string CsvFigure(const cli::CliRun& run, const std::string& name) {
  EXPECT_EQ(run.exitCode, cli::kSuccess) << run.err;
  const auto records = CsvRecords(run.out);
  return records.size() == 1 ? records[0].at(name) : "";
}

// calc payment, then calc rate of its payment, then calc payment at that
// rate: the same payment to the cent, and the rate given with its decimals.
TEST(RateCommand, RoundTripsWithCalcPaymentOverAGridOfLoans) {
  int loans = 0;
  for (const std::string principal : {"1,000", "8000", "123456.78", "2,500,000"}) {
    for (const std::string rate : {"0", "0.01", "4.75", "10", "35"}) {
      for (const std::string count : {"1", "12", "60", "360", "480"}) {
        for (const std::string method : {"A", "E"}) {
          SCOPED_TRACE(principal + " " + rate + " " + count + " " + method);
          const std::vector<std::string> loan = {"--principal", principal, "--payments", count,
                                                 "--method",    method,    "--csv"};
          // The rate must stay at index 3, the element that the last step of the round trip
          // overwrites with the rate found.
          std::vector<std::string> paymentArgs = {"calc", "payment", "--rate", rate};
          paymentArgs.insert(paymentArgs.end(), loan.begin(), loan.end());
          const std::string payment = CsvFigure(Cli(paymentArgs), "payment");
          // At 0%, 2,500,000 over 12 payments is 208,333.33 each, more than --payment takes, so
          // such a loan can't make the round trip.
          if (std::stod(payment) > 50'000) continue;  // beyond the payment prompt
          ++loans;
          std::vector<std::string> rateArgs = {"calc", "rate", "--payment", payment};
          rateArgs.insert(rateArgs.end(), loan.begin(), loan.end());
          const cli::CliRun rateRun = Cli(rateArgs);
          const std::string found = CsvFigure(rateRun, "rate");
          EXPECT_EQ(CsvFigure(rateRun, "payment"), payment);
          EXPECT_EQ(found.size() - found.find('.'), 3u) << found;  // two decimals do
          paymentArgs[3] = found;
          EXPECT_EQ(CsvFigure(Cli(paymentArgs), "payment"), payment);
        }
      }
    }
  }
  // The grid has 4 * 5 * 5 * 2 = 200 loans; the floor keeps the skip above from hollowing out the
  // test.
  EXPECT_GT(loans, 150);
}

TEST(RateCommand, TheRowOfCalcPaymentAndTheRateAsThePromptTakesIt) {
  // 10.00% gives 169.98 and 10.01% gives 170.02, so a payment of 170.00 needs a third decimal: the
  // row rounds it to 10.01%, the last line keeps 10.006.
  const cli::CliRun run =
      Cli({"calc", "rate", "--principal", "8,000", "--payment", "170", "--payments", "60"});
  EXPECT_EQ(run.exitCode, cli::kSuccess);
  EXPECT_EQ(run.out,
            "                            FIND LOAN INTEREST RATE\n"
            "                                                     # of\n"
            "Beginning Principle    Interest Paid      Rate     Payments       at:      Code\n"
            "-------------------   ---------------    ------    --------   -----------------\n"
            "$      8,000.00       $      2,200.00    10.01%          60   $        170.00 A\n"
            "A.P.R.:  %10.006\n");
  // With method E the interest is not payment * count - principal, which would be 2033.20: it is
  // 8000 * 0.10 / 12 * 61 / 2 = 2033.33, and 167.22 is the rounded average payment.
  const cli::CliRun json = Cli({"calc", "rate", "--principal", "8000", "--payment", "167.22",
                                "--payments", "60", "--method", "E", "--json"});
  EXPECT_EQ(json.out,
            "{\"principal\": 8000.00, \"total_interest\": 2033.33, \"rate\": 10.00, "
            "\"payments\": 60, \"payment\": 167.22, \"method\": \"E\"}\n");
}

TEST(RateCommand, NoRateIsABadValue) {
  // Even without interest 8000 / 60 = 133.33 is due each month, so 100 lies below the range.
  const cli::CliRun low =
      Cli({"calc", "rate", "--principal", "8000", "--payment", "100", "--payments", "60"});
  EXPECT_EQ(low.exitCode, cli::kBadValue);
  EXPECT_EQ(low.err,
            "quidqt-cli: No rate from 0% to 35% gives payments of $100.00: they are $133.33 at "
            "0% and $283.92 at 35%.\n");
  EXPECT_EQ(low.out, "");
  // The upper bound depends on the method: 251.94 here at 35%, against 283.92 for the loan above.
  const cli::CliRun high = Cli({"calc", "rate", "--principal", "8000", "--payment", "300",
                                "--payments", "60", "--method", "E"});
  EXPECT_EQ(high.exitCode, cli::kBadValue);
  EXPECT_EQ(high.err,
            "quidqt-cli: No rate from 0% to 35% gives payments of $300.00: they are $133.33 at "
            "0% and $251.94 at 35%.\n");
  // A payment of 0 is turned down by the option's own range, with a message that names --payment
  // instead of the rates tried.
  const cli::CliRun refused =
      Cli({"calc", "rate", "--principal", "8000", "--payment", "0", "--payments", "60"});
  EXPECT_EQ(
      refused.err,
      "quidqt-cli: --payment: 0 is not above 0. Please use a value between $0.00 and $50,000.\n");
}

}  // namespace
