/*
 * Builds the installer's wording as strings and does its small sums on sizes, without touching the
 * screen or DOS. The callers write the results as they are, so the spaces at the ends of phrases
 * and table entries are part of the layout. No function keeps state, so they can be called in any
 * order. The figure from NeededBytes is the one that FreeSpaceWords compares and NeededKilobytes
 * rounds for display.
 */
#include "installer/install_texts.h"

#include <algorithm>
#include <array>

namespace install {
namespace {

// Indexed by dayOfWeek, with Sunday as 0.
constexpr std::array<std::string_view, 7> kDayNames = {"Sun., ", "Mon., ", "Tue., ", "Wed., ",
                                                       "Thu., ", "Fri., ", "Sat., "};
constexpr std::array<std::string_view, 12> kMonthNames = {"Jan. ", "Feb. ", "Mar. ", "Apr. ",
                                                          "May ",  "Jun. ", "Jul. ", "Aug. ",
                                                          "Sep. ", "Oct. ", "Nov. ", "Dec. "};

// The copy's messages by DOS code: the text before and after the file's
// name, or none for a message that names no file.
struct CopyMessage {
  int code;
  std::string_view before;
  std::string_view after;
  bool namesFile;
};

// Codes not listed here get the general message in CopyErrorMessage. An entry with namesFile false
// drops the name it is given.
constexpr CopyMessage kCopyMessages[] = {
    {2, " File ", " not found!", true},
    {3, " Path ", " not found!", true},
    {4, " Too many open files!", "", false},
    {5, " Access to file ", " denied!", true},
    {6, " File handle ", " invalid!", true},
    {12, " File access code ", " invalid!", true},
    {100, " Passed End of File marker ", "", true},
    {101, " Disk Full!", "", false},
    {102, " Unassigned file name ", "", true},
    {103, " Unopen File ", "", true},
    {104, " File ", " not open for input!", true},
    {105, " File ", " not open for output!", true},
    {150, " Disk is write-protected!", "", false},
};

}  // namespace

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperCased(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), Upper);
  return upper;
}

std::string ProgramNamed(std::string_view before, std::string_view after) {
  return std::string(before) + kProgramName + std::string(after);
}

std::string_view GreetingForHour(int hour) {
  if (hour < 12) return "Good Morning...";
  if (hour < 17) return "Good Afternoon...";
  return "Good Evening...";
}

std::string DateText(const pc::DateTime& date) {
  std::string text(kDayNames[date.dayOfWeek % kDayNames.size()]);
  // Months count from 1 and the table from 0. Adding 11 before the remainder avoids going below
  // zero: January gives 12 % 12 = 0, December 23 % 12 = 11, and a month of 0 falls on December.
  text += kMonthNames[(date.month + kMonthNames.size() - 1) % kMonthNames.size()];
  return text + std::to_string(date.day) + ", " + std::to_string(date.year);
}

std::string DriveOptions(int driveCount) {
  std::string options;
  // The cap of 26 stops the letters at Z; a count of 0 gives an empty text.
  for (int drive = 1; drive <= driveCount && drive <= 26; ++drive) {
    options += "[" + std::string(1, static_cast<char>('A' + drive - 1)) + "] ";
  }
  return options;
}

// Missing files count nothing in the total, so even a sum of 0 still asks for 324,000 bytes.
std::uint64_t NeededBytes(std::uint64_t manifestBytes) {
  return std::max(kLeastNeededBytes, manifestBytes);
}

// Adding 999 before the division rounds up: 324,001 becomes 325,000 / 1000 = 325, while 324,000
// stays 324.
std::uint64_t NeededKilobytes(std::uint64_t neededBytes) { return (neededBytes + 999) / 1000; }

std::string FreeSpaceWords(std::uint64_t freeBytes, std::uint64_t neededBytes, char driveLetter) {
  const std::string drive = " free bytes on [" + std::string(1, driveLetter);
  // Exactly the needed number of bytes counts as enough.
  if (freeBytes < neededBytes) return drive + "] are not enough.";
  return drive + "] appear to be enough:  ";
}

std::string ShortenPath(std::string_view path) {
  std::string shortened;
  std::size_t part = 0;  // characters of the current part kept so far
  for (const char c : path) {
    if (c == '\\') {
      shortened += c;
      part = 0;
    } else if (part < 8) {
      shortened += c;
      ++part;
    }
  }
  if (!shortened.empty() && shortened.back() == '\\') shortened.pop_back();
  return shortened;
}

// Code 2 with KEYS.TXT gives " File KEYS.TXT not found!", while code 101 gives " Disk Full!"
// whatever the name.
std::string CopyErrorMessage(int code, std::string_view name) {
  for (const CopyMessage& message : kCopyMessages) {
    if (message.code != code) continue;
    std::string text(message.before);
    if (message.namesFile) text += name;
    return text + std::string(message.after);
  }
  return " Undefined error!";
}

}  // namespace install
