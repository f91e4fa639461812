#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "pc/machine/printer.h"

namespace pc {

// A printer for tests: it answers the status bytes it is given and keeps
// what is printed.
class ScriptedPrinter final : public PrinterDevice {
 public:
  // Every status test answers this from now on (kReady at first).
  void SetStatus(std::uint8_t status) {
    status_ = status;
    queued_.clear();
  }
  // The next tests answer these, in order, before the steady status again.
  void QueueStatuses(const std::vector<std::uint8_t>& statuses) {
    queued_.insert(queued_.end(), statuses.begin(), statuses.end());
  }
  // Prints answer this fault and print nothing; kReady prints again.
  void FailPrints(std::uint8_t status) { printResult_ = status; }

  std::uint8_t Status() override;
  std::uint8_t Print(std::string_view bytes) override;
  void EndJob() override { ++jobsEnded_; }

  const std::string& Printed() const { return printed_; }
  // The printed text cut at its CR LF line ends (a last line without one
  // comes last).
  std::vector<std::string> PrintedLines() const;
  int StatusTests() const { return statusTests_; }
  int JobsEnded() const { return jobsEnded_; }

 private:
  std::uint8_t status_ = lpt_status::kReady;
  std::deque<std::uint8_t> queued_;
  std::uint8_t printResult_ = lpt_status::kReady;
  std::string printed_;
  int statusTests_ = 0;
  int jobsEnded_ = 0;
};

}  // namespace pc
