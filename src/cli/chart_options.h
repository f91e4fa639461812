#pragma once
#include <optional>
#include <string>

#include "cli/cli_run.h"
#include "cli/command.h"
#include "cli/loan_chart.h"
#include "cli/output_format.h"

// --chart and --svg FILE of the commands that chart a loan.
namespace cli {

struct ChartOptions {
  bool text = false;               // --chart
  std::optional<std::string> svg;  // --svg FILE
  bool Wanted() const { return text || svg.has_value(); }
};

// --chart (not with --csv or --json) and --svg FILE (with none of them nor
// --output); the command's output options are added first.
void AddChartOptions(Command& command, ChartOptions& options);

// The chart asked for: the text chart printed as the output options say, or
// the SVG document written whole into its file (to standard output for -).
CliRun Charted(const LoanChart& chart, const ChartOptions& options, const OutputOptions& output,
               bool utf8);

}  // namespace cli
