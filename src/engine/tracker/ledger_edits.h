#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tracker/tracker_image.h"

// The ledger screen's edits (Y, Ins, Del) on the ledger and the image of its
// file, without the prompts: the ledger screen asks, quidqt-cli is told.
namespace tracker {

// The line numbers an insert or a delete names: 1 to 480 (the opening line,
// 0, is never named).
inline constexpr int kHighestLineNumber = kLedgerLines - 1;

// How the lines of a file fit the ledger table.
enum class LedgerFit {
  Whole,    // every line the file counts
  Short,    // the count promised lines the file does not hold
  TooLong,  // more lines than the table takes: only to be read
};
// The ledger of the first length bytes of the image, every line they hold;
// the cursor ends after its last line.
[[nodiscard]] LedgerFit ParseImage(TrackerImage& image, std::size_t length, Ledger& ledger);
// Why a ledger of that many lines takes no change.
std::string ReadOnlyText(std::size_t lines);

// Y: kLedgerFullMessage when the ledger is full, else nothing.
std::optional<std::string> AppendRefusal(const Ledger& ledger);
// The amount the payment prompt offers for a new last line: the last line's.
double AppendOffer(const Ledger& ledger);
// The payment as a new last line, computed from the one before it by the
// file's method and written at the image's cursor. The ledger is not full.
void AppendPayment(Ledger& ledger, TrackerImage& image, std::string date, double amount);
// A ledger whose lines number its payments and the opening line: the ledger
// screen leaves by itself after the Y that brings it there.
bool PaidByCount(const LoanHeader& header);

// A line number as typed for an insert or a delete: the whole text a 16-bit
// integer (digits, a "-" before them allowed); nothing for any other text.
// The refusals below tell the numbers that name no line.
std::optional<int> ParseLineNumber(std::string_view text);

// Ins above line number n (1 to 480): "Cannot insert above line n" when there
// is no such line, kLedgerFullMessage when the ledger is full, else nothing.
std::optional<std::string> InsertRefusal(const Ledger& ledger, int n);
// The amount the payment prompt offers for a line inserted above number n:
// that line's.
double InsertOffer(const Ledger& ledger, int n);
// The payment as line number n, the lines from there on moved down, numbered
// and computed again, and every line written to the image again.
void InsertPayment(Ledger& ledger, TrackerImage& image, int n, std::string date, double amount);

// Del of line number n (1 to 480): "Cannot delete line n" when there is no
// such line, else nothing.
std::optional<std::string> DeleteRefusal(const Ledger& ledger, int n);
// Line number n taken out, the lines after it moved up, numbered and
// computed again, and every line written to the image again.
void DeletePayment(Ledger& ledger, TrackerImage& image, int n);

}  // namespace tracker
