/*
 * Carries out the edits of a ledger on two copies at once: the parsed lines and the byte image
 * they are stored in. For each edit a refusal function says whether it is allowed, an offer gives
 * an amount to propose, and the edit itself then changes both copies. The edits check nothing
 * themselves, so the refusal has to be asked first.
 */
#include "engine/tracker/ledger_edits.h"

#include <charconv>
#include <utility>

#include "engine/tracker/ledger_lines.h"

namespace tracker {
namespace {

bool Full(const Ledger& ledger) { return ledger.lines.size() >= kLedgerLines; }

// Line number n as a 1-based index of the table, when there is such a line.
bool NamesLine(const Ledger& ledger, int n) {
  return n >= 1 && static_cast<std::size_t>(n) < ledger.lines.size();
}

// The lines from index b on computed again and all of them in the image.
void AfterEdit(Ledger& ledger, TrackerImage& image, int b) {
  // Recomputing comes first, so that the image gets the new figures.
  RecomputeFrom(ledger, b);
  SerializeLines(image, ledger);
}

}  // namespace

// The ledger is replaced whatever the result, even when it is TooLong. Short means that the stored
// line count differs from the lines read.
LedgerFit ParseImage(TrackerImage& image, std::size_t length, Ledger& ledger) {
  ParsedLedger parsed = ParseLedger({image.bytes.data(), length}, kEveryLine);
  ledger = std::move(parsed.ledger);
  image.cursor = parsed.end;
  if (ledger.lines.size() > kLedgerLines) return LedgerFit::TooLong;
  return parsed.storedLineCount == ledger.lines.size() ? LedgerFit::Whole : LedgerFit::Short;
}

std::string ReadOnlyText(std::size_t lines) {
  return "Read only:  the file has " + std::to_string(lines) + " lines, more than the " +
         std::to_string(kLedgerLines) + " a ledger takes.";
}

std::optional<std::string> AppendRefusal(const Ledger& ledger) {
  if (Full(ledger)) return std::string(kLedgerFullMessage);
  return std::nullopt;
}

// Needs at least one line, as does AppendPayment.
double AppendOffer(const Ledger& ledger) { return ledger.lines.back().amount; }

void AppendPayment(Ledger& ledger, TrackerImage& image, std::string date, double amount) {
  LedgerLine line{.date = std::move(date), .amount = amount};
  // Taken before the line is added, so the size is the new line's own index.
  line.number = static_cast<std::uint16_t>(ledger.lines.size());
  ComputeLine(ledger.header, ledger.lines.back(), line);
  AddLine(ledger, line);
  AppendLine(image, line);
}

bool PaidByCount(const LoanHeader& header) { return header.lineCount >= header.paymentCount + 1; }

// The whole text must be a number that fits 16 bits: "12a" and "40000" give nothing, while "-5"
// passes and is left to the refusals.
std::optional<int> ParseLineNumber(std::string_view text) {
  std::int16_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::string> InsertRefusal(const Ledger& ledger, int n) {
  if (!NamesLine(ledger, n)) return "Cannot insert above line " + std::to_string(n);
  if (Full(ledger)) return std::string(kLedgerFullMessage);
  return std::nullopt;
}

double InsertOffer(const Ledger& ledger, int n) {
  return ledger.lines[static_cast<std::size_t>(n)].amount;
}

// Line n is at 1-based position n + 1, from which the figures change.
void InsertPayment(Ledger& ledger, TrackerImage& image, int n, std::string date, double amount) {
  InsertLine(ledger, n + 1, std::move(date), amount);
  AfterEdit(ledger, image, n + 1);
}

std::optional<std::string> DeleteRefusal(const Ledger& ledger, int n) {
  if (!NamesLine(ledger, n)) return "Cannot delete line " + std::to_string(n);
  return std::nullopt;
}

void DeletePayment(Ledger& ledger, TrackerImage& image, int n) {
  DeleteLine(ledger, n + 1);
  AfterEdit(ledger, image, n + 1);
}

}  // namespace tracker
