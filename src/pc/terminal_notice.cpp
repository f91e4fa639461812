/*
 * Tells whether the PC's screen fits a terminal, and words the notice for one that is too small,
 * wrapped greedily to its width.
 */
#include "pc/terminal_notice.h"

#include <cstddef>
#include <string_view>

#include "pc/video.h"

namespace pc {

bool ScreenFits(int columns, int rows) { return columns >= kColumns && rows >= kRows; }

std::vector<std::string> SizeNotice(int columns, int rows) {
  const std::string text = "QUIDQUOTIENT needs a terminal of at least " + std::to_string(kColumns) +
                           " x " + std::to_string(kRows) + "; this one is " + std::to_string(columns) +
                           " x " + std::to_string(rows) + ".";
  std::vector<std::string> lines;
  // A width of 0 would keep the cutting loop below from ever ending, and a negative size would
  // turn huge as size_t.
  if (columns <= 0 || rows <= 0) return lines;
  const auto width = static_cast<std::size_t>(columns);
  std::string line;
  auto finish = [&] {
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
  };
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t space = rest.find(' ');
    std::string_view word = rest.substr(0, space);
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    // The 1 is the space before the word. At 10 columns QUIDQUOTIENT is cut after QUIDQUOTIE, and
    // the rest grows to "NT needs a", exactly 10.
    if (!line.empty() && line.size() + 1 + word.size() > width) finish();
    while (word.size() > width) {  // a word wider than the terminal
      finish();
      lines.emplace_back(word.substr(0, width));
      word.remove_prefix(width);
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  finish();
  // Lines beyond the last row are dropped from the end.
  if (lines.size() > static_cast<std::size_t>(rows)) lines.resize(static_cast<std::size_t>(rows));
  return lines;
}

}  // namespace pc
