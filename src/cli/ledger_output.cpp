/*
 * Turns a ledger into printed text, CSV and JSON. CSV and JSON share LineFigures, which makes one
 * record of named figures a line, and leave the writing to CsvLines and JsonObject; the text forms
 * take their rows from the tracker's own functions. SplitPayment and TrueRateOf supply the figures
 * that are worked out here, and a figure that cannot be worked out travels as NaN.
 */
#include "cli/ledger_output.h"

#include <cmath>
#include <limits>
#include <vector>

#include "cli/ledger_dates.h"
#include "cli/output_format.h"
#include "engine/output/cents.h"
#include "engine/output/text_fields.h"
#include "engine/tracker/ledger_lines.h"
#include "engine/tracker/ledger_rate.h"
#include "engine/tracker/ledger_table.h"

namespace cli {
namespace {

using output::Cents;
using output::Dollars;
using tracker::LedgerLine;

// PlainNumber gives an empty text for NaN, so this mark becomes an empty CSV field and a JSON null
// without a case of its own.
constexpr double kNoFigure = std::numeric_limits<double>::quiet_NaN();

// The column before the nominal rate's figure in the loan's terms.
constexpr int kTrueRateColumn = 44;

// The amounts counted in cents stay below 10^13 dollars.
constexpr double kCountable = 1e13;

// NaN and the infinities fail this comparison too, so they are never converted to cents.
bool Countable(double amount) { return std::fabs(amount) < kCountable; }

// The true rate's decimals in CSV and JSON, and in plain text.
constexpr int kTrueRateDecimals = 8;
constexpr int kTrueRateTextDecimals = 4;

// The reason for a missing rate is dropped here: a record has room for a number or nothing, and
// only LedgerText prints the reason.
Figure TrueRateFigure(const std::variant<double, std::string>& rate) {
  const double* found = std::get_if<double>(&rate);
  return {.name = "true_rate", .value = found ? *found : kNoFigure, .decimals = kTrueRateDecimals};
}

std::vector<Figure> LoanFigures(const LedgerFile& file) {
  const tracker::LoanHeader& header = file.Ledger().header;
  return {{.name = "date_opened", .text = IsoDate(file.DateOpened())},
          {.name = "principal", .value = header.principal},
          {.name = "scheduled_payment", .value = header.scheduledPayment},
          {.name = "rate", .value = header.annualRate},
          TrueRateFigure(TrueRateOf(file)),
          {.name = "payments", .value = static_cast<double>(header.paymentCount), .decimals = 0},
          {.name = "method", .text = MethodLetter(header)}};
}

// The order of these figures is the order of the CSV columns. Each line must give the same names
// in the same order, because CsvLines takes its header from the first record alone.
std::vector<Figure> LineFigures(const LedgerFile& file, std::size_t k) {
  const LedgerLine& line = file.Ledger().lines[k];
  double interest = kNoFigure;
  double principal = kNoFigure;
  // The test of k comes first because the opening line has no line before it; its interest and
  // principal stay NaN.
  if (const auto split = k > 0 ? SplitPayment(file.Ledger().lines[k - 1], line) : std::nullopt) {
    interest = Dollars(split->interest);
    principal = Dollars(split->principal);
  }
  return {{.name = "number", .value = static_cast<double>(line.number), .decimals = 0},
          {.name = "date", .text = IsoDate(file.LineDate(k))},
          {.name = "amount", .value = line.amount},
          {.name = "interest", .value = interest},
          {.name = "principal", .value = principal},
          {.name = "balance_before", .value = line.balanceBefore},
          {.name = "balance_after", .value = line.balanceAfter},
          {.name = "scheduled_balance", .value = line.scheduledBalance}};
}

}  // namespace

std::string MethodLetter(const tracker::LoanHeader& header) {
  return std::string(calc::MethodLetter(tracker::MethodOfFile(header.method)));
}

// All three figures are tested before any is turned into cents. Only the previous line's balance
// after its payment is used; the line's own balanceBefore plays no part.
std::optional<PaymentSplit> SplitPayment(const LedgerLine& previous, const LedgerLine& line) {
  if (!Countable(previous.balanceAfter) || !Countable(line.balanceAfter) ||
      !Countable(line.amount)) {
    return std::nullopt;
  }
  // A balance going from 1,000.00 to 1,005.00 on a payment of 10.00 gives a principal of -500
  // cents and an interest of 1500. Interest is the remainder, so the two add up to the amount
  // whatever the rounding of the balances.
  const std::int64_t principal = Cents(previous.balanceAfter) - Cents(line.balanceAfter);
  return PaymentSplit{.interest = Cents(line.amount) - principal, .principal = principal};
}

std::variant<double, std::string> TrueRateOf(const LedgerFile& file) {
  const auto rate = tracker::TrueRate(file.parsed);
  if (const double* found = std::get_if<double>(&rate)) return *found;
  // A result without a rate holds a gap. Its line number is read only for the date problem.
  const tracker::TrueRateGap gap = std::get<tracker::TrueRateGap>(rate);
  switch (gap.problem) {
    case tracker::TrueRateProblem::NoPayment:
      return "no payment yet";
    case tracker::TrueRateProblem::OffCalendar:
      return "line " + std::to_string(gap.line) + "'s date is not on the calendar";
    case tracker::TrueRateProblem::NoRate:
      // Leaves the switch for the return below, which also gives the function a result after the
      // last case.
      break;
  }
  return "no rate balances the payments";
}

namespace {

std::string TitleAndTerms(const tracker::Ledger& ledger) {
  std::string text = tracker::LedgerTitle() + "\n";
  for (const std::string& row : tracker::LoanTermsRows(ledger.header)) text += row + "\n";
  return text;
}

std::string HeadingsAndLines(const tracker::Ledger& ledger) {
  std::string text;
  for (const std::string& row : tracker::LedgerHeadingRows()) text += row + "\n";
  for (const LedgerLine& line : ledger.lines) text += tracker::LedgerRowText(line) + "\n";
  return text;
}

}  // namespace

std::string LedgerText(const LedgerFile& file) {
  const tracker::Ledger& ledger = file.Ledger();
  std::string text = TitleAndTerms(ledger);
  // Under "Rate:" of the terms, the decimal points in line.
  const auto rate = TrueRateOf(file);
  // The label is padded to a fixed column and the rate to a fixed width, so changing either the
  // label's trailing spaces or the width of 7 moves the decimal point.
  text += output::RightAligned("True Rate:  ", kTrueRateColumn);
  if (const double* found = std::get_if<double>(&rate)) {
    text += output::FixedText(*found, 7, kTrueRateTextDecimals) + "%  XIRR of the payments made";
  } else {
    text += "none: " + std::get<std::string>(rate);
  }
  return text + "\n\n" + HeadingsAndLines(ledger);
}

std::string LedgerViewText(const tracker::Ledger& ledger) {
  return TitleAndTerms(ledger) + "\n" + HeadingsAndLines(ledger);
}

std::string LedgerCsv(const LedgerFile& file) {
  std::vector<std::vector<Figure>> records;
  for (std::size_t k = 0; k < file.Ledger().lines.size(); ++k) {
    records.push_back(LineFigures(file, k));
  }
  return CsvLines(records);
}

std::string LedgerShowCsv(const LedgerFile& file) {
  const Figure rate = TrueRateFigure(TrueRateOf(file));
  // The rows before the last carry the column's name with no value. The name matters in the first
  // of them, as the header line is written from it.
  const Figure none{.name = rate.name, .value = kNoFigure};
  std::vector<std::vector<Figure>> records;
  const std::size_t count = file.Ledger().lines.size();
  for (std::size_t k = 0; k < count; ++k) {
    records.push_back(LineFigures(file, k));
    // With the opening line alone, that line is also the last and carries the rate.
    records.back().push_back(k + 1 == count ? rate : none);
  }
  return CsvLines(records);
}

std::string LedgerJson(const LedgerFile& file) {
  std::string text = "{\n  \"loan\": " + JsonObject(LoanFigures(file)) + ",\n  \"lines\": [\n";
  const std::size_t count = file.Ledger().lines.size();
  for (std::size_t k = 0; k < count; ++k) {
    // JSON allows no comma after the last element, so the last line gets only a line end.
    text += "    " + JsonObject(LineFigures(file, k)) + (k + 1 < count ? ",\n" : "\n");
  }
  return text + "  ]\n}\n";
}

}  // namespace cli
