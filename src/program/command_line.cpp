#include "program/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "program/version.h"

// Flags this few need no option library; one that pulls in the C++ streams
// would add half a megabyte to every run's resident memory.
namespace program {
namespace {

bool IsHelp(std::string_view argument) { return argument == "--help" || argument == "-h"; }

// An argument as a usage error shows it: an empty one as "".
std::string Shown(std::string_view argument) {
  return argument.empty() ? std::string("\"\"") : std::string(argument);
}

// False when the stream did not take the text whole.
bool Print(std::FILE* stream, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
         std::fflush(stream) == 0;
}

}  // namespace

std::optional<CommandLineAnswer> AnswerCommandLine(const ProgramHelp& program,
                                                   std::span<const std::string_view> arguments) {
  if (arguments.empty()) return std::nullopt;
  const std::string name(program.name);
  const auto unexpected = std::find_if(arguments.begin(), arguments.end(), [](auto argument) {
    return !IsHelp(argument) && argument != "--version";
  });
  if (unexpected != arguments.end()) {
    return CommandLineAnswer{.exitCode = kUsageError,
                             .err = name +
                                    ": the argument was not expected: " + Shown(*unexpected) +
                                    "\nRun " + name + " --help for more information.\n"};
  }
  if (std::any_of(arguments.begin(), arguments.end(), IsHelp)) {
    return CommandLineAnswer{.out = std::string(program.help)};
  }
  return CommandLineAnswer{.out = std::string(Version()) + "\n"};
}

std::optional<int> HandleCommandLine(const ProgramHelp& program, int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  const std::optional<CommandLineAnswer> answer = AnswerCommandLine(program, arguments);
  if (!answer) return std::nullopt;
  // A help that could not be written (a full disk) is no success.
  if (!Print(stdout, answer->out)) {
    std::fprintf(stderr, "%s: standard output: %s\n", std::string(program.name).c_str(),
                 std::strerror(errno));
    return 1;
  }
  Print(stderr, answer->err);
  return answer->exitCode;
}

}  // namespace program
