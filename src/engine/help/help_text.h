#pragma once
#include <span>
#include <string_view>

namespace help {

// The text of the help viewer, line 1 first; no line is wider than 79 columns.
std::span<const std::string_view> HelpLines();

// The line number of the heading of section 1 to 9 (for section 1 that of
// its first part, 1.1); 0 when the text has no such heading.
int SectionHeadingLine(int section);

}  // namespace help
