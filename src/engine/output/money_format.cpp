#include "engine/output/money_format.h"

#include <cmath>
#include <optional>

#include "engine/output/text_fields.h"

namespace output {
namespace {

constexpr double kThousand = 1000.0;
constexpr double kMillion = 1000000.0;
constexpr double kBillion = 1000000000.0;

// Takes the whole groups of size (a thousand or a million) off x when x
// reaches them, first snapping an x that rounds to the next whole group at
// two decimals to the whole number (1,999.99 stays 1,999.99; 1,999.996 is
// 2,000.00). Answers the number of groups, 0 when x is below size.
double TakeGroups(double& x, double size) {
  if (x < size) return 0;
  const double distance = (std::trunc(x / size) + 1) * size - x;
  if (distance < 0.005) x = std::round(x);
  const double groups = std::trunc(x / size);
  x -= groups * size;
  if (x < 0) x = 0;  // the subtraction of a huge amount
  return groups;
}

// The units group of a non-negative remainder below a thousand: three
// digits, the point and two decimals ("000.00", "007.50", "123.46"), from its
// cents. Rounding up to a thousand gives "000.00" and a carry of one into the
// thousands.
constexpr std::uint64_t kThousandInCents = 100000;

void AppendUnits(std::string& out, double x, std::optional<std::uint64_t> cents) {
  if (cents == kThousandInCents) {
    out += "000.00";
  } else if (cents) {
    AppendScaled(out, *cents, false, 6, 2, '0');
  } else {
    AppendFixed(out, x, 6, 2, '0');
  }
}

std::string Millions(double x) {
  std::string text;
  AppendFixed(text, x / kMillion, 6, 2);
  return text += " mil";
}

}  // namespace

std::string MoneyText(double amount) {
  double x = amount;
  if (!std::isfinite(x)) return FixedText(x, 14, 2);
  // Steps 1 and 2: the millions and the thousands.
  double millions = TakeGroups(x, kMillion);
  double thousands = TakeGroups(x, kThousand);
  // A negative amount never reaches a group: written without commas.
  if (x < 0) return FixedText(x, 14, 2);
  // The units group's carry, and a thousands carry, go up one group.
  const std::optional<std::uint64_t> cents = ScaledMagnitude(x, 2);
  if (cents == kThousandInCents) thousands += 1;
  if (thousands >= kThousand) {
    thousands -= kThousand;
    millions += 1;
  }
  std::string text;
  if (millions != 0) {
    AppendFixed(text, millions, 3, 0);
    text += ',';
    AppendFixed(text, thousands, 3, 0, '0');
  } else if (thousands != 0) {
    AppendFixed(text, thousands, 7, 0);
  } else {
    return FixedText(x, 14, 2);
  }
  text += ',';
  AppendUnits(text, x, cents);
  return text;
}

std::string MoneyShortText(double amount) {
  double x = amount;
  if (std::isnan(x)) return FixedText(x, 10, 2);
  if (x >= kBillion) return ">1 billion";
  if (x <= -kBillion) return "<-1billion";
  if (std::fabs(x) >= kMillion) return Millions(x);
  double thousands = TakeGroups(x, kThousand);
  if (x < 0) {
    // A negative amount that rounds to a million in size is a million.
    if (ScaledMagnitude(x, 2) == std::uint64_t{100000000}) return Millions(x);
    return FixedText(x, 10, 2);
  }
  const std::optional<std::uint64_t> cents = ScaledMagnitude(x, 2);
  if (cents == kThousandInCents) thousands += 1;
  if (thousands >= kThousand) return Millions(kMillion);
  if (thousands == 0) return FixedText(x, 10, 2);
  std::string text;
  AppendFixed(text, thousands, 3, 0);
  text += ',';
  AppendUnits(text, x, cents);
  return text;
}

}  // namespace output
