/*
 * Builds the messages a run prints, cutting repeated texts by characters rather than bytes and
 * joining them into single lines.
 */
#include "cli/cli_run.h"

#include <algorithm>

namespace cli {
namespace {

// At most limit characters of a text, and "..." when it had more; a UTF-8
// sequence is never cut.
std::string CutTo(std::string_view text, std::size_t limit) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A byte of the form 10xxxxxx continues a UTF-8 character, so it is not counted, and the cut
    // below falls on the first byte of the character past the limit.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (++characters > limit) return std::string(text.substr(0, i)) + "...";
  }
  return std::string(text);
}

}  // namespace

CliRun BadValue(std::string_view problem) {
  return {.exitCode = kBadValue, .err = "quidqt-cli: " + std::string(problem) + "\n"};
}

std::string Quoted(std::string_view text) {
  constexpr std::size_t kQuoted = 40;
  return '"' + CutTo(text, kQuoted) + '"';
}

std::string Echoed(std::string_view text) { return CutTo(text, kEchoLimit); }

std::string EchoedWords(std::string_view message) {
  std::string echoed;
  // After the last word end is the message's size, so start becomes size + 1 and the loop ends;
  // the <= lets a trailing space keep its empty last word.
  for (std::size_t start = 0; start <= message.size();) {
    const std::size_t end = std::min(message.find(' ', start), message.size());
    if (start > 0) echoed += ' ';
    echoed += Echoed(message.substr(start, end - start));
    start = end + 1;
  }
  return CutTo(echoed, 4 * kEchoLimit);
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
