#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/tracker/tracker_date.h"

// Payments read from a CSV file, such as a bank's or a spreadsheet's export.
namespace cli {

// The columns the dates and the amounts are in, by their names in the
// header line (in any case).
struct PaymentColumns {
  std::string date = "date";
  std::string amount = "amount";
};

// A payment of a row: the row's line in the file (from 1), the date as the
// ledger keeps it and the amount.
struct CsvPayment {
  std::size_t line = 0;
  std::string date;
  tracker::DateParts parts;
  double amount = 0;
};

// What is wrong at a line of the file.
struct CsvProblem {
  std::size_t line = 0;
  std::string text;
};

// The file is comma-separated values (RFC 4180: fields in double quotes may
// hold commas, quotes written twice and line ends; CR LF or LF; a UTF-8 byte
// order mark is skipped). Its first line that is not blank names the
// columns; every later one that is not blank is a payment. A date is one
// that ReadGivenDate takes; an amount is a number as the payment prompt
// takes it (commas allowed), with its sign, a "$" and an accountant's
// parentheses dropped: banks show a payment as money out (-258.14), a
// spreadsheet as it is (258.14). The payments of every row in date order
// (rows of one date in the file's order), or each row's problem.
std::variant<std::vector<CsvPayment>, std::vector<CsvProblem>> ReadPaymentCsv(
    std::string_view text, const PaymentColumns& columns);

}  // namespace cli
