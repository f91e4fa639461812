#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The command line of the screen programs (quidqt, tallypad, quiddocs,
// quidqt-install): none of them takes an argument but --help and --version,
// and those end the run before the terminal is taken.
namespace program {

inline constexpr int kUsageError = 2;  // as Unix tools have it

// A program's name and its --help text: one screen, at most 23 lines of 80
// columns, so that the shell's prompt after it still fits on 24 rows.
struct ProgramHelp {
  std::string_view name;
  std::string_view help;
};

// What a command line that ends the run answers.
struct CommandLineAnswer {
  int exitCode = 0;
  std::string out;  // standard output
  std::string err;  // standard error
};

// The arguments after the program's name. None: the program starts (no
// answer). --help or -h: the help; --version: the version; both: the help.
// Any other argument is a usage error that names the first one.
std::optional<CommandLineAnswer> AnswerCommandLine(const ProgramHelp& program,
                                                   std::span<const std::string_view> arguments);

// For main(): the answer printed and its exit code, or none when the
// program is to start.
std::optional<int> HandleCommandLine(const ProgramHelp& program, int argc, char** argv);

}  // namespace program
