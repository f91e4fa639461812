/*
 * Damages ledger files in memory and compares what ledger check reports with the exact lines
 * expected. A case takes a fixture's bytes, overwrites a field at an offset from LineField through
 * PutWord, PutReal or PutDate, or resizes the file, and hands the result to Check, which runs the
 * command on it. Problems are expected on standard output, their count on standard error, and the
 * exit code tells sound from damaged. The last test calls the comparison of amounts directly,
 * without a file.
 */
#include "cli/ledger_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "cli_test_support.h"
#include "engine/tracker/real6.h"
#include "ledger_fixtures.h"

namespace {

using cli_test::Bytes;
using cli_test::Files;
using cli_test::FixtureBytes;
using cli_test::Lines;

// The bytes are served under the name LOAN.DAT, so nothing is read from disk; the same name comes
// back in the summary on standard error.
cli::CliRun Check(const Bytes& file) {
  return cli::RunCli({"ledger", "check", "LOAN.DAT"}, Files({{"LOAN.DAT", file}}));
}

// The offset of a field of line k (0-based) in a ledger file.
constexpr std::size_t LineField(std::size_t k, std::size_t offset) {
  return tracker::kLineAreaStart + tracker::kLineSize * k + offset;
}
// Offsets within a line: a two-byte number, a four-byte date, then four Real6 amounts of six bytes
// each, the last ending at 30.
constexpr std::size_t kNumber = 0, kDate = 2, kAmount = 6, kBefore = 12, kScheduled = 18,
                      kAfter = 24;

// Low byte first: 500 is stored as F4 01.
void PutWord(Bytes& file, std::size_t at, std::uint16_t value) {
  file[at] = static_cast<std::uint8_t>(value & 0xFF);
  file[at + 1] = static_cast<std::uint8_t>(value >> 8);
}
// Overwrites the field in place, so the file keeps its size and only the value is damaged.
void PutReal(Bytes& file, std::size_t at, double value) {
  const tracker::Real6 real = tracker::EncodeReal6(value);
  std::copy(real.begin(), real.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
}
// The date is packed into the second word, with the day in the low five bits, the month in the
// next four and the years since 1980 above them: 2000-02-30 is 20 * 512 + 2 * 32 + 30 = 10334.
// Nothing is validated, which lets the cases write a February 30 or a month 0. The year must not
// be before 1980.
void PutDate(Bytes& file, std::size_t at, int year, int month, int day) {
  PutWord(file, at, 0);
  PutWord(file, at + 2, static_cast<std::uint16_t>((year - 1980) * 512 + month * 32 + day));
}

TEST(LedgerCheck, EveryFixtureIsSound) {
  // This is the baseline for the damage cases: as the fixtures are sound untouched, whatever is
  // reported there comes from the damage.
  for (const cli_test::LedgerFixture& fixture : cli_test::LedgerFixtures()) {
    const cli::CliRun run = Check(FixtureBytes(fixture.name + ".dat"));
    EXPECT_EQ(run.exitCode, cli::kSuccess) << fixture.name << "\n" << run.out;
    EXPECT_EQ(run.out, "ok\n") << fixture.name;
    EXPECT_EQ(run.err, "") << fixture.name;
  }
}

// Each damage to a sound file, and what check says of it by line number.
TEST(LedgerCheck, FindsEachDamageByLineNumber) {
  const struct {
    std::string what;
    std::string fixture;
    std::function<void(Bytes&)> damage;
    // The whole report in order; an empty list means the damage must go unreported.
    std::vector<std::string> problems;
  } cases[] = {
      {"a balance after changed: that line, and the next computed from it",
       "car_loan.dat",
       [](Bytes& f) { PutReal(f, LineField(5, kAfter), 7100); },
       {"line 5: balance due after 7100.00, computed 7124.28",
        "line 6: balance due before 7187.61, computed 7163.11",
        "line 6: balance due after 6929.47, computed 6904.97"}},
      {"an amount changed: the balance after no longer follows",
       "car_loan.dat",
       [](Bytes& f) { PutReal(f, LineField(7, kAmount), 550); },
       {"line 7: balance due after 6483.37, computed 6433.37"}},
      {"a balance before changed",
       "worked_a.dat",
       [](Bytes& f) { PutReal(f, LineField(2, kBefore), 91.31); },
       {"line 2: balance due before 91.31, computed 91.30"}},
      {"a cent off is a problem",
       "note_e.dat",
       [](Bytes& f) { PutReal(f, LineField(3, kAfter), 10683.10); },
       {"line 3: balance due after 10683.10, computed 10683.09",
        "line 4: balance due before 10766.12, computed 10766.13",
        "line 4: balance due after 9966.12, computed 9966.13"}},
      {"the scheduled balance, under method E",
       "note_e.dat",
       [](Bytes& f) { PutReal(f, LineField(4, kScheduled), 9000); },
       {"line 4: scheduled balance 9000.00, computed 9988.09",
        "line 5: balance due before 10013.57, computed 10008.87",
        "line 5: scheduled balance 9418.57, computed 8500.00",
        "line 5: balance due after 9418.57, computed 9413.87"}},
      {"the scheduled balance is not computed under method A",
       "worked_a.dat",
       [](Bytes& f) { PutReal(f, LineField(2, kScheduled), 5); },
       {}},
      {"a line number",
       "worked_a.dat",
       [](Bytes& f) { PutWord(f, LineField(1, kNumber), 7); },
       {"line 1: number 7, not 1"}},
      {"a date the calendar does not have",
       "car_loan.dat",
       [](Bytes& f) { PutDate(f, LineField(4, kDate), 2000, 2, 30); },
       {"line 4: date 2-30-100 (2000-02-30) is not on the calendar",
        "line 4: balance due before 7453.82, computed 7455.89",
        "line 4: balance due after 7353.82, computed 7355.89",
        "line 5: balance due before 7382.42, computed 7380.38",
        "line 5: balance due after 7124.28, computed 7122.24"}},
      {"a month 0, from a date typed empty",
       "worked_a.dat",
       [](Bytes& f) { PutDate(f, LineField(2, kDate), 2028, 0, 0); },
       {"line 2: date 0-0-128 (2028-00-00) is not on the calendar",
        "line 2: balance due before 91.30, computed 489.94",
        "line 2: balance due after 80.70, computed 479.34"}},
      {"a date before the line above's",
       "worked_e.dat",
       [](Bytes& f) { PutDate(f, LineField(2, kDate), 1991, 1, 15); },
       {"line 2: date 1-15-91 comes before line 1's 2-1-91",
        "line 2: balance due before 91.30, computed 89.92",
        "line 2: scheduled balance 80.00, computed 79.32",
        "line 2: balance due after 80.70, computed 79.32"}},
      {"the opening line's amount",
       "worked_a.dat",
       [](Bytes& f) { PutReal(f, LineField(0, kAmount), -90); },
       {"line 0: amount -90.00, computed -100.00"}},
      {"the opening line's date",
       "worked_a.dat",
       [](Bytes& f) { PutDate(f, LineField(0, kDate), 1991, 1, 2); },
       {"line 0: date 1-2-91, not the date opened 1-1-91",
        "line 1: balance due before 101.00, computed 100.97",
        "line 1: balance due after 90.40, computed 90.37"}},
      {"the date opened",
       "worked_a.dat",
       [](Bytes& f) { PutDate(f, 31, 1991, 2, 29); },
       {"date opened: 2-29-91 (1991-02-29) is not on the calendar",
        "line 0: date 1-1-91, not the date opened 2-29-91"}},
      {"a method QUIDQT never writes",
       "worked_a.dat",
       [](Bytes& f) { PutWord(f, 29, 7); },
       {"method: 7, neither 0 (A) nor 1 (E); computed as A"}},
      {"a number of payments it never takes",
       "worked_e.dat",
       [](Bytes& f) { PutWord(f, 53, 0); },
       {"payments: 0, not from 1 to 480", "line 1: scheduled balance 90.00, computed 90.40",
        "line 2: scheduled balance 80.00, computed 80.70"}},
      {"a count beyond the lines there",
       "worked_a.dat",
       [](Bytes& f) { PutWord(f, 27, 4); },
       {"size: 145 bytes, where a count of 4 lines makes 175"}},
      {"bytes after the lines counted",
       "worked_a.dat",
       [](Bytes& f) { f.resize(f.size() + 10); },
       {"size: 155 bytes, where a count of 3 lines makes 145"}},
      {"a count short of the lines there",
       "worked_a.dat",
       [](Bytes& f) { PutWord(f, 27, 1); },
       {"size: 145 bytes, where a count of 1 line makes 85"}},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case, so no damage carries over to the next.
    Bytes file = FixtureBytes(c.fixture);
    c.damage(file);
    const cli::CliRun run = Check(file);
    // A sound file prints ok and not an empty report, so this case cannot go through the
    // comparison of lines below.
    if (c.problems.empty()) {
      EXPECT_EQ(run.exitCode, cli::kSuccess) << c.what;
      EXPECT_EQ(run.out, "ok\n") << c.what;
      continue;
    }
    // Compares the entire list, so an extra, missing or reordered problem fails as well as a wrong
    // figure.
    EXPECT_EQ(Lines(run.out), c.problems) << c.what;
    EXPECT_EQ(run.exitCode, cli::kBadValue) << c.what;
    const std::size_t count = c.problems.size();
    EXPECT_EQ(run.err, "quidqt-cli: LOAN.DAT: " + std::to_string(count) +
                           (count == 1 ? " problem found\n" : " problems found\n"))
        << c.what;
  }
}

TEST(LedgerCheck, ACountBeyondALedgersLinesIsToldAndTheLinesBeyondLeft) {
  // 500 copies of the opening line.
  const std::vector<std::string> problems = Lines(Check(tracker_test::LedgerFile(500)).out);
  // Stops the test on an empty report, since front and back below need at least one element.
  ASSERT_FALSE(problems.empty());
  EXPECT_EQ(problems.front(),
            "line count: 500, more than the 481 lines a ledger holds; those after them are not "
            "checked");
  // Lines 1 to 480 are checked, none after them.
  EXPECT_EQ(problems.back().rfind("line 480: ", 0), 0u) << problems.back();
}

// Amounts are compared to the cent, as the screen shows them; two that lie
// within a Real6's precision of each other round apart only on a half cent,
// and are alike.
TEST(LedgerCheck, AmountsDifferAsTheScreenShowsThem) {
  // Closeness alone does not decide. 80.7049 and 80.7051 are 0.0002 apart but show as 80.70 and
  // 80.71, so they differ, while 80.704 and 80.70 both show as 80.70. The pair around 81.305 would
  // also round apart, but its gap of 2e-12 is within a Real6's precision, so it counts as alike.
  // -0.004 and 0.004 both round to zero, and the sign makes no difference.
  const struct {
    double stored, computed;
    bool differ;
  } cases[] = {
      {80.704, 80.70, false},
      {80.70, 80.71, true},
      {80.7049, 80.7051, true},
      {81.305 - 1e-12, 81.305 + 1e-12, false},  // a half cent, a Real6's last bits apart
      {9999999.995 - 1e-9, 9999999.995 + 1e-9, false},
      {9999999.99, 10000000.00, true},
      {-0.004, 0.004, false},
      {1e30, 0, true},  // past what cents count
      {0, 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cli::AmountsDiffer(c.stored, c.computed), c.differ) << c.stored << " " << c.computed;
  }
}

}  // namespace
