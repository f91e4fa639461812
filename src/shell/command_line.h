#pragma once
#include <optional>

namespace shell {

// QUIDQT's command line (program/command_line with QUIDQT's help): answers
// the exit code when the run ends there, none when QUIDQT is to start.
std::optional<int> HandleCommandLine(int argc, char** argv);

}  // namespace shell
