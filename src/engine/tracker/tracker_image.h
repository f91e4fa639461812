#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calc/loan_method.h"

namespace tracker {

// The ledger file: a 27-byte header, the loan fields (offsets 27-54), then
// 30 bytes for every LedgerLine; words and dates little-endian, amounts Real6.
inline constexpr std::size_t kImageSize = 32768;
inline constexpr std::uint16_t kHeaderSize = 27;
inline constexpr std::uint16_t kLineAreaStart = 55;
inline constexpr std::uint16_t kLineSize = 30;
inline constexpr std::uint16_t kNewFileSize = kLineAreaStart + kLineSize;  // 85
inline constexpr std::string_view kFileHeader = "  QUIDQUOTIENT Data File  \x1A";
// What an open compares: the header's bytes 2 to 10.
inline constexpr std::size_t kSignatureOffset = 2;
inline constexpr std::string_view kSignature = "QUIDQUOTI";
// The ledger table: the opening line and the 480 payments a loan can have.
inline constexpr int kLedgerLines = 481;
inline constexpr std::string_view kLedgerFullMessage =
    "Ledger full:  a file holds 481 lines at most.";

// The file's method numbers, the reverse of CalcMethod's, and the
// conversions each way. Any stored number other than E's is method A.
inline constexpr std::uint16_t kFileMethodA = 0;  // add-on installments
inline constexpr std::uint16_t kFileMethodE = 1;  // equal principal reduction
constexpr calc::CalcMethod MethodOfFile(std::uint16_t fileMethod) {
  return fileMethod == kFileMethodE ? calc::CalcMethod::E : calc::CalcMethod::A;
}
constexpr std::uint16_t FileMethodOf(calc::CalcMethod method) {
  return method == calc::CalcMethod::E ? kFileMethodE : kFileMethodA;
}

struct LoanHeader {
  std::string dateOpened;
  double principal = 0;
  double scheduledPayment = 0;
  double annualRate = 0;                // percent a year
  std::uint16_t method = kFileMethodA;  // as stored: MethodOfFile reads it
  std::int16_t paymentCount = 0;
  std::int16_t lineCount = 0;
};

struct LedgerLine {
  std::uint16_t number = 0;  // the opening line is 0
  std::string date;
  double amount = 0;  // the payment; minus the principal on the opening line
  double scheduledBalance = 0;
  double balanceBefore = 0;
  double balanceAfter = 0;
};

// The loan and its lines: lines[0] is the opening line; the functions here
// keep header.lineCount equal to lines.size().
struct Ledger {
  LoanHeader header;
  std::vector<LedgerLine> lines;
};

// The opening line of a new ledger: the principal lent on the day opened.
LedgerLine OpeningLine(const LoanHeader& header);

// The table operations keep lineCount; a full ledger refuses a new line
// (false, with kLedgerFullMessage to show) and stays as it was. Indexes are
// 1-based as in the ledger table; one naming no line is refused too.
bool AddLine(Ledger& ledger, LedgerLine line);
// Lines index.. move one place down; the new line index is a copy of the one
// that was there, with the date and amount given.
bool InsertLine(Ledger& ledger, int index, std::string date, double amount);
void DeleteLine(Ledger& ledger, int index);

// The whole-file buffer with its cursor: writing a field stores it at the
// cursor and moves the cursor past it. A field that would not fit is not
// written. The bytes past the cursor may be stale; only those before it
// reach a file.
struct TrackerImage {
  std::array<std::uint8_t, kImageSize> bytes{};
  std::uint16_t cursor = 0;

  void WriteWord(std::uint16_t value);
  void WriteDate(std::string_view text);
  void WriteReal6(double value);
  void WriteText(std::string_view text);
  void WriteLine(const LedgerLine& line);
  // A word at the offset, the cursor left where it is.
  void StoreWord(std::size_t offset, std::uint16_t value);
  std::span<const std::uint8_t> InUse() const { return {bytes.data(), cursor}; }
};

// Bytes 2-10 read "QUIDQUOTI".
bool HasSignature(std::span<const std::uint8_t> data);
// The signature and, after the loan fields, at least the opening line: what
// an open accepts.
bool HoldsLedger(std::span<const std::uint8_t> data);

// The ledger in a file's bytes, read in file order. Only lines wholly in the
// data are read, and no more than mostLines (those the table holds unless
// the reader asks for more); lineCount is the number read. No further check
// is made.
struct ParsedLedger {
  Ledger ledger;
  std::uint16_t storedLineCount = 0;   // as the file has it
  std::uint16_t end = kLineAreaStart;  // 55 + 30 x the lines read
  // The dates as the file packs them, which their texts may not tell apart.
  std::uint32_t packedDateOpened = 0;
  std::vector<std::uint32_t> packedLineDates;  // one for each line read
};
ParsedLedger ParseLedger(std::span<const std::uint8_t> data, std::size_t mostLines = kLedgerLines);
// More lines than an image can hold: every line of a file.
inline constexpr std::size_t kEveryLine = kImageSize / kLineSize;

// The loan fields and the opening line of a new ledger, from offset 27; the
// cursor ends at 85.
void WriteNewFileContents(TrackerImage& image, const LoanHeader& header);
// Every line again from the start of the line area.
void SerializeLines(TrackerImage& image, const Ledger& ledger);
// The new last line at the cursor.
void AppendLine(TrackerImage& image, const LedgerLine& line);
// The count field at offset 27, which is stale until stored.
void StoreLineCount(TrackerImage& image, std::int16_t lineCount);

}  // namespace tracker
