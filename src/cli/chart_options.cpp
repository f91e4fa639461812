/*
 * Declares the two ways to ask for a chart on a command and prints the one chosen. AddChartOptions
 * settles which options exclude each other, so the parser refuses a clash before Charted reads the
 * filled ChartOptions.
 */
#include "cli/chart_options.h"

#include <CLI/CLI.hpp>

#include "cli/svg_chart.h"
#include "cli/text_chart.h"

namespace cli {

void AddChartOptions(CLI::App& command, ChartOptions& options) {
  CLI::Option* text = command.add_flag(
      "--chart", options.text,
      "print a chart: the balance over time, then each year's interest and principal");
  // The callback keeps a reference to options, which must therefore live until the command line is
  // parsed.
  CLI::Option* svg =
      command
          .add_option_function<std::string>(
              "--svg", [&options](const std::string& path) { options.svg = path; },
              "write the chart as an SVG document to FILE instead, whole or not at all (- is "
              "standard output)")
          ->type_name("FILE");
  svg->excludes(text);
  // Only options declared by now are found; one added later would not be excluded.
  for (const char* name : {"--csv", "--json"}) {
    if (CLI::Option* format = command.get_option_no_throw(name)) {
      text->excludes(format);
      svg->excludes(format);
    }
  }
  if (CLI::Option* output = command.get_option_no_throw("--output")) svg->excludes(output);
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
