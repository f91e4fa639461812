#pragma once
#include <optional>

namespace shell {

// QUIDQT's command line: --help and --version print their text and end the
// run before the terminal is taken; any other argument is a usage error.
// Answers the exit code when the run ends here, none when QUIDQT is to start.
std::optional<int> HandleCommandLine(int argc, char** argv);

}  // namespace shell
