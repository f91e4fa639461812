#include "cli/row_output.h"

#include <span>

namespace cli {
namespace {

using output::HistoryRow;
using output::TableKind;

using Value = double (*)(const HistoryRow&);

// A column of a table: its name, its figure and the decimals it shows.
struct Column {
  std::string_view name;
  Value value;
  int decimals;
};

constexpr int kMoney = 2;
constexpr int kCount = 0;
constexpr int kRate = -1;  // the rate's decimals are given

constexpr Column kPrincipal{"principal", [](const HistoryRow& r) { return r.Principal; }, kMoney};
constexpr Column kTotalInterest{"total_interest",
                                [](const HistoryRow& r) { return r.TotalInterest; }, kMoney};
constexpr Column kRateColumn{"rate", [](const HistoryRow& r) { return r.Rate; }, kRate};
constexpr Column kPayments{
    "payments", [](const HistoryRow& r) { return static_cast<double>(r.PaymentCount); }, kCount};
constexpr Column kPayment{"payment", [](const HistoryRow& r) { return r.Payment; }, kMoney};
constexpr Column kYears{"years", [](const HistoryRow& r) { return r.Years; }, 2};
constexpr Column kMaturityValue{"maturity_value",
                                [](const HistoryRow& r) { return r.MaturityValue; }, kMoney};

constexpr Column kPaymentColumns[] = {kPrincipal, kTotalInterest, kRateColumn, kPayments, kPayment};
constexpr Column kPayoffColumns[] = {
    kPrincipal,
    {"interest_paid", [](const HistoryRow& r) { return r.TotalInterest; }, kMoney},
    {"payments_made", [](const HistoryRow& r) { return static_cast<double>(r.PaymentCount); },
     kCount},
    {"payoff", [](const HistoryRow& r) { return r.PayoffAmount; }, kMoney},
};
constexpr Column kLoanTermColumns[] = {kPrincipal, kRateColumn, kPayment, kPayments, kYears};
constexpr Column kGrowthColumns[] = {kPrincipal, kRateColumn, kYears, kMaturityValue};
constexpr Column kPresentValueColumns[] = {
    {"present_value", [](const HistoryRow& r) { return r.Principal; }, kMoney},
    kRateColumn,
    kYears,
    kMaturityValue,
};
constexpr Column kDepositColumns[] = {
    {"deposit", [](const HistoryRow& r) { return r.Deposit; }, kMoney},
    kRateColumn,
    kYears,
    {"deposits", [](const HistoryRow& r) { return r.PeriodCount; }, kCount},
    {"total_deposited", [](const HistoryRow& r) { return r.TotalDeposited; }, kMoney},
    kTotalInterest,
    kMaturityValue,
};
constexpr Column kWithdrawalColumns[] = {
    {"withdrawal", [](const HistoryRow& r) { return r.Payment; }, kMoney},
    kRateColumn,
    kYears,
    {"withdrawals", [](const HistoryRow& r) { return r.PeriodCount; }, kCount},
    kPrincipal,
    kTotalInterest,
    {"total_withdrawn", [](const HistoryRow& r) { return r.MaturityValue; }, kMoney},
};

struct Layout {
  std::span<const Column> columns;
  bool method = false;  // the table shows the loan method
};

Layout LayoutOf(TableKind kind) {
  switch (kind) {
    case TableKind::Payment:
      return {kPaymentColumns, true};
    case TableKind::Payoff:
      return {kPayoffColumns};
    case TableKind::LoanTerm:
      return {kLoanTermColumns, true};
    case TableKind::Growth:
      return {kGrowthColumns};
    case TableKind::PresentValue:
      return {kPresentValueColumns};
    case TableKind::Deposit:
      return {kDepositColumns};
    case TableKind::Withdrawal:
      return {kWithdrawalColumns};
  }
  return {};
}

}  // namespace

std::vector<Figure> RowFigures(TableKind kind, const HistoryRow& row, int rate_decimals) {
  const Layout layout = LayoutOf(kind);
  std::vector<Figure> figures;
  for (const Column& column : layout.columns) {
    const int decimals = column.decimals == kRate ? rate_decimals : column.decimals;
    figures.push_back({.name = column.name, .value = column.value(row), .decimals = decimals});
  }
  if (layout.method)
    figures.push_back({.name = "method", .text = std::string(calc::MethodLetter(row.Method))});
  return figures;
}

std::string RowOutput(TableKind kind, const std::string& title, const HistoryRow& row,
                      Format format, int rate_decimals) {
  switch (format) {
    case Format::Csv:
      return CsvLines({RowFigures(kind, row, rate_decimals)});
    case Format::Json:
      return JsonObject(RowFigures(kind, row, rate_decimals)) + "\n";
    case Format::Text:
      break;
  }
  std::string text = title + "\n";
  for (const std::string& line : output::HeadingLines(kind)) text += line + "\n";
  return text + output::RowLine(kind, row) + "\n";
}

}  // namespace cli
