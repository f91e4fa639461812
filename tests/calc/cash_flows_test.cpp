#include "engine/calc/cash_flows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cash_flow_fixtures.h"

namespace {

using calc::DatedFlow;
using calc::RateProblem;
using calc::TimedFlow;
using calc_test::CashFlowCase;
using calc_test::CashFlowCases;
using calc_test::Tolerance;

std::string Problem(const std::variant<double, RateProblem>& rate) {
  if (std::holds_alternative<double>(rate)) return "rate " + std::to_string(std::get<double>(rate));
  switch (std::get<RateProblem>(rate)) {
    case RateProblem::NoNegativeFlow:
      return "no negative flow";
    case RateProblem::NoPositiveFlow:
      return "no positive flow";
    case RateProblem::NotFound:
      return "not found";
  }
  return "";
}

double RateOf(const std::variant<double, RateProblem>& rate) {
  EXPECT_TRUE(std::holds_alternative<double>(rate)) << Problem(rate);
  return std::holds_alternative<double>(rate) ? std::get<double>(rate) : NAN;
}

// NPV, IRR, XNPV and XIRR agree with the spreadsheet functions to 1e-7 over
// the textbook examples and random flows; IRR finds from each guess the
// rate the spreadsheet finds from it, where two fit.
TEST(CashFlows, AgreeWithTheSpreadsheetFunctions) {
  int counted = 0;
  for (const CashFlowCase& c : CashFlowCases()) {
    SCOPED_TRACE(c.kind + " " + c.name);
    double found = NAN;
    if (c.kind == "npv") {
      found = calc::NetPresentValue(c.given, c.flows);
    } else if (c.kind == "irr") {
      found = RateOf(calc::InternalRateOfReturn(c.flows, c.given));
    } else if (c.kind == "xnpv") {
      found = calc::DatedNetPresentValue(c.given, c.dated);
    } else if (c.kind == "xirr") {
      found = RateOf(calc::DatedInternalRate(c.dated, c.given));
    } else {
      continue;
    }
    ++counted;
    EXPECT_NEAR(found, c.expected, Tolerance(c.expected));
  }
  EXPECT_GE(counted, 80);
}

TEST(CashFlows, DayNumbersCountCalendarDays) {
  struct Case {
    int year, month, day;
    std::optional<std::int32_t> number;
  };
  const Case cases[] = {
      {1970, 1, 1, 0},
      {1970, 1, 2, 1},
      {1969, 12, 31, -1},
      {2000, 2, 29, 11016},
      {2000, 3, 1, 11017},
      {1900, 2, 29, std::nullopt},
      {2001, 2, 29, std::nullopt},
      {1991, 4, 31, std::nullopt},
      {1991, 0, 1, std::nullopt},
      {1991, 13, 1, std::nullopt},
      {1991, 1, 0, std::nullopt},
      {1991, 1, 32, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(calc::DayNumber(c.year, c.month, c.day), c.number)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

// The flows' times in years of 365 days from the first flow's day, whatever
// the order of the days.
TEST(CashFlows, DatedFlowsCountYearsOf365DaysFromTheFirst) {
  const std::vector<DatedFlow> flows = {{100, -1}, {465, 2}, {100, 3}, {-265, 4}};
  const std::vector<TimedFlow> timed = calc::YearsFromFirstDay(flows);
  ASSERT_EQ(timed.size(), 4u);
  EXPECT_EQ(timed[0].time, 0);
  EXPECT_EQ(timed[1].time, 1);
  EXPECT_EQ(timed[2].time, 0);
  EXPECT_EQ(timed[3].time, -1);
  EXPECT_EQ(timed[3].amount, 4);
  EXPECT_NEAR(calc::DatedNetPresentValue(0.1, flows), -1 + 2 / 1.1 + 3 + 4 * 1.1, 1e-12);
}

TEST(CashFlows, NoRateWhereNoneCanBalanceTheFlows) {
  struct Case {
    const char* what;
    std::vector<TimedFlow> flows;
    double guess;
    RateProblem problem;
  };
  const Case cases[] = {
      {"none", {}, 0.1, RateProblem::NoNegativeFlow},
      {"all positive", {{0, 1}, {1, 2}, {2, 0}}, 0.1, RateProblem::NoNegativeFlow},
      {"all negative", {{0, -1}, {1, -2}}, 0.1, RateProblem::NoPositiveFlow},
      {"all nothing", {{0, 0}, {1, 0}}, 0.1, RateProblem::NoNegativeFlow},
      // 1 - v + v^2 is above 0 for every v = 1 / (1 + rate).
      {"no root", {{0, 1}, {1, -1}, {2, 1}}, 0.1, RateProblem::NotFound},
      // Flows at one time are worth the same at every rate.
      {"one time", {{1, -5}, {1, 5}}, 0.1, RateProblem::NotFound},
      {"guess at -100 %", {{0, -1}, {1, 2}}, -1, RateProblem::NotFound},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Problem(calc::InternalRate(c.flows, c.guess)), Problem(c.problem)) << c.what;
  }
}

// Newton's method from the guess picks between the rates that fit, as the
// spreadsheets' IRR does: -100, 230, -132 is 0 at 10 % and at 20 %.
TEST(CashFlows, TheGuessPicksBetweenRates) {
  const std::vector<double> twoRates = {-100, 230, -132};
  for (const double guess : {-0.99, -0.5, 0.0, 0.05, 0.14}) {
    EXPECT_NEAR(RateOf(calc::InternalRateOfReturn(twoRates, guess)), 0.1, 1e-12) << guess;
  }
  for (const double guess : {0.149, 0.3, 1.0, 1000.0}) {
    EXPECT_NEAR(RateOf(calc::InternalRateOfReturn(twoRates, guess)), 0.2, 1e-12) << guess;
  }
}

// Where Newton's method leaves the rates above -100 %, the rate is the
// change of sign nearest the guess: 1 at 0 doubles over 50 periods at
// 2^(1/50) - 1; -100, 230, -132 two periods apart is 0 at 1.1^(1/2) - 1 and
// 1.2^(1/2) - 1, and from a guess far above them Newton's method fails.
TEST(CashFlows, TheSearchFindsTheRateWhereNewtonsMethodFails) {
  const std::vector<TimedFlow> doubling = {{0, -1}, {50, 2}};
  for (const double guess : {0.1, 50.0, 1e12}) {
    EXPECT_NEAR(RateOf(calc::InternalRate(doubling, guess)), std::pow(2, 1.0 / 50) - 1, 1e-14);
  }
  const std::vector<TimedFlow> twoRates = {{0, -100}, {2, 230}, {4, -132}};
  for (const double guess : {1.4, 2.0, 3.0}) {
    EXPECT_NEAR(RateOf(calc::InternalRate(twoRates, guess)), std::sqrt(1.2) - 1, 1e-14) << guess;
  }
}

// A rate from a guess is one at which the value is zero: loans of 1000 paid
// back in equal payments at rates from -90 % to 500 % a period.
TEST(CashFlows, TheRateFoundBalancesTheFlows) {
  for (const double rate : {-0.9, -0.5, -0.01, 0.0, 1e-9, 0.05, 0.35, 2.0, 5.0}) {
    for (const int periods : {1, 12, 480}) {
      const double discount = -std::expm1(-periods * std::log1p(rate));  // 1 - (1 + rate)^-n
      const double payment = rate == 0 ? 1000.0 / periods : 1000 * rate / discount;
      if (!std::isfinite(payment) || payment <= 0) continue;  // beyond a double's range
      std::vector<double> flows(static_cast<std::size_t>(periods) + 1, payment);
      flows[0] = -1000;
      SCOPED_TRACE(std::to_string(rate) + " over " + std::to_string(periods));
      const double found = RateOf(calc::InternalRateOfReturn(flows, 0.1));
      EXPECT_NEAR(found, rate, 1e-9 * (1 + std::fabs(rate)));
    }
  }
}

}  // namespace
