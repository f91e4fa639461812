/*
 * Reads a document through DOS and cuts its bytes into lines for the screen. LoadDocument returns
 * early with the DOS error code or the too-large mark, leaving the lines empty. Otherwise it hands
 * DocumentLines just the bytes read, not the whole buffer.
 */
#include "docview/documents.h"

#include <cstdint>

#include "pc/machine/dos_api.h"

namespace docview {

std::vector<std::string> DocumentLines(std::string_view bytes) {
  constexpr char kEndOfText = 26;
  constexpr std::size_t kTabStop = 8;
  std::vector<std::string> lines;
  std::string line;
  bool open = false;  // a line has begun since the last LF
  for (const char c : bytes) {
    if (c == kEndOfText) break;
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(std::move(line));
      // A moved-from string has no promised content, so it is emptied before the next line starts.
      line.clear();
      open = false;
      continue;
    }
    open = true;
    if (c == '\t') {
      // Pads to the next stop: after 3 characters 5 spaces are added, after 8 a full 8.
      line.append(kTabStop - line.size() % kTabStop, ' ');
    } else {
      line += c;
    }
  }
  // A last line without an LF still counts, while a text ending in LF gains no empty line after
  // it.
  if (open) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

LoadedDocument LoadDocument(const pc::Dos& dos, std::string_view dosPath) {
  LoadedDocument loaded;
  pc::DosFile file;
  if ((loaded.error = file.Open(dos, dosPath, pc::DosFile::Mode::Read)) != 0) return loaded;
  // One byte more than the largest tells a file that is too large.
  std::vector<std::uint8_t> bytes(kLargestDocument + 1);
  std::size_t got = 0;
  if ((loaded.error = file.Read(bytes, got)) != 0) return loaded;
  if (got > kLargestDocument) {
    loaded.tooLarge = true;
    return loaded;
  }
  loaded.lines = DocumentLines({reinterpret_cast<const char*>(bytes.data()), got});
  return loaded;
}

}  // namespace docview
