#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "pc/machine/timer.h"

namespace install {

inline constexpr const char* kProgramName = "QUIDQUOTIENT";
// The space the installed system needs at the least, in bytes: the figure
// INSTALL has always named.
inline constexpr std::uint64_t kLeastNeededBytes = 324000;
// The typed destination path of choice 1 is held in a field of this size.
inline constexpr std::size_t kPathField = 28;

// A letter a-z upper-cased, every other character as it is; DOS names are
// upper-cased so.
char Upper(char c);
std::string UpperCased(std::string_view text);

// The system's name between two texts.
std::string ProgramNamed(std::string_view before, std::string_view after = {});

// "Good Morning..." before noon, "Good Afternoon..." to 16:59, then "Good Evening...".
std::string_view GreetingForHour(int hour);

// "Mon., Jan. 3, 1994": day name, month name, day of the month and year.
std::string DateText(const pc::DateTime& date);

// "[A] [B] [C] " for a count of three drives.
std::string DriveOptions(int driveCount);

// The space the installed system needs: its files' real total, or 324,000
// bytes when they take less.
std::uint64_t NeededBytes(std::uint64_t manifestBytes);

// The needed space in whole kilobytes of 1,000 bytes, a part kilobyte counted
// whole: 324 for 324,000 bytes, 1,235 for 1,234,567.
std::uint64_t NeededKilobytes(std::uint64_t neededBytes);

// What follows the free byte count: " free bytes on [C] appear to be enough:  "
// from the needed bytes on, " free bytes on [C] are not enough." below.
std::string FreeSpaceWords(std::uint64_t freeBytes, std::uint64_t neededBytes, char driveLetter);

// Every backslash-separated part of a typed path cut to its first 8
// characters, a trailing backslash removed: MYVERYLONGNAME\SUB to MYVERYLO\SUB.
std::string ShortenPath(std::string_view path);

// The copy's report of a DOS error code for the file it concerns.
std::string CopyErrorMessage(int code, std::string_view name);

}  // namespace install
