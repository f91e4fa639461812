/*
 * Plays back status bytes and collects printed text in memory, counting the calls as it goes.
 */
#include "pc/headless/scripted_printer.h"

namespace pc {

std::uint8_t ScriptedPrinter::Status() {
  ++statusTests_;
  if (queued_.empty()) return status_;
  const std::uint8_t status = queued_.front();
  queued_.pop_front();
  return status;
}

std::uint8_t ScriptedPrinter::Print(std::string_view bytes) {
  if (printResult_ == lpt_status::kReady) printed_ += bytes;
  return printResult_;
}

// Empty lines are kept: "A\r\n\r\nB" gives "A", "" and "B", while a CR LF at the very end adds no
// further line.
std::vector<std::string> ScriptedPrinter::PrintedLines() const {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = printed_.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    lines.push_back(printed_.substr(start, end - start));
  }
  if (start < printed_.size()) lines.push_back(printed_.substr(start));
  return lines;
}

}  // namespace pc
