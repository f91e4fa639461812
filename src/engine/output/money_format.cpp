#include "engine/output/money_format.h"

#include <cmath>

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

// The units group of a non-negative remainder below a thousand: three digits,
// the point and two decimals ("000.00", "007.50", "123.46"). Rounding up to
// a thousand gives "000.00" and a carry of one into the thousands.
std::string UnitsGroup(double x, double& thousands) {
  const std::string units = FixedText(x, 0, 2);
  if (units == "1000.00") {
    thousands += 1;
    return "000.00";
  }
  return ZeroPadded(units, 6);
}

std::string Millions(double x) { return FixedText(x / kMillion, 6, 2) + " mil"; }

}  // namespace

std::string MoneyText(double amount) {
  double x = amount;
  if (!std::isfinite(x)) return FixedText(x, 14, 2);
  // Steps 1 and 2: the millions and the thousands.
  double millions = TakeGroups(x, kMillion);
  double thousands = TakeGroups(x, kThousand);
  // A negative amount never reaches a group: written without commas.
  if (x < 0) return FixedText(x, 14, 2);
  // The units group; its carry, and a thousands carry, go up one group.
  const std::string units = UnitsGroup(x, thousands);
  if (thousands >= kThousand) {
    thousands -= kThousand;
    millions += 1;
  }
  if (millions != 0) {
    return FixedText(millions, 3, 0) + "," + ZeroPadded(FixedText(thousands, 0, 0), 3) + "," +
           units;
  }
  if (thousands != 0) return FixedText(thousands, 7, 0) + "," + units;
  return FixedText(x, 14, 2);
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
    if (FixedText(-x, 0, 2) == "1000000.00") return Millions(x);
    return FixedText(x, 10, 2);
  }
  const std::string units = UnitsGroup(x, thousands);
  if (thousands >= kThousand) return Millions(kMillion);
  if (thousands != 0) return FixedText(thousands, 3, 0) + "," + units;
  return FixedText(x, 10, 2);
}

}  // namespace output
