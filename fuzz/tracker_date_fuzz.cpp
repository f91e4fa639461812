// Any text as a typed date: split, packed, read back and counted without
// failing; a date the prompt takes is one a file holds, read back as typed;
// and a date read from a file packs to the same bits again.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/tracker/tracker_date.h"
#include "fuzz_require.h"

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tracker::DateParts parts = tracker::SplitDate(text);
  Require(parts.month >= 0 && parts.day >= 0 && parts.year >= 0);
  const std::uint32_t packed = tracker::PackedDate(text);
  Require((packed & 0xFFFF) == 0);  // the time half
  const std::string shown = tracker::DateText(packed);
  Require(shown.size() <= tracker::kDateTextLength);
  const tracker::DateParts read = tracker::SplitDate(shown);
  if (read.month != 0 && read.day != 0) Require(tracker::PackedDate(shown) == packed);
  if (const std::optional<tracker::DateParts> typed = tracker::TypedDate(text)) {
    Require(text.size() <= tracker::kDateTextLength);
    Require(typed->month >= 1 && typed->month <= 12 && typed->day >= 1 && typed->day <= 31);
    Require(typed->year >= tracker::kFirstYear && typed->year <= tracker::kLastYear);
    Require(parts == *typed);
    Require(tracker::UnpackDate(packed) == *typed);
    Require(read == *typed);
    Require(tracker::TypedDate(shown) == typed);
  }
  static_cast<void>(tracker::DayCount360(text, shown));
  static_cast<void>(tracker::DayCount360(shown, text));
  return 0;
}
