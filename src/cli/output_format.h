#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_run.h"
#include "cli/command.h"

// How a command that prints a table prints it, and where.
namespace cli {

enum class Format { Text, Csv, Json };

struct OutputOptions {
  bool csv = false;
  bool json = false;
  std::optional<std::string> output;  // the file to write instead of standard output, or "-"
  Format ChosenFormat() const { return csv ? Format::Csv : json ? Format::Json : Format::Text; }
};

// --csv, --json (not both) and --output FILE.
void AddOutputOptions(Command& command, OutputOptions& options);
// --output FILE alone.
void AddOutputFileOption(Command& command, OutputOptions& options);

// A successful run that prints text: to standard output (also for
// --output -), or whole into the --output file (an empty name is a bad
// value).
CliRun Printed(std::string text, const OutputOptions& options);

// A figure as a plain number with the given decimals ("8000.00", "60"); an
// empty text for a figure that is not a finite number.
std::string PlainNumber(double value, int decimals);

// One named figure of a CSV or JSON record: a number with its decimals, or a
// letter (the loan method) when text is set.
struct Figure {
  std::string_view name;
  double value = 0;
  int decimals = 2;
  std::string text;
};

// A CSV header line and the lines of the records (each line ended).
std::string CsvLines(const std::vector<std::vector<Figure>>& records);
// A JSON object of the figures on one line, without a line end; a figure
// that is not a finite number is null.
std::string JsonObject(const std::vector<Figure>& figures);

}  // namespace cli
