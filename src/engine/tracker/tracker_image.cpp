/*
 * Keeps a ledger in memory and moves it to and from the bytes of its file. ParseLedger reads the
 * header and lines through FieldReader, and the TrackerImage writers put the same fields back in
 * the same order, low byte first. The list edits keep the header's line count equal to the number
 * of lines, but leave balances and line numbers to be recomputed. Writing lines does not touch the
 * count stored in the image; StoreLineCount does that separately.
 */
#include "engine/tracker/tracker_image.h"

#include <algorithm>

#include "engine/tracker/real6.h"
#include "engine/tracker/tracker_date.h"

namespace tracker {
namespace {

// Consumes the fields of a file's bytes in order; bytes past the data read as 0.
class FieldReader {
 public:
  FieldReader(std::span<const std::uint8_t> data, std::size_t cursor)
      : data_(data), cursor_(cursor) {}

  std::uint16_t Word() {
    // Read in a statement of its own, because the operands of | have no fixed order and both calls
    // move the cursor.
    const auto low = Byte();
    return static_cast<std::uint16_t>(low | Byte() << 8);
  }
  std::uint32_t DoubleWord() {
    const std::uint32_t low = Word();
    return low | std::uint32_t{Word()} << 16;
  }
  double Real() {
    Real6 bytes;
    for (auto& byte : bytes) byte = Byte();
    return DecodeReal6(bytes);
  }
  // The fields take 30 bytes in the order WriteLine writes them; a change to one needs the same
  // change in the other. The packed date goes back to the caller beside the text made from it.
  LedgerLine Line(std::uint32_t& packedDate) {
    LedgerLine line;
    line.number = Word();
    packedDate = DoubleWord();
    line.date = DateText(packedDate);
    line.amount = Real();
    line.balanceBefore = Real();
    line.scheduledBalance = Real();
    line.balanceAfter = Real();
    return line;
  }

 private:
  std::uint8_t Byte() {
    // The cursor moves on even past the end, so a truncated file still yields a full set of
    // fields, the missing bytes as zeros.
    const std::size_t at = cursor_++;
    return at < data_.size() ? data_[at] : 0;
  }

  std::span<const std::uint8_t> data_;
  std::size_t cursor_;
};

bool Full(const Ledger& ledger) { return ledger.lines.size() >= kLedgerLines; }

// Has to follow every change to the list of lines, or the header's count no longer matches it.
void Recount(Ledger& ledger) {
  ledger.header.lineCount = static_cast<std::int16_t>(ledger.lines.size());
}

}  // namespace

LedgerLine OpeningLine(const LoanHeader& header) {
  return {.number = 0,
          .date = header.dateOpened,
          .amount = -header.principal,
          .scheduledBalance = header.principal,
          .balanceBefore = 0,
          .balanceAfter = header.principal};
}

bool AddLine(Ledger& ledger, LedgerLine line) {
  if (Full(ledger)) return false;
  ledger.lines.push_back(std::move(line));
  Recount(ledger);
  return true;
}

// Puts the new line before the 1-based index, so it cannot add one after the last; AddLine does
// that. The new line starts as a copy of the one it displaces, whose number and balances stay in
// it until the lines are recomputed.
bool InsertLine(Ledger& ledger, int index, std::string date, double amount) {
  const auto at = static_cast<std::size_t>(index - 1);
  // An index of 0 wraps to a huge at, but the index < 1 test already refuses it.
  if (Full(ledger) || index < 1 || at >= ledger.lines.size()) return false;
  LedgerLine line = ledger.lines[at];
  line.date = std::move(date);
  line.amount = amount;
  ledger.lines.insert(ledger.lines.begin() + index - 1, std::move(line));
  Recount(ledger);
  return true;
}

// An index outside the table changes nothing. The lines that move up keep their old numbers and
// balances until recomputed.
void DeleteLine(Ledger& ledger, int index) {
  if (index < 1 || static_cast<std::size_t>(index) > ledger.lines.size()) return;
  ledger.lines.erase(ledger.lines.begin() + index - 1);
  Recount(ledger);
}

void TrackerImage::WriteText(std::string_view text) {
  // Text that does not fit is dropped whole and the cursor stays, so a shorter write after it may
  // still go in.
  if (cursor + text.size() > bytes.size()) return;
  std::copy(text.begin(), text.end(), bytes.begin() + cursor);
  cursor = static_cast<std::uint16_t>(cursor + text.size());
}

void TrackerImage::WriteWord(std::uint16_t value) {
  const char word[] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
  WriteText({word, 2});
}

void TrackerImage::WriteDate(std::string_view text) {
  const std::uint32_t packed = PackedDate(text);
  // The low half goes first, to match DoubleWord in the reader.
  WriteWord(static_cast<std::uint16_t>(packed));
  WriteWord(static_cast<std::uint16_t>(packed >> 16));
}

void TrackerImage::WriteReal6(double value) {
  const Real6 real = EncodeReal6(value);
  // The bytes may include zeros, so the length is passed along with the pointer.
  WriteText({reinterpret_cast<const char*>(real.data()), real.size()});
}

void TrackerImage::WriteLine(const LedgerLine& line) {
  WriteWord(line.number);
  WriteDate(line.date);
  WriteReal6(line.amount);
  WriteReal6(line.balanceBefore);
  WriteReal6(line.scheduledBalance);
  WriteReal6(line.balanceAfter);
}

// Leaves the cursor alone, so a word in the header can be changed between two appended lines.
void TrackerImage::StoreWord(std::size_t offset, std::uint16_t value) {
  if (offset + 2 > bytes.size()) return;
  bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

bool HasSignature(std::span<const std::uint8_t> data) {
  // The size test comes first, so that equal never reads past the data. The cast makes bytes from
  // 0x80 up compare alike where char is signed.
  return data.size() >= kSignatureOffset + kSignature.size() &&
         std::equal(kSignature.begin(), kSignature.end(), data.begin() + kSignatureOffset,
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

bool HoldsLedger(std::span<const std::uint8_t> data) {
  // A stored line count of zero, both bytes 0, means there is no ledger.
  return HasSignature(data) && data.size() >= kNewFileSize &&
         (data[kHeaderSize] != 0 || data[kHeaderSize + 1] != 0);
}

ParsedLedger ParseLedger(std::span<const std::uint8_t> data, std::size_t mostLines) {
  ParsedLedger parsed;
  LoanHeader& header = parsed.ledger.header;
  FieldReader reader(data, kHeaderSize);
  parsed.storedLineCount = reader.Word();
  header.method = reader.Word();
  parsed.packedDateOpened = reader.DoubleWord();
  header.dateOpened = DateText(parsed.packedDateOpened);
  header.principal = reader.Real();
  header.scheduledPayment = reader.Real();
  header.annualRate = reader.Real();
  header.paymentCount = static_cast<std::int16_t>(reader.Word());
  // Only lines that are there, and no more than asked for.
  const std::size_t present =
      data.size() > kLineAreaStart ? (data.size() - kLineAreaStart) / kLineSize : 0;
  // A stored count of 10 over data with room for 4 whole lines gives 4. The stored count is kept
  // in the result, so a caller can still tell the two apart.
  const std::size_t count = std::min({std::size_t{parsed.storedLineCount}, present, mostLines});
  // Sized before the loop, since Line writes each packed date into its slot; entry k belongs to
  // line k.
  parsed.packedLineDates.resize(count);
  for (std::size_t k = 0; k < count; ++k) {
    // The reader goes straight on from the header without a jump, so the 28 bytes of fields read
    // above must end where the line area starts.
    parsed.ledger.lines.push_back(reader.Line(parsed.packedLineDates[k]));
  }
  Recount(parsed.ledger);
  // The offset just past the last line read, not the end of the data.
  parsed.end = static_cast<std::uint16_t>(kLineAreaStart + kLineSize * count);
  return parsed;
}

void WriteNewFileContents(TrackerImage& image, const LoanHeader& header) {
  image.cursor = kHeaderSize;
  // The line count: a new file holds just the opening line, written last.
  image.WriteWord(1);
  image.WriteWord(header.method);
  image.WriteDate(header.dateOpened);
  image.WriteReal6(header.principal);
  image.WriteReal6(header.scheduledPayment);
  image.WriteReal6(header.annualRate);
  image.WriteWord(static_cast<std::uint16_t>(header.paymentCount));
  image.WriteLine(OpeningLine(header));
}

// Rewrites the lines from the start of the line area and leaves the cursor after the last one,
// ready for AppendLine. Bytes beyond that stay as they were, so after a delete the old last line
// remains there, and only the stored count tells that it is no longer part of the ledger.
void SerializeLines(TrackerImage& image, const Ledger& ledger) {
  image.cursor = kLineAreaStart;
  for (const LedgerLine& line : ledger.lines) image.WriteLine(line);
}

void AppendLine(TrackerImage& image, const LedgerLine& line) { image.WriteLine(line); }

void StoreLineCount(TrackerImage& image, std::int16_t lineCount) {
  // The count is the first word after the header offset, the one ParseLedger reads first.
  image.StoreWord(kHeaderSize, static_cast<std::uint16_t>(lineCount));
}

}  // namespace tracker
