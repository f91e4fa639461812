#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The exit codes of quidqt-cli.
inline constexpr int kSuccess = 0;
inline constexpr int kBadValue = 1;  // a bad file or value: a one-line message
inline constexpr int kUsageError = 2;

// What one run of quidqt-cli answers. The run itself writes nothing: the
// program prints the texts and, with --output, puts the output in the file.
struct CliRun {
  int exitCode = kSuccess;
  std::string out;                        // standard output, or the --output file
  std::string err;                        // standard error
  std::optional<std::string> outputPath;  // --output: the file to hold out
};

// A bad value: exit code 1 and the problem on one line of standard error.
CliRun BadValue(std::string_view problem);

// A text as a message repeats it: in double quotes, cut to its first 40
// characters ("...").
std::string Quoted(std::string_view text);
// A text from the command line as a message repeats it: whole up to
// kEchoLimit characters, else its first ones and "...", so that a refused
// value of any length gives a message of a line.
inline constexpr std::size_t kEchoLimit = 80;
std::string Echoed(std::string_view text);
// A message of the option parser's, with the values it repeats: each word
// (between spaces) as Echoed, and the whole no longer than four limits.
std::string EchoedWords(std::string_view message);

// Lines of a message or remark as one line: each without its leading
// spaces, one space between them.
std::string OneLine(const std::vector<std::string_view>& lines);

}  // namespace cli
