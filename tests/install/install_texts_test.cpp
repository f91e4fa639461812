/*
 * Checks the words and figures INSTALL shows, and the list of files it copies, by calling the
 * functions directly with no machine, screen or disk behind them. The text tests run a table of
 * inputs and expected results, picked mostly at the edges where the answer changes, and name the
 * failing input in most messages. The last test reads the manifest itself and holds it to its
 * order and to DOS file names. The tests share no state and can run in any order.
 */
#include "installer/install_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "installer/install_manifest.h"

namespace {

// The greeting changes at 12 and at 17, so 11 and 16 are the last hours of the one before; the
// small hours, from 0, count as morning.
TEST(InstallTexts, GreetingByTheHour) {
  const struct {
    int hour;
    const char* greeting;
  } cases[] = {
      {0, "Good Morning..."},    {8, "Good Morning..."},    {11, "Good Morning..."},
      {12, "Good Afternoon..."}, {16, "Good Afternoon..."}, {17, "Good Evening..."},
      {23, "Good Evening..."},
  };
  for (const auto& c : cases) EXPECT_EQ(install::GreetingForHour(c.hour), c.greeting) << c.hour;
}

// Months count from 1, weekdays from 0 for Sunday. The day has no leading zero, and May, being a
// whole word, takes no full stop.
TEST(InstallTexts, DateAsDayMonthDayOfMonthAndYear) {
  const struct {
    pc::DateTime date;
    const char* text;
  } cases[] = {
      {{.year = 1994, .month = 1, .day = 3, .dayOfWeek = 1}, "Mon., Jan. 3, 1994"},
      {{.year = 1991, .month = 5, .day = 31, .dayOfWeek = 5}, "Fri., May 31, 1991"},
      {{.year = 2026, .month = 12, .day = 20, .dayOfWeek = 0}, "Sun., Dec. 20, 2026"},
      {{.year = 2000, .month = 9, .day = 16, .dayOfWeek = 6}, "Sat., Sep. 16, 2000"},
  };
  for (const auto& c : cases) EXPECT_EQ(install::DateText(c.date), c.text);
}

// Each letter brings its own trailing space, the last one too, so a count of 0 gives an empty
// text.
TEST(InstallTexts, DriveOptionsFromAUpToTheCount) {
  EXPECT_EQ(install::DriveOptions(0), "");
  EXPECT_EQ(install::DriveOptions(3), "[A] [B] [C] ");
  EXPECT_EQ(install::DriveOptions(4), "[A] [B] [C] [D] ");
}

TEST(InstallTexts, FreeSpaceIsEnoughFromTheNeededBytes) {
  // Exactly the needed bytes are enough and one byte less is not. The 81,089,228,800 case does not
  // fit in 32 bits, so a narrower count would fail here.
  const struct {
    std::uint64_t free;
    std::uint64_t needed;
    char drive;
    const char* words;
  } cases[] = {
      {324000, 324000, 'C', " free bytes on [C] appear to be enough:  "},
      {323999, 324000, 'C', " free bytes on [C] are not enough."},
      {0, 324000, 'A', " free bytes on [A] are not enough."},
      {81089228800, 324000, 'D', " free bytes on [D] appear to be enough:  "},
      {1500000, 1500001, 'E', " free bytes on [E] are not enough."},
      {1500001, 1500001, 'E', " free bytes on [E] appear to be enough:  "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(install::FreeSpaceWords(c.free, c.needed, c.drive), c.words)
        << c.free << " " << c.needed;
  }
}

// 324,000 bytes at the least, else what the files really take.
TEST(InstallTexts, TheNeededBytesAreTheLargerOf324000AndTheFiles) {
  const std::pair<std::uint64_t, std::uint64_t> needed[] = {
      {0, 324000}, {323999, 324000}, {324000, 324000}, {324001, 324001}, {1234567, 1234567}};
  for (const auto& [files, bytes] : needed) EXPECT_EQ(install::NeededBytes(files), bytes) << files;
  // A kilobyte is 1,000 bytes here, and a part of one counts as whole: 324,001 gives 325, while
  // 1,235,000 stays 1235.
  const std::pair<std::uint64_t, std::uint64_t> kilobytes[] = {
      {324000, 324}, {324001, 325}, {1234567, 1235}, {1235000, 1235}};
  for (const auto& [bytes, kb] : kilobytes) EXPECT_EQ(install::NeededKilobytes(bytes), kb) << bytes;
}

// The cut is made in each part between backslashes, not over the whole path, and a backslash at
// the end is dropped.
TEST(InstallTexts, EveryPartOfAPathCutToEightCharacters) {
  const struct {
    const char* typed;
    const char* path;
  } cases[] = {
      {"MYVERYLONGNAME\\SUB", "MYVERYLO\\SUB"},
      {"QUIDQT", "QUIDQT"},
      {"APPS\\QUIDQUOTIENT\\", "APPS\\QUIDQUOT"},
      {"ABCDEFGHIJ\\KLMNOPQRST\\UV", "ABCDEFGH\\KLMNOPQR\\UV"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(install::ShortenPath(c.typed), c.path) << c.typed;
}

// Codes 4, 101 and 150 give a message without the file name; 21 and 31 stand for codes with no
// message of their own.
TEST(InstallTexts, CopyMessagesByDosCode) {
  const std::string name = "C:\\DIST\\RATES.TXT";
  const struct {
    int code;
    std::string message;
  } cases[] = {
      {2, " File C:\\DIST\\RATES.TXT not found!"},
      {3, " Path C:\\DIST\\RATES.TXT not found!"},
      {4, " Too many open files!"},
      {5, " Access to file C:\\DIST\\RATES.TXT denied!"},
      {6, " File handle C:\\DIST\\RATES.TXT invalid!"},
      {12, " File access code C:\\DIST\\RATES.TXT invalid!"},
      {100, " Passed End of File marker C:\\DIST\\RATES.TXT"},
      {101, " Disk Full!"},
      {102, " Unassigned file name C:\\DIST\\RATES.TXT"},
      {103, " Unopen File C:\\DIST\\RATES.TXT"},
      {104, " File C:\\DIST\\RATES.TXT not open for input!"},
      {105, " File C:\\DIST\\RATES.TXT not open for output!"},
      {150, " Disk is write-protected!"},
      {21, " Undefined error!"},
      {31, " Undefined error!"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(install::CopyErrorMessage(c.code, name), c.message) << c.code;
}

TEST(InstallManifest, TheProgramsThenTheRestAlphabeticalWithTheViewerNinth) {
  const auto& manifest = install::kInstallManifest;
  EXPECT_EQ(manifest[0], "QUIDQT.EXE");
  EXPECT_EQ(manifest[1], "TALLYPAD.EXE");
  EXPECT_EQ(manifest[8], "QUIDDOCS.EXE");
  // The two programs in front are left out of the order, since TALLYPAD.EXE would break it.
  EXPECT_TRUE(std::is_sorted(manifest.begin() + 2, manifest.end()));
  for (const std::string_view name : manifest) {
    EXPECT_LE(name.size(), 12u) << name;
    // The dot's index is the length of the name before it, so 8 is the limit, and the dot with its
    // extension takes 4 at most. A name without a dot gives npos and fails the first check.
    const std::size_t dot = name.find('.');
    EXPECT_LE(dot, 8u) << name;
    EXPECT_LE(name.size() - dot, 4u) << name;
  }
}

}  // namespace
