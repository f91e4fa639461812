#include "engine/calc/cash_flows.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace calc {
namespace {

// Newton's method stops when a step moves the rate by less than this (times
// 1 + |rate|), and after so many steps.
constexpr double kStepTolerance = 1e-13;
constexpr int kNewtonSteps = 100;
// A rate fits when the value there is this small beside the sum of the
// flows' values in magnitude.
constexpr double kValueTolerance = 1e-10;
// The search for a change of sign: log(1 + rate) from the guess's, in
// steps that double from the first up to the largest, no further than the
// bounds (rates from -99.995 % to 2.2 million %). Rates closer together
// than a step may be passed over.
constexpr double kFirstStep = 0.01;
constexpr double kLargestStep = 0.02;
constexpr double kLowestLog = -10;
constexpr double kHighestLog = 10;
constexpr int kHalvings = 200;

constexpr double kDaysInYear = 365;

struct Evaluation {
  double value = 0;      // the present value
  double slope = 0;      // its derivative in the rate
  double magnitude = 0;  // the sum of the flows' present values in magnitude
};

// The present value at log(1 + rate), and its slope at the rate.
Evaluation Evaluate(std::span<const TimedFlow> flows, double logBase) {
  Evaluation e;
  for (const TimedFlow& flow : flows) {
    const double term = flow.amount * std::exp(-flow.time * logBase);
    e.value += term;
    e.slope -= flow.time * term;
    e.magnitude += std::fabs(term);
  }
  e.slope /= std::exp(logBase);
  return e;
}

bool Fits(const Evaluation& e) {
  return std::isfinite(e.value) && std::fabs(e.value) <= kValueTolerance * e.magnitude;
}

std::optional<double> NewtonRate(std::span<const TimedFlow> flows, double guess) {
  double rate = guess;
  for (int step = 0; step < kNewtonSteps; ++step) {
    const Evaluation e = Evaluate(flows, std::log1p(rate));
    if (!std::isfinite(e.value) || !std::isfinite(e.slope) || e.slope == 0) return std::nullopt;
    const double next = rate - e.value / e.slope;
    if (!std::isfinite(next) || next <= -1) return std::nullopt;
    const bool settled = std::fabs(next - rate) <= kStepTolerance * (1 + std::fabs(rate));
    rate = next;
    if (settled) break;
  }
  // A multiple root is reached slowly, and the steps near it are noise: the
  // rate stands where the value is small enough.
  if (Fits(Evaluate(flows, std::log1p(rate)))) return rate;
  return std::nullopt;
}

// The point between low and high (logs of 1 + rate, the value's signs
// differing there) where the value changes sign, to the last bit.
double Halved(std::span<const TimedFlow> flows, double low, double high) {
  const bool lowNegative = Evaluate(flows, low).value < 0;
  for (int k = 0; k < kHalvings; ++k) {
    const double middle = low + (high - low) / 2;
    if (middle == low || middle == high) break;
    const double value = Evaluate(flows, middle).value;
    if (value == 0) return middle;
    if ((value < 0) == lowNegative) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return low + (high - low) / 2;
}

// The change of sign nearest the guess (or the bound nearest it), looked
// for on either side.
std::optional<double> SearchedRate(std::span<const TimedFlow> flows, double guess) {
  const double start = std::clamp(std::log1p(guess), kLowestLog, kHighestLog);
  const double startValue = Evaluate(flows, start).value;
  if (startValue == 0) return std::expm1(start);
  if (!std::isfinite(startValue)) return std::nullopt;
  struct Side {
    double direction;
    double log;
    double value;
    bool open = true;
  };
  Side sides[] = {{1, start, startValue}, {-1, start, startValue}};
  double step = kFirstStep;
  for (double offset = step; sides[0].open || sides[1].open; offset += step) {
    for (Side& side : sides) {
      if (!side.open) continue;
      const double log = std::clamp(start + side.direction * offset, kLowestLog, kHighestLog);
      const double value = Evaluate(flows, log).value;
      if (!std::isfinite(value) || log == side.log) {
        side.open = false;
        continue;
      }
      if (value == 0) return std::expm1(log);
      if ((value < 0) != (side.value < 0)) {
        return std::expm1(side.direction > 0 ? Halved(flows, side.log, log)
                                             : Halved(flows, log, side.log));
      }
      side.log = log;
      side.value = value;
    }
    step = std::min(2 * step, kLargestStep);
  }
  return std::nullopt;
}

std::vector<TimedFlow> Periodic(std::span<const double> flows) {
  std::vector<TimedFlow> timed;
  timed.reserve(flows.size());
  for (std::size_t k = 0; k < flows.size(); ++k) {
    timed.push_back({.time = static_cast<double>(k), .amount = flows[k]});
  }
  return timed;
}

}  // namespace

std::optional<std::int32_t> DayNumber(int year, int month, int day) {
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{year},
                                         std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  if (!date.ok()) return std::nullopt;
  return static_cast<std::int32_t>(std::chrono::sys_days{date}.time_since_epoch().count());
}

double PresentValue(std::span<const TimedFlow> flows, double rate) {
  return Evaluate(flows, std::log1p(rate)).value;
}

double NetPresentValue(double rate, std::span<const double> flows) {
  return PresentValue(Periodic(flows), rate);
}

std::vector<TimedFlow> YearsFromFirstDay(std::span<const DatedFlow> flows) {
  std::vector<TimedFlow> timed;
  timed.reserve(flows.size());
  for (const DatedFlow& flow : flows) {
    timed.push_back({.time = (flow.day - flows.front().day) / kDaysInYear, .amount = flow.amount});
  }
  return timed;
}

double DatedNetPresentValue(double rate, std::span<const DatedFlow> flows) {
  return PresentValue(YearsFromFirstDay(flows), rate);
}

std::variant<double, RateProblem> InternalRate(std::span<const TimedFlow> flows, double guess) {
  const auto has = [flows](auto test) {
    return std::any_of(flows.begin(), flows.end(),
                       [test](const TimedFlow& flow) { return test(flow.amount); });
  };
  if (!has([](double amount) { return amount < 0; })) return RateProblem::NoNegativeFlow;
  if (!has([](double amount) { return amount > 0; })) return RateProblem::NoPositiveFlow;
  // Flows all at one time have a value of one sign at every rate, or of 0.
  const bool oneTime = std::all_of(flows.begin(), flows.end(), [flows](const TimedFlow& flow) {
    return flow.time == flows.front().time;
  });
  if (oneTime || !(guess > -1)) return RateProblem::NotFound;
  if (const auto rate = NewtonRate(flows, guess)) return *rate;
  if (const auto rate = SearchedRate(flows, guess)) return *rate;
  return RateProblem::NotFound;
}

std::variant<double, RateProblem> InternalRateOfReturn(std::span<const double> flows,
                                                       double guess) {
  return InternalRate(Periodic(flows), guess);
}

std::variant<double, RateProblem> DatedInternalRate(std::span<const DatedFlow> flows,
                                                    double guess) {
  return InternalRate(YearsFromFirstDay(flows), guess);
}

}  // namespace calc
