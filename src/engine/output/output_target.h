#pragma once
#include <cstdint>

namespace output {

// OutputTarget, where results go besides the screen table, by the
// original's numbers.
enum class OutputTarget : std::uint8_t {
  Screen = 0,
  Printer = 1,
};

// How printing ends: every line printed, or stopped at a line (the
// original's PrintAbort) because the user gave up at the printer or a print
// failed.
enum class PrintOutcome { Printed, Aborted };

}  // namespace output
