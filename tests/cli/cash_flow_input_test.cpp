/*
 * Tries out the parsing of dates, amounts and cash flows from command-line and CSV text, both the
 * spellings taken and the exact words that refuse the rest. The single-value parsers answer with
 * an optional, the flow parsers with a variant that holds either the flows or a message. For dated
 * flows the accepted cases pass through Flows, which opens the variant, and then ExpectFlows,
 * which compares day and amount. Refused cases read the message straight from the variant.
 */
#include "cli/cash_flow_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using calc::DatedFlow;

// Keeps the optional, so a result can be compared directly with what ParseFlowDate returns.
// Callers that dereference it must pass a date the calendar has.
std::optional<std::int32_t> Day(int year, int month, int day) {
  return calc::DayNumber(year, month, day);
}

TEST(CashFlowInput, DatesAreIsoOrMonthDayYear) {
  const struct {
    const char* text;
    std::optional<std::int32_t> day;
  } cases[] = {
      {"1995-01-15", Day(1995, 1, 15)},
      {"2000-2-29", Day(2000, 2, 29)},
      {"2024/12/31", Day(2024, 12, 31)},
      {"1-15-1995", Day(1995, 1, 15)},
      {"01/15/1995", Day(1995, 1, 15)},
      {"1.15.2095", Day(2095, 1, 15)},
      // Two digits: 80-99 are 1980-1999, 00-79 are 2000-2079.
      {"1/15/95", Day(1995, 1, 15)},
      {"12-31-80", Day(1980, 12, 31)},
      {"12-31-79", Day(2079, 12, 31)},
      {"2-29-00", Day(2000, 2, 29)},
      // Off the calendar, or in no form.
      {"2-29-2001", std::nullopt},
      {"2001-02-29", std::nullopt},
      {"4-31-1995", std::nullopt},
      {"13-1-1995", std::nullopt},
      {"1995-13-01", std::nullopt},
      {"0-1-1995", std::nullopt},
      {"1-15-195", std::nullopt},  // the tracker's year - 1900 is no year here
      {"1-15-5", std::nullopt},
      {"95-01-15", std::nullopt},
      {"1995-001-15", std::nullopt},
      {"1-15", std::nullopt},
      {"1-15-1995-1", std::nullopt},
      {"1--1995", std::nullopt},
      {"a-b-1995", std::nullopt},
      {" 1-15-1995", std::nullopt},
      {"", std::nullopt},
  };
  // Two optionals are equal when both are empty or both hold the same day, so one comparison
  // covers accepted and refused rows alike.
  for (const auto& c : cases) EXPECT_EQ(cli::ParseFlowDate(c.text), c.day) << c.text;
}

TEST(CashFlowInput, DayTextIsIso) {
  EXPECT_EQ(cli::DayText(*Day(1995, 1, 5)), "1995-01-05");
  EXPECT_EQ(cli::DayText(*Day(2079, 12, 31)), "2079-12-31");
  // Day 0 is 1970-01-01, which fixes the origin of the day numbers.
  EXPECT_EQ(cli::DayText(0), "1970-01-01");
}

TEST(CashFlowInput, AmountsAreDecimalsWithCommasDropped) {
  const struct {
    // A std::string rather than a const char*, because the last row is built at run time: 400
    // nines, where a double ends near 1.8e308.
    std::string text;
    std::optional<double> amount;
  } cases[] = {
      {"8,000.50", 8000.5},
      {"-12", -12},
      {"+3", 3},
      {".5", 0.5},
      {" 7 ", 7},
      {"1e5", std::nullopt},
      {"$5", std::nullopt},
      {"", std::nullopt},
      {"1.2.3", std::nullopt},
      {"- 4", std::nullopt},
      {std::string(400, '9'), std::nullopt},  // beyond a double
  };
  for (const auto& c : cases) EXPECT_EQ(cli::ParseAmount(c.text), c.amount) << c.text;
}

TEST(CashFlowInput, FlowListsFollowOneAnother) {
  // Each argument may hold several amounts, and the results are joined in order: two from the
  // first, one from the second, two from the third with the spaces around them dropped.
  const auto flows = cli::ParseFlowList({"-1000,300", "400", " 5 , 6"});
  ASSERT_TRUE(std::holds_alternative<std::vector<double>>(flows));
  EXPECT_EQ(std::get<std::vector<double>>(flows), (std::vector<double>{-1000, 300, 400, 5, 6}));
  // std::get throws when the variant holds the flows instead, so a list wrongly accepted fails the
  // test here too.
  EXPECT_EQ(std::get<std::string>(cli::ParseFlowList({"1,x"})),
            "--flows \"1,x\": \"x\" is not an amount");
  EXPECT_EQ(std::get<std::string>(cli::ParseFlowList({"1,,2"})),
            "--flows \"1,,2\": \"\" is not an amount");
}

// A refusal is recorded as a failure with its message, and an empty list is returned so the caller
// can go on. EXPECT is needed because ASSERT cannot be used in a function that returns a value.
// The std::get in the message runs only on failure, when the variant does hold the string.
std::vector<DatedFlow> Flows(const std::variant<std::vector<DatedFlow>, std::string>& parsed) {
  EXPECT_TRUE(std::holds_alternative<std::vector<DatedFlow>>(parsed))
      << std::get<std::string>(parsed);
  return std::holds_alternative<std::vector<DatedFlow>>(parsed)
             ? std::get<std::vector<DatedFlow>>(parsed)
             : std::vector<DatedFlow>{};
}

void ExpectFlows(const std::vector<DatedFlow>& flows, const std::vector<DatedFlow>& expected) {
  // Leaves this helper before the loop when the sizes differ, since the loop indexes both lists by
  // the length of the first.
  ASSERT_EQ(flows.size(), expected.size());
  for (std::size_t k = 0; k < flows.size(); ++k) {
    EXPECT_EQ(flows[k].day, expected[k].day) << k;
    EXPECT_EQ(flows[k].amount, expected[k].amount) << k;
  }
}

TEST(CashFlowInput, DatedFlowsAreDateColonAmount) {
  // The comma in -5,000 groups digits and does not part two flows, as each argument here is one
  // flow. 1/2/21 is read month first, as January 2, 2021.
  ExpectFlows(Flows(cli::ParseDatedFlows({"2020-01-01:-5,000", "1/2/21:6.25"})),
              {{*Day(2020, 1, 1), -5000}, {*Day(2021, 1, 2), 6.25}});
  const struct {
    const char* text;
    const char* problem;
  } refused[] = {
      {"2020-01-01", "--flow \"2020-01-01\": not DATE:AMOUNT"},
      {"2020-02-30:5",
       "--flow \"2020-02-30:5\": \"2020-02-30\" is not a date (yyyy-mm-dd or "
       "m-d-yyyy)"},
      {"2020-02-03:five", "--flow \"2020-02-03:five\": \"five\" is not an amount"},
      {":5", "--flow \":5\": \"\" is not a date (yyyy-mm-dd or m-d-yyyy)"},
  };
  for (const auto& c : refused) {
    // A sound flow comes first, so the case also shows that one bad flow refuses the whole list
    // and that the message quotes the bad one.
    EXPECT_EQ(std::get<std::string>(cli::ParseDatedFlows({"2020-01-01:1", c.text})), c.problem);
  }
}

TEST(CashFlowInput, CsvFilesOfDatedFlows) {
  // Every accepted text below must give these same two flows, however it is laid out.
  const std::vector<DatedFlow> two = {{*Day(1995, 1, 15), -8000}, {*Day(1995, 2, 15), 1000.5}};
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"no header", "1995-01-15,-8000\n2/15/95,1000.50\n"},
      {"a header", "date,amount\n1995-01-15,-8000\n1995-02-15,1000.50\n"},
      // ledger export's CSV: the named columns among others.
      {"named columns",
       "number,date,amount,interest\n0,1995-01-15,-8000.00,\n1,1995-02-15,"
       "1000.50,66.67\n"},
      {"another order", "Amount,Note,DATE\n-8000,\"lent, at 10%\",1995-01-15\n1000.5,,1995-02-15"},
      {"quoted, CR LF, blank lines and a byte-order mark",
       "\xEF\xBB\xBF\"Date\",\"Amount\"\r\n\r\n\"1995-01-15\",\"-8,000\"\r\n , \r\n"
       "1995-02-15, \"1,000.50\" \r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectFlows(Flows(cli::ParseFlowsCsv(c.text)), two);
  }
  // A header with no rows is an empty list and not an error; Flows would have recorded a failure
  // for a message.
  EXPECT_TRUE(Flows(cli::ParseFlowsCsv("date,amount\n\n")).empty());
  const struct {
    std::string text;
    const char* problem;
  } refused[] = {
      {"date,value\n1995-01-15,5\n", "line 1: a header needs both a date and an amount column"},
      {"1995-01-15,5\n\n1995-02-15\n", "line 3: no date and amount"},
      {"date,amount\n1995-01-15,5\n95-02-15,5\n",
       "line 3: \"95-02-15\" is not a date (yyyy-mm-dd or m-d-yyyy)"},
      {"1995-01-15,\"5\"\"\"\n", "line 1: \"5\"\" is not an amount"},
  };
  for (const auto& c : refused) {
    EXPECT_EQ(std::get<std::string>(cli::ParseFlowsCsv(c.text)), c.problem) << c.text;
  }
}

}  // namespace
