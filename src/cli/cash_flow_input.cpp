/*
 * Turns the text of command line flows and of CSV files into amounts and dated flows. ParseAmount
 * and ParseFlowDate answer nullopt for a refused text; DatedFlowOf pairs them and words the
 * refusal, and ParseDatedFlows and ParseFlowsCsv put in front of it where the text stood. The list
 * parsers stop at the first bad entry and answer its problem in place of the flows read so far.
 * Nothing is kept between calls.
 */
#include "cli/cash_flow_input.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>

#include "cli/ledger_dates.h"
#include "engine/entry/number_text.h"

namespace cli {
namespace {

constexpr std::string_view kDateForms = "yyyy-mm-dd or m-d-yyyy";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A text of nothing but blanks answers an empty view early, as substr would throw when given npos
// as its start.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Empty is refused by itself because all_of holds for an empty range; so the middle piece of
// "1--1995" is no number.
bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int NumberOf(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// The pieces of a text between the separators.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find_first_of(separators, start);
    // With no separator left, end is npos and substr cuts the huge count to the rest of the text.
    // "5,,6" gives "5", "" and "6", and an empty text gives one empty piece.
    pieces.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string NotADate(std::string_view text) {
  return Quoted(text) + " is not a date (" + std::string(kDateForms) + ")";
}

// "DATE:AMOUNT" or a CSV record's two cells as a flow.
std::variant<calc::DatedFlow, std::string> DatedFlowOf(std::string_view date,
                                                       std::string_view amount) {
  const auto day = ParseFlowDate(date);
  if (!day) return NotADate(date);
  const auto value = ParseAmount(amount);
  if (!value) return Quoted(amount) + " is not an amount";
  return calc::DatedFlow{.day = *day, .amount = *value};
}

// The cells of a CSV line; a quoted cell keeps its commas, "" in it is ".
std::vector<std::string> Cells(std::string_view line) {
  // One cell is there from the start, so back() is valid at the first character and an empty line
  // has one empty cell.
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"') {
        cells.back() += c;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        cells.back() += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      // A quote opens a quoted stretch anywhere in a cell: ab"c,d" is the one cell abc,d. One left
      // open runs to the end of the line.
      quoted = true;
    } else if (c == ',') {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  // Trimming comes last, so it also takes blanks that stood inside the quotes.
  for (std::string& cell : cells) cell = std::string(Trimmed(cell));
  return cells;
}

std::string Lowered(std::string text) {
  // The lambda takes unsigned char because tolower is undefined for negative values other than
  // EOF.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The name must be given in lower case, as only the cells are lowered. Of two columns with the
// same name the first is taken.
std::optional<std::size_t> ColumnOf(const std::vector<std::string>& cells, std::string_view name) {
  for (std::size_t k = 0; k < cells.size(); ++k) {
    if (Lowered(cells[k]) == name) return k;
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> ParseAmount(std::string_view text) {
  std::string digits(Trimmed(text));
  // Commas go wherever they stand, not only between thousands: "1,2" is read as 12.
  std::erase(digits, ',');
  const auto value = entry::ParseReal(digits);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<std::int32_t> ParseFlowDate(std::string_view text) {
  // The separators may be mixed, as in 1-15/1995. Blanks are not trimmed here, so one beside a
  // digit makes the text no date.
  const std::vector<std::string_view> pieces = Split(text, "-/.");
  if (pieces.size() != 3 || !std::all_of(pieces.begin(), pieces.end(), AllDigits)) {
    return std::nullopt;
  }
  const auto shortPiece = [](std::string_view piece) { return piece.size() <= 2; };
  if (pieces[0].size() == 4) {  // ISO: year, month, day
    if (!shortPiece(pieces[1]) || !shortPiece(pieces[2])) return std::nullopt;
    return calc::DayNumber(NumberOf(pieces[0]), NumberOf(pieces[1]), NumberOf(pieces[2]));
  }
  if (!shortPiece(pieces[0]) || !shortPiece(pieces[1])) return std::nullopt;
  int year = NumberOf(pieces[2]);
  if (pieces[2].size() == 2) {
    // 95 becomes 1995 and 79 becomes 2079.
    year += year >= 80 ? 1900 : 2000;
  } else if (pieces[2].size() != 4) {
    return std::nullopt;
  }
  return calc::DayNumber(year, NumberOf(pieces[0]), NumberOf(pieces[1]));
}

std::string DayText(std::int32_t day) {
  // The day number counts from 1970-01-01, which is day 0; earlier days are negative.
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
  return IsoDate({.month = static_cast<int>(static_cast<unsigned>(date.month())),
                  .day = static_cast<int>(static_cast<unsigned>(date.day())),
                  .year = static_cast<int>(date.year())});
}

std::variant<std::vector<double>, std::string> ParseFlowList(
    const std::vector<std::string>& texts) {
  std::vector<double> flows;
  for (const std::string& text : texts) {
    // The split comes before ParseAmount can drop commas, so "8,000" is two amounts here, 8 and
    // 000.
    for (std::string_view piece : Split(text, ",")) {
      const auto amount = ParseAmount(piece);
      if (!amount) return "--flows " + Quoted(text) + ": " + Quoted(piece) + " is not an amount";
      flows.push_back(*amount);
    }
  }
  return flows;
}

std::variant<std::vector<calc::DatedFlow>, std::string> ParseDatedFlows(
    const std::vector<std::string>& texts) {
  std::vector<calc::DatedFlow> flows;
  for (const std::string& text : texts) {
    // The first colon splits the text; a later one stays in the amount. Commas are not split on
    // here, so 1-15-1995:8,000 is one flow of 8000.
    const std::size_t colon = text.find(':');
    const std::string problem = "--flow " + Quoted(text) + ": ";
    if (colon == std::string::npos) return problem + "not DATE:AMOUNT";
    const auto flow = DatedFlowOf(std::string_view(text).substr(0, colon),
                                  std::string_view(text).substr(colon + 1));
    if (const auto* refused = std::get_if<std::string>(&flow)) return problem + *refused;
    flows.push_back(std::get<calc::DatedFlow>(flow));
  }
  return flows;
}

std::variant<std::vector<calc::DatedFlow>, std::string> ParseFlowsCsv(std::string_view text) {
  // Left in place, the mark would stick to the first cell, and a "date" header there would not be
  // recognized.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<calc::DatedFlow> flows;
  // Unset until the first line that is not blank, which settles the columns for the whole file.
  std::optional<std::pair<std::size_t, std::size_t>> columns;  // date, amount
  // Lines are cut before quotes are looked at, so a quoted cell cannot run over a line end.
  const std::vector<std::string_view> lines = Split(text, "\n");
  for (std::size_t n = 0; n < lines.size(); ++n) {
    std::string_view line = lines[n];
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::vector<std::string> cells = Cells(line);
    // This also passes over a line of commas alone and the empty piece after a final line end.
    if (std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); })) {
      continue;
    }
    const std::string where = "line " + std::to_string(n + 1) + ": ";
    if (!columns) {
      const auto date = ColumnOf(cells, "date");
      const auto amount = ColumnOf(cells, "amount");
      // When neither name is found, columns 0 and 1 are taken and this same line goes on to be
      // read as the first flow.
      columns = std::pair{date.value_or(0), amount.value_or(1)};
      if (date && amount) continue;  // the header
      if (date || amount) return where + "a header needs both a date and an amount column";
    }
    const auto [date, amount] = *columns;
    // Keeps the indexing below in range: with the columns 0 and 3 a line needs at least four
    // cells. Cells beyond them are ignored.
    if (std::max(date, amount) >= cells.size()) return where + "no date and amount";
    const auto flow = DatedFlowOf(cells[date], cells[amount]);
    if (const auto* refused = std::get_if<std::string>(&flow)) return where + *refused;
    flows.push_back(std::get<calc::DatedFlow>(flow));
  }
  // A text that is blank, or holds a header alone, answers an empty list and no problem.
  return flows;
}

}  // namespace cli
