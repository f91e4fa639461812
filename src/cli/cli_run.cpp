#include "cli/cli_run.h"

#include <algorithm>

namespace cli {

CliRun BadValue(std::string_view problem) {
  return {.exit_code = kBadValue, .err = "quidqt-cli: " + std::string(problem) + "\n"};
}

std::string Quoted(std::string_view text) {
  constexpr std::size_t kEchoed = 40;
  if (text.size() <= kEchoed) return '"' + std::string(text) + '"';
  return '"' + std::string(text.substr(0, kEchoed)) + "...\"";
}

std::string OneLine(const std::vector<std::string_view>& lines) {
  std::string line;
  for (std::string_view part : lines) {
    part.remove_prefix(std::min(part.find_first_not_of(' '), part.size()));
    if (!line.empty()) line += ' ';
    line += part;
  }
  return line;
}

}  // namespace cli
