#include "cli/text_chart.h"

#include <algorithm>
#include <cctype>

namespace cli {

bool NamesUtf8(std::string_view locale) {
  std::string lower(locale);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const std::size_t dot = lower.find('.');
  if (dot == std::string::npos) return false;
  std::string codeset = lower.substr(dot + 1, lower.find('@') - dot - 1);
  std::erase(codeset, '-');
  return codeset == "utf8";
}

}  // namespace cli
