/*
 * Builds the message for a terminal that is too small and decides which keys leave it. SizeNotice
 * passes two sentences in turn to Fill, which appends wrapped lines to one list, then cuts that
 * list to the terminal's height. No state is kept between calls: the caller picks the NoticeLeave
 * stage.
 */
#include "pc/terminal/terminal_notice.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pc/keys/scan_codes.h"
#include "pc/machine/video.h"

namespace pc {
namespace {

constexpr std::string_view kLeaveKeys = "Esc, Ctrl-C, q or Alt-Q";
constexpr std::uint8_t kCtrlC = 3;

std::string LeaveSentence(NoticeLeave leave) {
  const std::string keys(kLeaveKeys);
  switch (leave) {
    case NoticeLeave::Once:
      return "Make it larger to go on, or press " + keys + " to leave.";
    case NoticeLeave::Twice:
      return "Make it larger to go on, or press " + keys +
             " twice to leave; what is not saved is lost.";
    case NoticeLeave::Again:
      return "Press " + keys + " once more to leave; what is not saved is lost.";
  }
  return {};
}

// Appends the text in lines of at most `width` characters, broken between words.
void Fill(std::string_view text, std::size_t width, std::vector<std::string>& lines) {
  std::string line;
  auto finish = [&] {
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
  };
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    // The 1 is the joining space: at width 10, "Make it" (7) and "larger" (6) need 14, so the line
    // ends first.
    if (!line.empty() && line.size() + 1 + word.size() > width) finish();
    // At width 5, "terminal" gives the line "termi", and "nal" stays to start the next one.
    while (word.size() > width) {  // a word wider than the terminal
      finish();
      lines.emplace_back(word.substr(0, width));
      word.remove_prefix(width);
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  finish();
}

}  // namespace

bool ScreenFits(int columns, int rows) { return columns >= kColumns && rows >= kRows; }

bool LeavesNotice(BiosKey key) {
  // A zero character marks an extended key, told apart by its scan code alone.
  if (key.ch == 0) return key.scan == scan::AltQ;
  return key.ch == key_char::Esc || key.ch == kCtrlC || key.ch == 'q' || key.ch == 'Q';
}

std::string SizeSentence(int columns, int rows) {
  return "QUIDQUOTIENT needs a terminal of at least " + std::to_string(kColumns) + " x " +
         std::to_string(kRows) + "; this one is " + std::to_string(columns) + " x " +
         std::to_string(rows) + ".";
}

std::vector<std::string> SizeNotice(int columns, int rows, NoticeLeave leave) {
  std::vector<std::string> lines;
  // Fill needs a width above 0, or its loop over a wide word would never shorten it; a negative
  // size would become huge in the cast.
  if (columns <= 0 || rows <= 0) return lines;
  const auto width = static_cast<std::size_t>(columns);
  Fill(SizeSentence(columns, rows), width, lines);
  Fill(LeaveSentence(leave), width, lines);
  // Cut from the end, so the size sentence outlasts the advice on leaving.
  if (lines.size() > static_cast<std::size_t>(rows)) lines.resize(static_cast<std::size_t>(rows));
  return lines;
}

}  // namespace pc
