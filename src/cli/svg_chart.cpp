/*
 * Draws a loan chart as one SVG page with two panels: the balance over time above, the yearly
 * interest and principal below. SvgChart writes the header, the hatch pattern and a white page,
 * then has BalancePanel and YearPanel append their elements to the same string. SVG paints in
 * document order, so whatever is appended later covers what came before. Both panels call
 * MoneyAxis first, because the top it returns is the scale for everything they plot. Vertical
 * positions are subtracted from a box's bottom, as y grows downwards.
 */
#include "cli/svg_chart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/output/cents.h"
#include "engine/output/text_fields.h"

namespace cli {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
// Both panels share these left and right edges; the space left of kLeft holds the money labels,
// which end 6 units before the axis.
constexpr double kLeft = 110;
constexpr double kRight = 770;
constexpr int kMostLabels = 10;

// A plot's box on the page.
struct Box {
  double top;
  double bottom;
};
constexpr Box kBalanceBox{70, 290};
constexpr Box kYearBox{370, 540};

std::string Number(double value) { return output::FixedText(value, 0, 1); }

// Works byte by byte; the characters replaced are all ASCII, so multi-byte UTF-8 sequences pass
// through unchanged.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// The text is escaped here, so callers pass it raw; anchor and more go into the tag as they are
// and must already be valid attributes.
std::string Text(double x, double y, const std::string& text, const std::string& anchor = "start",
                 const std::string& more = "") {
  return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + anchor + "\"" +
         more + ">" + Escaped(text) + "</text>\n";
}

std::string Line(double x1, double y1, double x2, double y2, const std::string& style) {
  return "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) +
         "\" y2=\"" + Number(y2) + "\" " + style + "/>\n";
}

std::string Rect(double x, double y, double width, double height, const std::string& style) {
  return "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(width) +
         "\" height=\"" + Number(height) + "\" " + style + "/>\n";
}

// A step of 1, 2, 2.5 or 5 times a power of ten that cuts the range into at
// most five parts.
double NiceStep(double range) {
  // For a range of 12,000 rough is 2,400 and power 1,000; factors 1 and 2 fall short, so the step
  // is 2.5 * 1,000 = 2,500. The floor of 0.01 keeps the logarithm defined for a range of zero.
  const double rough = std::max(range, 0.01) / 5;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    if (factor * power >= rough) return factor * power;
  }
  return 10 * power;
}

// Dollars as an axis shows them: $2,500, or $0.25 below a dollar's steps.
std::string MoneyLabel(double dollars, bool cents) {
  std::string text = DollarText(dollars);
  // Only a ".00" ending is cut, so a step of 2.5 gives $2.50 and then $5.
  if (!cents && text.ends_with(".00")) text.resize(text.size() - 3);
  return text;
}

// The money axis of a box from 0 to the top in dollars, with grid lines;
// answers the top.
double MoneyAxis(std::string& svg, const Box& box, double highest) {
  const double step = NiceStep(highest);
  // Rounds up to a whole number of steps: 12,000 with a step of 2,500 gives 12,500. The 1e-9 stops
  // a division error from adding an empty step, and the minimum of one step keeps the top above
  // zero, since callers divide by it.
  const double top = std::max(step, std::ceil(highest / step - 1e-9) * step);
  const bool cents = step < 1;
  // The half step of slack keeps the top grid line even if repeated addition drifts slightly past
  // the top.
  for (double value = 0; value <= top + step / 2; value += step) {
    const double y = box.bottom - (box.bottom - box.top) * value / top;
    svg += Line(kLeft, y, kRight, y, "stroke=\"#bbbbbb\" stroke-width=\"0.5\"");
    svg += Text(kLeft - 6, y + 4, MoneyLabel(value, cents), "end");
  }
  svg += Line(kLeft, box.top, kLeft, box.bottom, "stroke=\"black\"");
  svg += Line(kLeft, box.bottom, kRight, box.bottom, "stroke=\"black\"");
  return top;
}

double X(double month, double months) {
  // The minimum of one month avoids dividing by zero for a chart with no length.
  return kLeft + (kRight - kLeft) * month / std::max(months, 1.0);
}

// The time axis: the years of a schedule from its first payment, or a
// ledger's calendar years; at most so many labelled.
void TimeAxis(std::string& svg, const LoanChart& chart) {
  std::vector<std::pair<double, std::string>> ticks;
  if (chart.opened) {
    // The first tick is the January after the opening date; the break is the loop's only way out.
    for (int year = chart.opened->year + 1;; ++year) {
      const double month = MonthsFrom(*chart.opened, {.month = 1, .day = 1, .year = year});
      if (month > chart.months) break;
      ticks.emplace_back(month, std::to_string(year));
    }
  } else {
    for (int year = 0; year * 12 <= chart.months; ++year) {
      ticks.emplace_back(year * 12.0, std::to_string(year));
    }
  }
  // Rounded up so that no more than kMostLabels are written: 360 months give 31 ticks, every is 4,
  // and years 0, 4 up to 28 are labelled. The other years still get a tick mark.
  const std::size_t every = (ticks.size() + kMostLabels - 1) / kMostLabels;
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const double x = X(ticks[i].first, chart.months);
    svg += Line(x, kBalanceBox.bottom, x, kBalanceBox.bottom + 5, "stroke=\"black\"");
    if (i % std::max<std::size_t>(every, 1) == 0) {
      svg += Text(x, kBalanceBox.bottom + 18, ticks[i].second, "middle");
    }
  }
  svg += Text((kLeft + kRight) / 2, kBalanceBox.bottom + 36,
              chart.opened ? "date" : "years of the loan", "middle");
}

// A series as steps: each balance holds until the next point.
std::string Steps(const std::vector<BalancePoint>& series, double months, double top,
                  const std::string& style) {
  std::string points;
  double yBefore = 0;
  for (std::size_t i = 0; i < series.size(); ++i) {
    const double x = X(series[i].month, months);
    // A balance below zero is drawn on the axis, which starts at 0.
    const double dollars = std::max(0.0, output::Dollars(series[i].cents));
    const double y = kBalanceBox.bottom - (kBalanceBox.bottom - kBalanceBox.top) * dollars / top;
    // Going to the new x at the old height first makes the corner of the step; without this point
    // the line would slope between balances.
    if (i > 0) points += Number(x) + "," + Number(yBefore) + " ";
    points += Number(x) + "," + Number(y) + " ";
    yBefore = y;
  }
  return "<polyline fill=\"none\" " + style + " points=\"" + points + "\"/>\n";
}

// A legend entry: a sample line, or a box, then its name.
std::string LegendLine(double x, double y, const std::string& style, const std::string& name) {
  return Line(x, y - 4, x + 30, y - 4, style) + Text(x + 36, y, name);
}
std::string LegendBox(double x, double y, const std::string& style, const std::string& name) {
  return Rect(x, y - 11, 30, 12, style) + Text(x + 36, y, name);
}

constexpr const char* kBalanceStyle = "stroke=\"black\" stroke-width=\"2\"";
constexpr const char* kPlannedStyle =
    "stroke=\"#555555\" stroke-width=\"1.5\" stroke-dasharray=\"7 4\"";
// Refers to the pattern by the id "hatch" that SvgChart defines; the two names must match.
constexpr const char* kInterestStyle = "fill=\"url(#hatch)\" stroke=\"black\" stroke-width=\"0.8\"";
constexpr const char* kPrincipalStyle = "fill=\"#888888\" stroke=\"black\" stroke-width=\"0.8\"";

void BalancePanel(std::string& svg, const LoanChart& chart) {
  svg += Text(kLeft, kBalanceBox.top - 12, "Balance over the loan's life", "start",
              " font-weight=\"bold\"");
  const double top = MoneyAxis(svg, kBalanceBox, output::Dollars(HighestBalance(chart)));
  TimeAxis(svg, chart);
  // The planned line goes first so that the actual balance stays visible where they coincide.
  if (!chart.planned.empty()) {
    svg += Steps(chart.planned, chart.months, top, kPlannedStyle);
  }
  svg += Steps(chart.balance, chart.months, top, kBalanceStyle);
  const double x = kRight - 190;
  // Drawn after the curves so that its white fill keeps the legend readable over them; the taller
  // size makes room for the second entry.
  svg += Rect(x - 8, kBalanceBox.top + 6, 196, chart.planned.empty() ? 24 : 44,
              "fill=\"white\" stroke=\"black\" stroke-width=\"0.5\"");
  svg += LegendLine(x, kBalanceBox.top + 22, kBalanceStyle, chart.balanceName);
  if (!chart.planned.empty()) {
    svg += LegendLine(x, kBalanceBox.top + 42, kPlannedStyle, chart.plannedName);
  }
}

void YearPanel(std::string& svg, const LoanChart& chart) {
  svg += Text(kLeft, kYearBox.top - 12, "Interest and principal paid each year", "start",
              " font-weight=\"bold\"");
  double highest = 0.01;
  for (const YearPaid& year : chart.years) {
    // Negative parts count as zero here and in the bars below, so the tallest stack fits under the
    // axis top.
    highest = std::max(highest, output::Dollars(std::max<std::int64_t>(year.interest, 0) +
                                                std::max<std::int64_t>(year.principal, 0)));
  }
  const double top = MoneyAxis(svg, kYearBox, highest);
  const double slot = (kRight - kLeft) / std::max<std::size_t>(chart.years.size(), 1);
  const std::size_t every = (chart.years.size() + kMostLabels - 1) / kMostLabels;
  const double scale = (kYearBox.bottom - kYearBox.top) / top;
  for (std::size_t i = 0; i < chart.years.size(); ++i) {
    const YearPaid& year = chart.years[i];
    // A bar fills 70% of its slot with 15% free on either side: 30 years give slots of 22 and bars
    // 15.4 wide.
    const double x = kLeft + slot * (static_cast<double>(i) + 0.15);
    const double interest = output::Dollars(std::max<std::int64_t>(year.interest, 0)) * scale;
    const double principal = output::Dollars(std::max<std::int64_t>(year.principal, 0)) * scale;
    svg += Rect(x, kYearBox.bottom - interest, slot * 0.7, interest, kInterestStyle);
    // A rectangle is placed by its top edge, so the principal starts above the interest by
    // subtracting both heights.
    svg += Rect(x, kYearBox.bottom - interest - principal, slot * 0.7, principal, kPrincipalStyle);
    if (i % std::max<std::size_t>(every, 1) == 0) {
      svg += Text(x + slot * 0.35, kYearBox.bottom + 18, std::to_string(year.year), "middle");
    }
  }
  svg += Text((kLeft + kRight) / 2, kYearBox.bottom + 36,
              chart.opened ? "calendar year" : "year of the loan", "middle");
  const double x = kRight - 190;
  svg += Rect(x - 8, kYearBox.top - 34, 196, 24, "fill=\"white\" stroke=\"none\"");
  svg += LegendBox(x, kYearBox.top - 16, kInterestStyle, "interest");
  svg += LegendBox(x + 100, kYearBox.top - 16, kPrincipalStyle, "principal");
}

}  // namespace

std::string SvgChart(const LoanChart& chart) {
  const std::string size = std::to_string(kWidth) + "\" height=\"" + std::to_string(kHeight);
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      size + "\" viewBox=\"0 0 " + std::to_string(kWidth) + " " + std::to_string(kHeight) +
      "\" font-family=\"sans-serif\" font-size=\"12\">\n";
  // Escaped explicitly, because this element is not written through Text, which does it for the
  // visible heading.
  svg += "<title>" + Escaped(chart.title) + "</title>\n";
  svg +=
      "<defs><pattern id=\"hatch\" width=\"6\" height=\"6\" patternUnits=\"userSpaceOnUse\" "
      "patternTransform=\"rotate(45)\"><rect width=\"6\" height=\"6\" fill=\"white\"/>"
      "<line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"6\" stroke=\"black\" stroke-width=\"1.5\"/>"
      "</pattern></defs>\n";
  svg += Rect(0, 0, kWidth, kHeight, "fill=\"white\"");
  svg += Text(kLeft, 30, chart.title, "start", " font-size=\"16\" font-weight=\"bold\"");
  BalancePanel(svg, chart);
  YearPanel(svg, chart);
  return svg + "</svg>\n";
}

}  // namespace cli
