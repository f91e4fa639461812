#include "cli/text_chart.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "cli/ledger_dates.h"
#include "engine/output/cents.h"
#include "engine/output/money_format.h"
#include "engine/output/text_fields.h"

namespace cli {
namespace {

using output::RightAligned;

constexpr int kLabelWidth = 14;  // $10,000,000.00
constexpr int kBarWidth = 46;

// The characters of one chart: Unicode blocks and lines, or ASCII.
struct Glyphs {
  const char* eighths[9];  // a cell filled from the bottom, 0 to 8 eighths
  const char* planned;     // a cell of the planned balance
  const char* interest;    // the interest part of a year's bar
  const char* principal;
  const char* tick;  // the side with a label
  const char* side;
  const char* corner;
  const char* bottom;
};

constexpr Glyphs kUnicode{
    {" ", "\u2581", "\u2582", "\u2583", "\u2584", "\u2585", "\u2586", "\u2587", "\u2588"},
    "\u2592",
    "\u2591",
    "\u2588",
    "\u2524",
    "\u2502",
    "\u2514",
    "\u2500"};
constexpr Glyphs kAscii{
    {" ", " ", " ", " ", "#", "#", "#", "#", "#"}, ":", "=", "#", "+", "|", "+", "-"};

std::string Money(std::int64_t cents) { return DollarText(output::Dollars(cents)); }

std::string Repeated(const char* glyph, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += glyph;
  return text;
}

// A series' height at a month, in eighths of a row; none past its last
// point by more than half a column.
int Eighths(const std::vector<BalancePoint>& series, double month, double column,
            std::int64_t highest) {
  if (series.empty() || month > series.back().month + column / 2) return 0;
  const double share = std::max<double>(0, static_cast<double>(BalanceAt(series, month))) /
                       static_cast<double>(highest);
  return static_cast<int>(std::lround(std::min(share, 1.0) * kChartRows * 8));
}

// The glyph of a row for a height in eighths; rows count from the top.
const char* Cell(const Glyphs& glyphs, int eighths, int row) {
  const int fill = std::clamp(eighths - (kChartRows - 1 - row) * 8, 0, 8);
  return glyphs.eighths[fill];
}
const char* PlannedCell(const Glyphs& glyphs, int eighths, int row) {
  const int fill = std::clamp(eighths - (kChartRows - 1 - row) * 8, 0, 8);
  return fill >= 4 ? glyphs.planned : " ";
}

// The time of the chart at a month: "month 30", or the month of the year
// ("1992-07") on a ledger's axis.
std::string TimeLabel(const LoanChart& chart, double month) {
  if (!chart.opened) return std::to_string(static_cast<int>(std::lround(month)));
  const int months = chart.opened->year * 12 + chart.opened->month - 1 +
                     static_cast<int>(std::floor(month + 1e-9));
  return IsoDate({.month = months % 12 + 1, .day = 1, .year = months / 12}).substr(0, 7);
}

// The labels at the start, the middle and the end of the time axis.
std::string TimeAxis(const LoanChart& chart) {
  std::string line =
      RightAligned(chart.opened ? "" : "months", kLabelWidth) + std::string(1 + kChartColumns, ' ');
  const std::string first = TimeLabel(chart, 0);
  const std::string middle = TimeLabel(chart, chart.months / 2);
  const std::string last = TimeLabel(chart, chart.months);
  line.replace(kLabelWidth + 1, first.size(), first);
  if (middle != first && middle != last) {
    line.replace(kLabelWidth + 1 + kChartColumns / 2 - middle.size() / 2, middle.size(), middle);
  }
  line.replace(line.size() - last.size(), last.size(), last);
  return line + "\n";
}

std::string BalancePlot(const LoanChart& chart, const Glyphs& glyphs) {
  const std::int64_t highest = HighestBalance(chart);
  const bool pairs = !chart.planned.empty();
  const int times = pairs ? kChartColumns / 2 : kChartColumns;
  std::vector<int> balance;
  std::vector<int> planned;
  const double column = chart.months / (times - 1);
  for (int c = 0; c < times; ++c) {
    const double month = chart.months * c / (times - 1);
    balance.push_back(Eighths(chart.balance, month, column, highest));
    if (pairs) planned.push_back(Eighths(chart.planned, month, column, highest));
  }
  std::string text;
  for (int row = 0; row < kChartRows; ++row) {
    const bool labelled = row == 0 || row == kChartRows / 2;
    const std::int64_t at = highest * (kChartRows - row) / kChartRows;
    text += RightAligned(labelled ? Money(at) : "", kLabelWidth) +
            (labelled ? glyphs.tick : glyphs.side);
    std::string cells;
    for (int c = 0; c < times; ++c) {
      cells += Cell(glyphs, balance[c], row);
      if (pairs) cells += PlannedCell(glyphs, planned[c], row);
    }
    while (cells.ends_with(' ')) cells.pop_back();
    text += cells + "\n";
  }
  text += RightAligned(Money(0), kLabelWidth) + glyphs.corner +
          Repeated(glyphs.bottom, kChartColumns) + "\n";
  text += TimeAxis(chart);
  text += std::string(kLabelWidth + 1, ' ') + glyphs.eighths[8] + " " + chart.balanceName;
  if (pairs) text += "   " + std::string(glyphs.planned) + " " + chart.plannedName;
  return text + "\n";
}

// A year's bar: the interest, then the principal, in columns of the most a
// year paid; the principal part by the whole bar's length less the interest's.
std::string Bar(const YearPaid& year, std::int64_t most, const Glyphs& glyphs) {
  const auto length = [most](std::int64_t cents) {
    return static_cast<int>(std::lround(static_cast<double>(std::max<std::int64_t>(cents, 0)) /
                                        static_cast<double>(most) * kBarWidth));
  };
  const int interest = length(year.interest);
  const int whole =
      std::max(length(year.interest + std::max<std::int64_t>(year.principal, 0)), interest);
  return Repeated(glyphs.interest, interest) + Repeated(glyphs.principal, whole - interest);
}

std::string YearLine(const std::string& label, std::int64_t interest, std::int64_t principal) {
  return RightAligned(label, 5) + "  $" + output::MoneyShortText(output::Dollars(interest)) +
         "  $" + output::MoneyShortText(output::Dollars(principal));
}

std::string YearTable(const LoanChart& chart, const Glyphs& glyphs) {
  std::int64_t most = 1;
  std::int64_t interest = 0;
  std::int64_t principal = 0;
  for (const YearPaid& year : chart.years) {
    most = std::max(
        most, std::max<std::int64_t>(year.interest, 0) + std::max<std::int64_t>(year.principal, 0));
    interest += year.interest;
    principal += year.principal;
  }
  std::string text = "Year" + RightAligned("Interest", 14) + RightAligned("Principal", 13) + "   " +
                     glyphs.interest + " interest  " + glyphs.principal + " principal\n";
  for (const YearPaid& year : chart.years) {
    text += YearLine(std::to_string(year.year), year.interest, year.principal) + "  " +
            Bar(year, most, glyphs) + "\n";
  }
  return text + YearLine("Total", interest, principal) + "\n";
}

}  // namespace

bool NamesUtf8(std::string_view locale) {
  std::string lower(locale);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const std::size_t dot = lower.find('.');
  if (dot == std::string::npos) return false;
  std::string codeset = lower.substr(dot + 1, lower.find('@') - dot - 1);
  std::erase(codeset, '-');
  return codeset == "utf8";
}

std::string TextChart(const LoanChart& chart, bool utf8) {
  const Glyphs& glyphs = utf8 ? kUnicode : kAscii;
  return chart.title + "\n\n" + BalancePlot(chart, glyphs) + "\n" + YearTable(chart, glyphs);
}

}  // namespace cli
