/*
 * Adds the npv, irr, xnpv and xirr subcommands, which value cash flows or find their rate of
 * return. A Define function binds the options to a shared FlowOptions and sets an action; when the
 * action runs, a Run function parses the rate or guess, then the flows, calls the calculation and
 * formats the result. Parsing steps answer a variant of value or problem, and the first problem
 * ends the run as a bad value. Rates are percentages in options and output but fractions in the
 * calculations, so they are divided by 100 going in and multiplied by 100 coming out.
 */
#include "cli/cash_flow_command.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "cli/cash_flow_input.h"
#include "cli/command.h"
#include "cli/output_format.h"
#include "engine/calc/cash_flows.h"
#include "engine/entry/number_text.h"
#include "engine/output/text_fields.h"
#include "engine/tracker/file_errors.h"

namespace cli {
namespace {

// kMostCsvBytes with its commas.
constexpr std::string_view kMostCsvText = "1,048,576";
constexpr int kRateDecimals = 8;      // of a rate found, in CSV and JSON
constexpr int kTextRateDecimals = 6;  // in plain text
// Column at which values start in plain text, so that they line up under one another.
constexpr int kLabelWidth = 20;

// What the options hold once the command line is parsed.
struct FlowOptions {
  std::string rate;                // npv, xnpv
  // Kept as text because it is used twice: ReadRate parses it, and NoRate quotes it as written.
  // The default goes the same way and becomes 0.10 for the search.
  std::string guess = "10";        // irr, xirr
  std::vector<std::string> flows;  // --flows or --flow
  // Empty unless the option was given; ReadDatedFlows takes the file when it is set and the --flow
  // list otherwise.
  std::optional<std::string> csv;  // --flows-csv
  OutputOptions output;
};

// A rate in percent as an option gives it, with the decimals it was written with.
struct GivenRate {
  double percent = 0;
  int decimals = 2;
};

// Answers the rate, or a message that opens with the option's name and its text. The text is taken
// by value because its commas are removed before parsing: "1,234.5" is read as 1234.5.
std::variant<GivenRate, std::string> ReadRate(std::string_view option, std::string text) {
  // Built before the commas go, so the message quotes what was typed; an empty value is shown as a
  // pair of quotes.
  const std::string problem = std::string(option) + " " + (text.empty() ? "\"\"" : text) + ": ";
  std::erase(text, ',');
  const auto value = entry::ParseReal(text);
  if (!value || !std::isfinite(*value)) return problem + "Invalid numeric representation...";
  // At -100% the factor 1 + rate is 0 and discounting would divide by it; below that the factor is
  // negative.
  if (*value <= -100) return problem + "a rate must be above -100%";
  const std::size_t point = text.find('.');
  // Counts the characters after the point: "7.125" has 5 characters with the point at index 1, so
  // 5 - 1 - 1 = 3. A rate without a point counts 0, and the clamp then shows it with 2 decimals;
  // more than 10 are cut to 10.
  const int written = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
  return GivenRate{.percent = *value, .decimals = std::clamp(written, 2, 10)};
}

std::string Labelled(std::string_view label, const std::string& value) {
  std::string line = std::string(label) + ":";
  // Pads to the label width but leaves at least one space. "Rate:" has 5 characters and gets 15
  // spaces, "Net present value:" has 18 and gets 2; a label of 20 or more would still be parted
  // from its value.
  line.resize(std::max<std::size_t>(line.size() + 1, kLabelWidth), ' ');
  return line + value + "\n";
}

std::string Dollars(double amount) {
  const std::string text = output::FixedText(amount, 0, 2);
  // Moves the minus sign in front of the dollar sign: "-12.50" becomes "-$12.50".
  return text.starts_with('-') ? "-$" + text.substr(1) : "$" + text;
}

std::string Percent(double percent, int decimals) {
  return output::FixedText(percent, 0, decimals) + "%";
}

// Periods are numbered from 0, so 3 flows read "3, periods 0 to 2" and a single one "1, period 0".
// The count must be at least 1, as count - 1 is unsigned and would wrap at 0.
std::string PeriodsText(std::size_t count) {
  return std::to_string(count) +
         (count == 1 ? ", period 0" : ", periods 0 to " + std::to_string(count - 1));
}

// The flows may come in any date order, so the earliest and latest are searched for instead of
// taking the two ends. Needs at least one flow, because both iterators are dereferenced.
std::string DaysText(const std::vector<calc::DatedFlow>& flows) {
  const auto [first, last] = std::minmax_element(
      flows.begin(), flows.end(),
      [](const calc::DatedFlow& a, const calc::DatedFlow& b) { return a.day < b.day; });
  const std::string count = std::to_string(flows.size()) + ", ";
  if (first->day == last->day) return count + "on " + DayText(first->day);
  return count + DayText(first->day) + " to " + DayText(last->day);
}

// The output of figures: the lines of plain text, or the figures in CSV or
// JSON.
CliRun Result(const std::string& text, const std::vector<Figure>& figures,
              const OutputOptions& output) {
  // Text is the case that leaves the switch, to be printed below. The CSV is made of a single
  // record holding all the figures.
  switch (output.ChosenFormat()) {
    case Format::Csv:
      return Printed(CsvLines({figures}), output);
    case Format::Json:
      return Printed(JsonObject(figures) + "\n", output);
    case Format::Text:
      break;
  }
  return Printed(text, output);
}

// Why the flows have no rate, on one line.
std::string NoRate(calc::RateProblem problem, const std::string& guess) {
  // The first two reasons follow from the signs of the flows, whatever the guess. The last depends
  // on where the search began, so it quotes the guess as the user wrote it.
  switch (problem) {
    case calc::RateProblem::NoNegativeFlow:
      return "no rate: every flow is 0 or more, and a rate needs a negative flow and a positive "
             "one";
    case calc::RateProblem::NoPositiveFlow:
      return "no rate: every flow is 0 or less, and a rate needs a negative flow and a positive "
             "one";
    case calc::RateProblem::NotFound:
      break;
  }
  return "no rate found: the search from --guess " + guess +
         "% does not converge to a rate at which the flows' value is 0";
}

// A rate found, in percent, or the bad value of its problem.
std::variant<double, CliRun> RateFound(const std::variant<double, calc::RateProblem>& found,
                                       const std::string& guess) {
  if (const auto* problem = std::get_if<calc::RateProblem>(&found)) {
    return BadValue(NoRate(*problem, guess));
  }
  // The search answers a fraction: 0.085 becomes 8.5 percent.
  return std::get<double>(found) * 100;
}

std::variant<std::vector<calc::DatedFlow>, CliRun> ReadDatedFlows(const FlowOptions& options,
                                                                  const FileReader& read) {
  // Every failure inside the lambda is a plain string, so a bad --flow and a bad file are turned
  // into a bad value at one place below.
  const auto parsed = [&]() -> std::variant<std::vector<calc::DatedFlow>, std::string> {
    if (!options.csv) return ParseDatedFlows(options.flows);
    const std::string& path = *options.csv;
    // Asks for one byte beyond the limit: a file of exactly 1,048,576 bytes is accepted, while one
    // more byte shows that the file is too large without reading the rest.
    const FileBytes file = read(path, kMostCsvBytes + 1);
    if (file.error != 0) return path + ": " + std::string(tracker::OpenErrorText(file.error));
    if (file.bytes.size() > kMostCsvBytes) {
      return path + ": larger than " + std::string(kMostCsvText) + " bytes";
    }
    // The parser gets a view of the bytes and not a copy, so file has to stay alive during the
    // call.
    const auto flows =
        ParseFlowsCsv({reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()});
    if (const auto* problem = std::get_if<std::string>(&flows)) return path + " " + *problem;
    // A file that parses but holds no flow stops here, since DaysText and RunXnpv both need a
    // first flow.
    if (std::get<std::vector<calc::DatedFlow>>(flows).empty()) return path + ": no flows";
    return flows;
  }();
  if (const auto* problem = std::get_if<std::string>(&parsed)) return BadValue(*problem);
  return std::get<std::vector<calc::DatedFlow>>(parsed);
}

// The rate is checked before the flows, so when both are wrong the message is about the rate.
CliRun RunNpv(const FlowOptions& options) {
  const auto rate = ReadRate("--rate", options.rate);
  if (const auto* problem = std::get_if<std::string>(&rate)) return BadValue(*problem);
  const auto parsed = ParseFlowList(options.flows);
  if (const auto* problem = std::get_if<std::string>(&parsed)) return BadValue(*problem);
  const auto& flows = std::get<std::vector<double>>(parsed);
  const GivenRate given = std::get<GivenRate>(rate);
  // With a rate of 10 and flows -1000, 600, 600 the sum is -1000 + 600 / 1.1 + 600 / 1.21, which
  // is about 41.32.
  const double value = calc::NetPresentValue(given.percent / 100, flows);
  // Finite inputs can still overflow: a rate just above -100% divides later flows by a power of a
  // number close to 0.
  if (!std::isfinite(value)) return BadValue("the net present value is too large for a number");
  const std::string text = Labelled("Flows", PeriodsText(flows.size())) +
                           Labelled("Rate", Percent(given.percent, given.decimals) + " a period") +
                           Labelled("Net present value", Dollars(value));
  // The rate keeps the decimals it was typed with, and the count is a whole number held in a
  // double, hence 0 decimals.
  return Result(text,
                {{.name = "rate", .value = given.percent, .decimals = given.decimals},
                 {.name = "flows", .value = static_cast<double>(flows.size()), .decimals = 0},
                 {.name = "npv", .value = value}},
                options.output);
}

CliRun RunIrr(const FlowOptions& options) {
  const auto guess = ReadRate("--guess", options.guess);
  if (const auto* problem = std::get_if<std::string>(&guess)) return BadValue(*problem);
  const auto parsed = ParseFlowList(options.flows);
  if (const auto* problem = std::get_if<std::string>(&parsed)) return BadValue(*problem);
  const auto& flows = std::get<std::vector<double>>(parsed);
  // The guess goes in as a fraction for the search and as the typed text for the message. Flows of
  // -100 and 110 give 0.10, shown as 10.000000%.
  const auto found = RateFound(
      calc::InternalRateOfReturn(flows, std::get<GivenRate>(guess).percent / 100), options.guess);
  if (const auto* refused = std::get_if<CliRun>(&found)) return *refused;
  const double rate = std::get<double>(found);
  const std::string text =
      Labelled("Flows", PeriodsText(flows.size())) +
      Labelled("Internal rate", Percent(rate, kTextRateDecimals) + " a period");
  // CSV and JSON get the rate with 8 decimals, where the plain text above shows 6.
  return Result(text,
                {{.name = "flows", .value = static_cast<double>(flows.size()), .decimals = 0},
                 {.name = "irr", .value = rate, .decimals = kRateDecimals}},
                options.output);
}

// Works as RunNpv does, but with dated flows, which may come from a file through read, and with a
// rate a year in place of one a period.
CliRun RunXnpv(const FlowOptions& options, const FileReader& read) {
  const auto rate = ReadRate("--rate", options.rate);
  if (const auto* problem = std::get_if<std::string>(&rate)) return BadValue(*problem);
  const auto parsed = ReadDatedFlows(options, read);
  if (const auto* refused = std::get_if<CliRun>(&parsed)) return *refused;
  const auto& flows = std::get<std::vector<calc::DatedFlow>>(parsed);
  const GivenRate given = std::get<GivenRate>(rate);
  const double value = calc::DatedNetPresentValue(given.percent / 100, flows);
  if (!std::isfinite(value)) return BadValue("the net present value is too large for a number");
  // The value is dated to the flow given first, which need not be the earliest. The Flows line, by
  // contrast, runs from the earliest date to the latest.
  const std::string on = DayText(flows.front().day);
  const std::string text = Labelled("Flows", DaysText(flows)) +
                           Labelled("Rate", Percent(given.percent, given.decimals) + " a year") +
                           Labelled("Net present value", Dollars(value) + " on " + on);
  return Result(text,
                {{.name = "rate", .value = given.percent, .decimals = given.decimals},
                 {.name = "flows", .value = static_cast<double>(flows.size()), .decimals = 0},
                 {.name = "date", .text = on},
                 {.name = "xnpv", .value = value}},
                options.output);
}

CliRun RunXirr(const FlowOptions& options, const FileReader& read) {
  const auto guess = ReadRate("--guess", options.guess);
  if (const auto* problem = std::get_if<std::string>(&guess)) return BadValue(*problem);
  const auto parsed = ReadDatedFlows(options, read);
  if (const auto* refused = std::get_if<CliRun>(&parsed)) return *refused;
  const auto& flows = std::get<std::vector<calc::DatedFlow>>(parsed);
  // Same handling as in RunIrr; the guess and the rate found are yearly here, because the flows
  // carry dates.
  const auto found = RateFound(
      calc::DatedInternalRate(flows, std::get<GivenRate>(guess).percent / 100), options.guess);
  if (const auto* refused = std::get_if<CliRun>(&found)) return *refused;
  const double rate = std::get<double>(found);
  const std::string text = Labelled("Flows", DaysText(flows)) +
                           Labelled("Internal rate", Percent(rate, kTextRateDecimals) + " a year");
  return Result(text,
                {{.name = "flows", .value = static_cast<double>(flows.size()), .decimals = 0},
                 {.name = "xirr", .value = rate, .decimals = kRateDecimals}},
                options.output);
}

// How --flows is written.
constexpr const char* kFlowsFooter =
    "--flows may be repeated, its flows following the ones before; its commas part\n"
    "the flows, so an amount has no thousands commas.";
// Which rate is given where several fit.
constexpr const char* kGuessFooter =
    "The flows need a negative amount and a positive one. Where several rates fit,\n"
    "the one given is the one Newton's method reaches from --guess (10% when none is\n"
    "given), as spreadsheets find it; where that reaches none, the nearest to the\n"
    "guess at which the flows' value changes sign. Where there is no rate, or none is\n"
    "found, the reason is told on standard error (exit code 1).";

constexpr const char* kDatesFooter =
    "Dates are ISO (2024-01-31) or month-day-year (1-31-2024, 1/31/24): a year of two\n"
    "digits is 1980 to 2079 (80-99 are 1980-1999, 00-79 are 2000-2079). A --flows-csv\n"
    "file holds a flow a line: its date and amount in the columns a header line names\n"
    "date and amount, or else in the first two; cells may be quoted (\"1,000.00\").";

void AddPeriodicFlows(Command& command, FlowOptions& options) {
  command
      .AddOption("--flows", options.flows,
                 "amounts separated by commas: the flow at time 0, then one a period")
      .Required()
      .TypeName("A,B,...");
}

void AddDatedFlows(Command& command, FlowOptions& options) {
  // Both ways of giving dated flows sit in one group, so that the requirement set at the end
  // covers them together and neither option has to be marked as required.
  Command flows = command.AddOptionGroup("flows", "a --flow for each flow, or a CSV file of them");
  flows
      .AddOption("--flow", options.flows,
                 "a flow: its date (ISO or m-d-y) and amount; one for each")
      .TypeName("DATE:AMOUNT");
  // A callback fills the optional, which leaves it unset when the option is not used; that is what
  // ReadDatedFlows tests.
  flows
      .AddOption(
          "--flows-csv", [&options](const std::string& path) { options.csv = path; },
          "the flows from a CSV file of dates and amounts")
      .TypeName("FILE");
  // Asks for one of the group's options, so that ReadDatedFlows has either a list or a file to
  // work from.
  flows.RequireOptions(1);
}

// per is wording for the help text ("a period" or "a year") and does not change how the rate is
// read.
void AddRate(Command& command, FlowOptions& options, const char* per) {
  command.AddOption("--rate", options.rate, std::string("rate ") + per + " in percent, above -100")
      .Required()
      .TypeName("NUMBER");
}

void AddGuess(Command& command, FlowOptions& options, const char* per) {
  // Not required: without it FlowOptions keeps its own default, which the help text repeats and
  // which has to be changed together with it.
  command
      .AddOption("--guess", options.guess,
                 std::string("the search's start, in percent ") + per + " (default 10)")
      .TypeName("NUMBER");
}

void DefineNpv(Command& npv) {
  // Shared because the options are bound by reference now and read when the action runs, after
  // this function has returned. The copy of the pointer held by the action keeps them alive until
  // then.
  auto npvOptions = std::make_shared<FlowOptions>();
  AddRate(npv, *npvOptions, "a period");
  AddPeriodicFlows(npv, *npvOptions);
  AddOutputOptions(npv, npvOptions->output);
  npv.Footer(
      std::string("\nflow0 + flow1 / (1 + rate) + flow2 / (1 + rate)^2 + ...: a spreadsheet's\n"
                  "NPV(rate, flow1, flow2, ...) + flow0, as its NPV puts its first value a\n"
                  "period on.\n") +
      kFlowsFooter);
  npv.SetAction([npvOptions] { return RunNpv(*npvOptions); });
}

void DefineIrr(Command& irr) {
  auto irrOptions = std::make_shared<FlowOptions>();
  AddPeriodicFlows(irr, *irrOptions);
  AddGuess(irr, *irrOptions, "a period");
  AddOutputOptions(irr, irrOptions->output);
  irr.Footer(std::string("\nA spreadsheet's IRR.\n") + kGuessFooter + "\n" + kFlowsFooter);
  irr.SetAction([irrOptions] { return RunIrr(*irrOptions); });
}

void DefineXnpv(Command& xnpv, const FileReader& read) {
  auto xnpvOptions = std::make_shared<FlowOptions>();
  AddRate(xnpv, *xnpvOptions, "a year");
  AddDatedFlows(xnpv, *xnpvOptions);
  AddOutputOptions(xnpv, xnpvOptions->output);
  xnpv.Footer(
      std::string(
          "\nEach flow is divided by (1 + rate) ^ (days from the first flow's date / 365),\n"
          "as a spreadsheet's XNPV counts (a flow dated before the first is carried\n"
          "forward to it).\n") +
      kDatesFooter);
  // The action takes its own copy of read along with the options, so it does not depend on this
  // function's reference when it runs.
  xnpv.SetAction([xnpvOptions, read] { return RunXnpv(*xnpvOptions, read); });
}

void DefineXirr(Command& xirr, const FileReader& read) {
  auto xirrOptions = std::make_shared<FlowOptions>();
  AddDatedFlows(xirr, *xirrOptions);
  AddGuess(xirr, *xirrOptions, "a year");
  AddOutputOptions(xirr, xirrOptions->output);
  // Dividing by 365 holds for leap years too, so a flow 366 days on counts as slightly more than
  // one year.
  xirr.Footer(
      std::string("\nA spreadsheet's XIRR: the rate compounded yearly, a year being 365 days.\n") +
      kGuessFooter + "\n" + kDatesFooter);
  xirr.SetAction([xirrOptions, read] { return RunXirr(*xirrOptions, read); });
}

}  // namespace

// npv and irr take their flows from the command line alone, so their Define functions are passed
// as they are. The dated pair also need the file reader, which a lambda hands on to them.
void AddCashFlowCommands(Command& calc, const FileReader& read) {
  calc.AddSubcommand("npv", "The net present value of cash flows one a period, the first at time 0",
                     DefineNpv);
  calc.AddSubcommand(
      "irr", "The rate a period at which cash flows one a period have a net present value of 0",
      DefineIrr);
  calc.AddSubcommand("xnpv", "The net present value of dated cash flows, on the first flow's date",
                     [&read](Command& xnpv) { DefineXnpv(xnpv, read); });
  calc.AddSubcommand("xirr",
                     "The rate a year at which dated cash flows have a net present value of 0",
                     [&read](Command& xirr) { DefineXirr(xirr, read); });
}

}  // namespace cli
