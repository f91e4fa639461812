#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/calc/cash_flows.h"

// The cash flows of the command line: amounts, dates, DATE:AMOUNT and CSV
// files of dated flows. A refused text answers its problem on one line.
namespace cli {

// An amount: a decimal number, commas dropped (8,000.50); a sign may lead.
std::optional<double> ParseAmount(std::string_view text);

// A date: ISO (1995-01-15) or month, day and year (1-15-1995, 1/15/95,
// 1.15.95): the year of four digits, or of two (80 to 99 are 1980 to 1999,
// 00 to 79 are 2000 to 2079). The day number of a day the calendar has.
std::optional<std::int32_t> ParseFlowDate(std::string_view text);
// The day in ISO form.
std::string DayText(std::int32_t day);

// The flows of --flows: each text a list of amounts separated by commas.
std::variant<std::vector<double>, std::string> ParseFlowList(const std::vector<std::string>& texts);

// DATE:AMOUNT, each of --flow.
std::variant<std::vector<calc::DatedFlow>, std::string> ParseDatedFlows(
    const std::vector<std::string>& texts);

// A CSV file of dated flows: a record a line, the date and the amount in
// the columns a header line names "date" and "amount" (in any case, other
// columns beside them), else in the first two. Cells may be quoted ("1,000.00");
// blank lines, and a byte-order mark, are passed over. The problem names the
// line.
std::variant<std::vector<calc::DatedFlow>, std::string> ParseFlowsCsv(std::string_view text);

}  // namespace cli
