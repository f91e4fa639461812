#include "cli/chart_options.h"

#include "cli/svg_chart.h"
#include "cli/text_chart.h"

namespace cli {

void AddChartOptions(Command& command, ChartOptions& options) {
  Option text = command.AddFlag(
      "--chart", options.text,
      "print a chart: the balance over time, then each year's interest and principal");
  Option svg = command
                   .AddOption(
                       "--svg", [&options](const std::string& path) { options.svg = path; },
                       "write the chart as an SVG document to FILE instead, whole or not at all "
                       "(- is standard output)")
                   .TypeName("FILE");
  svg.Excludes(text);
  for (const char* name : {"--csv", "--json"}) {
    if (const std::optional<Option> format = command.FindOption(name)) {
      text.Excludes(*format);
      svg.Excludes(*format);
    }
  }
  if (const std::optional<Option> output = command.FindOption("--output")) svg.Excludes(*output);
}

CliRun Charted(const LoanChart& chart, const ChartOptions& options, const OutputOptions& output,
               bool utf8) {
  if (options.svg) {
    if (options.svg->empty()) return BadValue("--svg \"\": no file named");
    return Printed(SvgChart(chart), OutputOptions{.output = *options.svg});
  }
  return Printed(TextChart(chart, utf8), output);
}

}  // namespace cli
