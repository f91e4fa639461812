/*
 * Checks how a ledger is turned into file bytes and back, with no machine or disk involved. The
 * first test pins the 85 bytes of a new ledger, and those after it parse good files and files with
 * wrong counts, missing bytes or a damaged signature. The last two edit a ledger in memory, where
 * adding, inserting and deleting lines changes the ledger alone; an image follows only when lines
 * are appended or serialised and the count is stored. Line positions given to insert and delete
 * count from 1.
 */
#include "engine/tracker/tracker_image.h"

#include <gtest/gtest.h>

#include <vector>

#include "ledger_bytes.h"

namespace {

using tracker_test::Bytes;
using tracker_test::LedgerFile;
using tracker_test::SampleLoan;

TEST(TrackerImage, NewLedgerFileByteForByte) {
  Bytes expected(tracker::kFileHeader.begin(), tracker::kFileHeader.end());
  const Bytes loan = {
      0x01, 0x00,                          // lineCount
      0x01, 0x00,                          // method E
      0x00, 0x00, 0x21, 0x16,              // dateOpened 1-1-91, time 0
      0x87, 0x00, 0x00, 0x00, 0x00, 0x48,  // principal 100
      0x86, 0x00, 0x00, 0x00, 0x00, 0x48,  // scheduledPayment 50
      0x84, 0x00, 0x00, 0x00, 0x00, 0x40,  // annualRate 12
      0x0C, 0x00,                          // paymentCount
      0x00, 0x00,                          // line number 0
      0x00, 0x00, 0x21, 0x16,              // its date
      0x87, 0x00, 0x00, 0x00, 0x00, 0xC8,  // amount -100
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // balanceBefore 0
      0x87, 0x00, 0x00, 0x00, 0x00, 0x48,  // scheduledBalance 100
      0x87, 0x00, 0x00, 0x00, 0x00, 0x48,  // balanceAfter 100
  };
  expected.insert(expected.end(), loan.begin(), loan.end());
  // 27 header bytes, 28 of loan fields and 30 of opening line give 85.
  ASSERT_EQ(expected.size(), 85u);
  EXPECT_EQ(LedgerFile(), expected);
}

TEST(TrackerImage, ParsesWhatItWrites) {
  const tracker::ParsedLedger parsed = tracker::ParseLedger(LedgerFile());
  const tracker::LoanHeader& header = parsed.ledger.header;
  EXPECT_EQ(header.dateOpened, "1-1-91");
  EXPECT_EQ(header.principal, 100);
  EXPECT_EQ(header.scheduledPayment, 50);
  EXPECT_EQ(header.annualRate, 12);
  EXPECT_EQ(header.method, tracker::kFileMethodE);
  EXPECT_EQ(header.paymentCount, 12);
  EXPECT_EQ(header.lineCount, 1);
  ASSERT_EQ(parsed.ledger.lines.size(), 1u);
  const tracker::LedgerLine& line = parsed.ledger.lines[0];
  EXPECT_EQ(line.number, 0);
  EXPECT_EQ(line.date, "1-1-91");
  EXPECT_EQ(line.amount, -100);
  EXPECT_EQ(line.balanceBefore, 0);
  EXPECT_EQ(line.scheduledBalance, 100);
  EXPECT_EQ(line.balanceAfter, 100);
  EXPECT_EQ(parsed.end, 85);
  // The date is the upper half, in the DOS packed form: 0x1621 is 11 * 512 + 1 * 32 + 1, that is
  // year 1980 + 11, month 1, day 1.
  EXPECT_EQ(parsed.packedDateOpened, 0x1621'0000u);
  EXPECT_EQ(parsed.packedLineDates, std::vector<std::uint32_t>{0x1621'0000});
}

TEST(TrackerImage, ReadsOnlyTheLinesThereAreAndTheTableHolds) {
  const struct {
    int lines;
    std::uint16_t stored;
    std::size_t read;
  } cases[] = {
      {1, 1, 1}, {3, 3, 3},       {2, 5, 2},  // promised more than the file holds
      {3, 2, 2},                              // what follows the count is not read
      {1, 0, 0}, {600, 600, 481}, {482, 0xFFFF, 481},
  };
  // The lines read are the least of those present, those promised and 481. The promised count
  // comes back unchanged in storedLineCount, and 0xFFFF has to count as 65535, not as -1.
  for (const auto& c : cases) {
    const tracker::ParsedLedger parsed = tracker::ParseLedger(LedgerFile(c.lines, c.stored));
    EXPECT_EQ(parsed.ledger.lines.size(), c.read) << c.lines << " " << c.stored;
    EXPECT_EQ(parsed.ledger.header.lineCount, static_cast<int>(c.read));
    EXPECT_EQ(parsed.storedLineCount, c.stored);
    EXPECT_EQ(parsed.end, 55 + 30 * c.read);
    EXPECT_EQ(parsed.packedLineDates.size(), c.read);
  }
  // A line cut short is not read; the loan fields of a short file read as 0.
  Bytes cut = LedgerFile(2, 2);
  // This leaves 114 bytes, so the second line has 29 of its 30 and is dropped.
  cut.pop_back();
  EXPECT_EQ(tracker::ParseLedger(cut).ledger.lines.size(), 1u);
  // Thirty bytes end before the principal, which starts at offset 35: 27 of header, 2 of count, 2
  // of method and 4 of date.
  EXPECT_EQ(tracker::ParseLedger(Bytes(30, 0)).ledger.header.principal, 0);
}

TEST(TrackerImage, HoldsLedgerNeedsTheSignatureAndTheOpeningLine) {
  Bytes otherSpaces = LedgerFile();
  otherSpaces[0] = 'x';
  otherSpaces[12] = '-';
  Bytes wrong = LedgerFile();
  // Byte 10 belongs to the signature that is compared; bytes 0 and 12 do not.
  wrong[10] = 'X';
  Bytes shortLine = LedgerFile();
  shortLine.pop_back();
  const struct {
    Bytes data;
    bool holds;
  } cases[] = {
      {LedgerFile(), true},
      {otherSpaces, true},
      {wrong, false},
      {{}, false},
      {Bytes(tracker::kFileHeader.begin(), tracker::kFileHeader.end()), false},
      {LedgerFile(1, 0), false},
      {shortLine, false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(tracker::HoldsLedger(cases[i].data), cases[i].holds) << i;
  }
}

TEST(TrackerImage, SerialisesLinesAppendsAndStoresTheCount) {
  tracker::TrackerImage image;
  tracker::Ledger ledger{SampleLoan(), {tracker::OpeningLine(SampleLoan())}};
  tracker::WriteNewFileContents(image, ledger.header);
  tracker::LedgerLine payment{.number = 1, .date = "2-1-91", .amount = 10.6, .balanceAfter = 90.4};
  // AddLine changes the ledger and its count only. AppendLine then writes 30 bytes at the cursor,
  // taking it from 85 to 115.
  ASSERT_TRUE(tracker::AddLine(ledger, payment));
  tracker::AppendLine(image, ledger.lines.back());
  EXPECT_EQ(image.cursor, 115);
  EXPECT_EQ(image.bytes[27], 1);  // stale until stored
  tracker::StoreLineCount(image, ledger.header.lineCount);
  EXPECT_EQ(image.cursor, 115);

  // The new line takes position 2 as a copy of the line that was there, and that line moves on to
  // position 3.
  ASSERT_TRUE(tracker::InsertLine(ledger, 2, "1-15-91", 5));
  EXPECT_EQ(ledger.header.lineCount, 3);
  EXPECT_EQ(ledger.lines[1].date, "1-15-91");
  EXPECT_EQ(ledger.lines[1].balanceAfter, 90.4);  // kept from the line it was copied from
  EXPECT_EQ(ledger.lines[2].date, "2-1-91");
  // An insert in the middle moves the lines after it, so the lines are written anew rather than
  // appended.
  tracker::SerializeLines(image, ledger);
  tracker::StoreLineCount(image, ledger.header.lineCount);
  const tracker::ParsedLedger parsed = tracker::ParseLedger(image.InUse());
  ASSERT_EQ(parsed.ledger.lines.size(), 3u);
  EXPECT_EQ(parsed.ledger.lines[1].date, "1-15-91");
  // 10.6 has no exact binary form, and the six-byte number in the file keeps fewer bits than a
  // double, so it comes back only nearly equal.
  EXPECT_NEAR(parsed.ledger.lines[2].amount, 10.6, 1e-10);

  tracker::DeleteLine(ledger, 2);
  EXPECT_EQ(ledger.header.lineCount, 2);
  EXPECT_EQ(ledger.lines[1].date, "2-1-91");
}

TEST(TrackerImage, AFullLedgerRefusesAnotherLine) {
  tracker::Ledger ledger{SampleLoan(), {}};
  for (int k = 0; k < tracker::kLedgerLines; ++k) ASSERT_TRUE(tracker::AddLine(ledger, {}));
  EXPECT_FALSE(tracker::AddLine(ledger, {}));
  EXPECT_FALSE(tracker::InsertLine(ledger, 2, "1-1-91", 1));
  EXPECT_EQ(ledger.header.lineCount, 481);
  EXPECT_EQ(ledger.lines.size(), 481u);
  // With 480 lines left there is room again, but an insert needs a line at its position to copy:
  // 481 has none, 480 has.
  tracker::DeleteLine(ledger, 481);
  EXPECT_FALSE(tracker::InsertLine(ledger, 481, "1-1-91", 1));  // no such line
  EXPECT_TRUE(tracker::InsertLine(ledger, 480, "1-1-91", 1));
}

}  // namespace
