/*
 * Declares the options that choose a command's format and destination, and writes records of
 * figures as CSV or JSON. The option functions fill an OutputOptions, from which Printed makes the
 * run's result; it opens no file itself but passes the path on. CsvLines and JsonObject both rely
 * on PlainNumber's empty text to tell a missing number.
 */
#include "cli/output_format.h"

#include <cmath>

#include "engine/output/text_fields.h"

namespace cli {

void AddOutputOptions(Command& command, OutputOptions& options) {
  Option csv =
      command.AddFlag("--csv", options.csv, "print CSV: a header line, then plain numbers");
  const Option json = command.AddFlag("--json", options.json, "print JSON, numbers as numbers");
  // ChosenFormat would let CSV win if both flags were set, so the two are kept apart here.
  csv.Excludes(json);
  AddOutputFileOption(command, options);
}

void AddOutputFileOption(Command& command, OutputOptions& options) {
  command
      .AddOption(
          "--output", [&options](const std::string& path) { options.output = path; },
          "write the output to FILE instead of standard output, whole or not at all (- is "
          "standard output)")
      .TypeName("FILE");
}

CliRun Printed(std::string text, const OutputOptions& options) {
  if (options.output && options.output->empty()) return BadValue("--output \"\": no file named");
  // A "-" leaves outputPath unset, just as when the option is not given.
  if (options.output == "-") return {.out = std::move(text)};
  return {.out = std::move(text), .outputPath = options.output};
}

std::string PlainNumber(double value, int decimals) {
  return std::isfinite(value) ? output::FixedText(value, 0, decimals) : "";
}

std::string CsvLines(const std::vector<std::vector<Figure>>& records) {
  // Without records there are no names to take a header from, so the text is empty altogether.
  if (records.empty()) return "";
  std::string text;
  for (const Figure& figure : records.front()) {
    if (&figure != &records.front().front()) text += ',';
    text += figure.name;
  }
  text += '\n';
  for (const auto& record : records) {
    for (const Figure& figure : record) {
      if (&figure != &record.front()) text += ',';
      // Text is written as it stands, without quotes, so it must hold no comma, quote or line end.
      // JsonObject likewise escapes nothing.
      text += figure.text.empty() ? PlainNumber(figure.value, figure.decimals) : figure.text;
    }
    text += '\n';
  }
  return text;
}

std::string JsonObject(const std::vector<Figure>& figures) {
  std::string text = "{";
  for (const Figure& figure : figures) {
    if (&figure != &figures.front()) text += ", ";
    text += '"' + std::string(figure.name) + "\": ";
    if (!figure.text.empty()) {
      text += '"' + figure.text + '"';
    } else {
      const std::string number = PlainNumber(figure.value, figure.decimals);
      text += number.empty() ? "null" : number;
    }
  }
  return text + "}";
}

}  // namespace cli
