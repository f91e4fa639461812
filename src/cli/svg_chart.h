#pragma once
#include <string>

#include "cli/loan_chart.h"

// A loan's chart as an SVG document.
namespace cli {

// The balance over time above each year's interest and principal, as
// stacked bars; money and times (a ledger's dates) on the axes, a legend.
// Black, greys, dashes and hatching, so that it reads printed in black and
// white.
std::string SvgChart(const LoanChart& chart);

}  // namespace cli
