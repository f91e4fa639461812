#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

// Cash flows: their net present value and the rate at which it is zero, for
// flows one a period (NPV, IRR) and for dated flows (XNPV, XIRR), as
// spreadsheets count them. Rates are fractions (0.1 for 10 %) and above -1.
namespace calc {

// An amount at a time, in periods (or years) from time 0.
struct TimedFlow {
  double time = 0;
  double amount = 0;
};

// An amount on a day: days since 1970-01-01.
struct DatedFlow {
  std::int32_t day = 0;
  double amount = 0;
};

// The day of a Gregorian date; none for a date the calendar does not have.
std::optional<std::int32_t> DayNumber(int year, int month, int day);

// The flows' value at time 0: each amount divided by (1 + rate) ^ time.
double PresentValue(std::span<const TimedFlow> flows, double rate);

// NPV: flows[0] at time 0, then one flow a period, at rate a period.
double NetPresentValue(double rate, std::span<const double> flows);
// XNPV: the value on the first flow's day, at rate a year, a year being 365
// days (a flow before the first day is carried forward to it).
double DatedNetPresentValue(double rate, std::span<const DatedFlow> flows);

// Why no rate is given.
enum class RateProblem {
  NoNegativeFlow,  // every amount is 0 or more
  NoPositiveFlow,  // every amount is 0 or less
  NotFound,        // the search came to no rate
};

// The rate at which the flows' present value is zero. Where several rates
// fit, the one Newton's method reaches from the guess, as spreadsheets find
// it; where that comes to none, the one nearest the guess (in log(1 + rate))
// at which the value changes sign, found by halving the interval.
std::variant<double, RateProblem> InternalRate(std::span<const TimedFlow> flows, double guess);

// IRR: flows[0] at time 0, then one a period; the rate a period.
std::variant<double, RateProblem> InternalRateOfReturn(std::span<const double> flows, double guess);
// XIRR: the flows at their days, a year being 365 days; the rate a year.
std::variant<double, RateProblem> DatedInternalRate(std::span<const DatedFlow> flows, double guess);

// The flows of dated ones, in years of 365 days from the first flow's day.
std::vector<TimedFlow> YearsFromFirstDay(std::span<const DatedFlow> flows);

}  // namespace calc
