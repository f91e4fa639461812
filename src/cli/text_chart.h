#pragma once
#include <string>
#include <string_view>

// A loan's chart in the characters of a terminal.
namespace cli {

// Whether a locale's name (LANG, LC_ALL: "en_GB.UTF-8") names the UTF-8
// character set.
bool NamesUtf8(std::string_view locale);

}  // namespace cli
