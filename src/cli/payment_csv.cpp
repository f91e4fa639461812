/*
 * Reads payments from CSV text in which a header line names the date and amount columns.
 * SplitRecords cuts the text into records, ColumnOf finds the two columns, and PaymentOf turns
 * each further record into a payment or a problem. The result is all or nothing: either every
 * payment, sorted by date, or the problems with their line numbers. Each record carries the line
 * it starts on, so dropping blank records does not upset the numbers reported.
 */
#include "cli/payment_csv.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <tuple>

#include "cli/cli_run.h"
#include "cli/input_options.h"
#include "cli/ledger_dates.h"

namespace cli {
namespace {

// A record of the file and the line it starts on.
struct Record {
  std::size_t line = 0;
  std::vector<std::string> fields;
};

// The records of a CSV text; an unclosed quote is the problem of the line
// its field starts on.
std::variant<std::vector<Record>, CsvProblem> SplitRecords(std::string_view text) {
  // A UTF-8 byte order mark would otherwise become part of the first column's name, and that
  // column would not be found.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<Record> records;
  // A record begins with one empty field, so fields.back() is valid from the first character on.
  Record record{.line = 1, .fields = {""}};
  std::size_t line = 1;
  std::size_t quoteLine = 0;
  bool quoted = false;
  bool ended = false;  // the text ended in a line end
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    ended = false;
    if (quoted) {
      // Inside quotes a doubled quote stands for one: "a ""b""" in quotes reads as a "b". The
      // second is skipped so that it does not close the field.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        record.fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        // Line ends inside quotes belong to the field but still count, so that later records
        // report the right line.
        if (c == '\n') ++line;
        record.fields.back() += c;
      }
    } else if (c == '"') {
      // A quote opens a quoted stretch wherever it stands in a field, so ab"c,d" reads as the
      // single field abc,d.
      quoted = true;
      quoteLine = line;
    } else if (c == ',') {
      record.fields.emplace_back();
    } else if (c == '\n' || c == '\r') {
      // A carriage return and line feed together are one line end; without the skip each such line
      // would be followed by an empty record and counted twice.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      records.push_back(std::move(record));
      record = Record{.line = ++line, .fields = {""}};
      ended = true;
    } else {
      record.fields.back() += c;
    }
  }
  if (quoted) return CsvProblem{quoteLine, "a quoted field is not closed"};
  // The last record may lack a line end. When there was one, the record begun after it is empty
  // and is left out.
  if (!ended && !text.empty()) records.push_back(std::move(record));
  return records;
}

// A row of nothing but commas and blanks, as in ",,", counts as blank as well.
bool Blank(const Record& record) {
  return std::all_of(record.fields.begin(), record.fields.end(), [](const std::string& field) {
    return field.find_first_not_of(" \t") == std::string::npos;
  });
}

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::tolower is undefined for negative values other than EOF, hence the casts for
           // bytes from 0x80 up.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::optional<std::size_t> ColumnOf(const Record& header, std::string_view name) {
  for (std::size_t i = 0; i < header.fields.size(); ++i) {
    // Where a name occurs twice the leftmost column is taken.
    if (SameName(Trimmed(header.fields[i]), name)) return i;
  }
  return std::nullopt;
}

// The header's names, for a message: "Date, Description, Amount".
std::string ColumnNames(const Record& header) {
  constexpr std::size_t kMostNamed = 10;
  std::string names;
  for (std::size_t i = 0; i < header.fields.size() && i < kMostNamed; ++i) {
    names += (i == 0 ? "" : ", ") + Quoted(Trimmed(header.fields[i]));
  }
  return header.fields.size() > kMostNamed ? names + ", ..." : names;
}

// An amount as a payment: its sign, a "$" and parentheses dropped.
std::string PaymentText(std::string text) {
  // The order matters: parentheses go first, then one sign, then one "$". So "(-$12.50)" becomes
  // "-$12.50", then "$12.50", then "12.50", while "$-12.50" keeps its minus for ReadInput to
  // judge.
  if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
    text = Trimmed(text.substr(1, text.size() - 2));
  }
  if (text.starts_with('-') || text.starts_with('+')) text.erase(0, 1);
  if (text.starts_with('$')) text.erase(0, 1);
  return text;
}

// The payment of a row, or its problem.
std::variant<CsvPayment, std::string> PaymentOf(const Record& record, std::size_t dateColumn,
                                                std::size_t amountColumn) {
  const auto field = [&](std::size_t column) {
    // A record with fewer fields than the header reads as empty there and so gets "no date" or "no
    // amount" instead of an access past its end.
    return column < record.fields.size() ? Trimmed(record.fields[column]) : std::string();
  };
  const std::string dateText = field(dateColumn);
  const std::string amountText = field(amountColumn);
  if (dateText.empty()) return std::string("no date");
  const auto date = ReadGivenDate(dateText);
  if (const auto* problem = std::get_if<std::string>(&date)) return "date: " + *problem;
  if (amountText.empty()) return std::string("no amount");
  const auto amount = ReadInput(calc::CalcInput::MonthlyPayment, PaymentText(amountText));
  if (const auto* problem = std::get_if<std::string>(&amount)) return "amount: " + *problem;
  const GivenDate& given = std::get<GivenDate>(date);
  return CsvPayment{.line = record.line,
                    .date = given.text,
                    .parts = given.parts,
                    .amount = std::get<double>(amount)};
}

}  // namespace

std::variant<std::vector<CsvPayment>, std::vector<CsvProblem>> ReadPaymentCsv(
    std::string_view text, const PaymentColumns& columns) {
  auto split = SplitRecords(text);
  if (const auto* problem = std::get_if<CsvProblem>(&split)) return std::vector{*problem};
  std::vector<Record> records = std::move(std::get<std::vector<Record>>(split));
  std::erase_if(records, Blank);
  if (records.empty()) return std::vector{CsvProblem{1, "no header line naming the columns"}};
  // The reference points into records, which must not change size from here on.
  const Record& header = records.front();
  std::vector<CsvProblem> problems;
  const auto dateColumn = ColumnOf(header, columns.date);
  const auto amountColumn = ColumnOf(header, columns.amount);
  // Both columns are looked at before returning, so one run can report both as missing.
  for (const auto& [column, name] :
       {std::pair{dateColumn, columns.date}, std::pair{amountColumn, columns.amount}}) {
    if (!column) {
      problems.push_back(
          {header.line, "no column " + Quoted(name) + " among " + ColumnNames(header)});
    }
  }
  if (!problems.empty()) return problems;
  if (records.size() == 1)
    return std::vector{CsvProblem{header.line, "no payments under the header line"}};

  std::vector<CsvPayment> payments;
  // Reading goes on after a bad row so that the problems of all rows come back together; payments
  // gathered by then are dropped if there is any problem.
  for (std::size_t i = 1; i < records.size(); ++i) {
    auto payment = PaymentOf(records[i], *dateColumn, *amountColumn);
    if (auto* problem = std::get_if<std::string>(&payment)) {
      problems.push_back({records[i].line, std::move(*problem)});
    } else {
      payments.push_back(std::move(std::get<CsvPayment>(payment)));
    }
  }
  if (!problems.empty()) return problems;
  // A stable sort keeps payments of the same day in the order of the file.
  std::stable_sort(payments.begin(), payments.end(), [](const CsvPayment& a, const CsvPayment& b) {
    return std::tie(a.parts.year, a.parts.month, a.parts.day) <
           std::tie(b.parts.year, b.parts.month, b.parts.day);
  });
  return payments;
}

}  // namespace cli
