#include "program/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../cli/shell_run.h"
#include "../pc/tmux_session.h"

namespace {

constexpr program::ProgramHelp kProgram{.name = "tallypad", .help = "Usage: tallypad\n"};

std::optional<program::CommandLineAnswer> Answer(std::vector<std::string_view> arguments) {
  return program::AnswerCommandLine(kProgram, arguments);
}

TEST(ProgramCommandLine, NoArgumentsStartTheProgram) { EXPECT_FALSE(Answer({}).has_value()); }

TEST(ProgramCommandLine, HelpAndVersionAnswerOnStandardOutputWithZero) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string out;
  };
  const Case cases[] = {
      {{"--help"}, "Usage: tallypad\n"},
      {{"-h"}, "Usage: tallypad\n"},
      {{"--version"}, "QUIDQUOTIENT 3.10\n"},
      {{"--version", "--help"}, "Usage: tallypad\n"},  // the help wins
      {{"--version", "--version"}, "QUIDQUOTIENT 3.10\n"},
  };
  for (const Case& c : cases) {
    const auto answer = Answer(c.arguments);
    ASSERT_TRUE(answer.has_value()) << c.arguments[0];
    EXPECT_EQ(answer->exitCode, 0);
    EXPECT_EQ(answer->out, c.out);
    EXPECT_EQ(answer->err, "");
  }
}

// Any other argument, wherever it stands, is a usage error that names the
// first one not understood.
TEST(ProgramCommandLine, AnythingElseIsAUsageErrorNamingTheArgument) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string_view named;
  };
  const Case cases[] = {
      {{"LOAN.DAT"}, "LOAN.DAT"},
      {{"--help", "extra"}, "extra"},
      {{"--bogus", "--help"}, "--bogus"},
      {{"--version", "-x", "y"}, "-x"},
      {{"--help=full"}, "--help=full"},
      {{"-hv"}, "-hv"},
      {{"--"}, "--"},
      {{"-"}, "-"},
      {{"-H"}, "-H"},
      {{""}, "\"\""},
  };
  for (const Case& c : cases) {
    const auto answer = Answer(c.arguments);
    ASSERT_TRUE(answer.has_value()) << c.named;
    EXPECT_EQ(answer->exitCode, program::kUsageError);
    EXPECT_EQ(answer->out, "");
    EXPECT_EQ(answer->err, "tallypad: the argument was not expected: " + std::string(c.named) +
                               "\nRun tallypad --help for more information.\n");
  }
}

// The real programs, their input not a terminal: --help and --version are
// answered before a terminal is looked for (a run that took one would fail
// here), a stray argument is a usage error, and the help is one screen.
struct ProgramBinary {
  std::string_view name;
  std::string path;
};

const ProgramBinary kPrograms[] = {
    {"quidqt", QUIDQT_BINARY},
    {"tallypad", TALLYPAD_BINARY},
    {"quiddocs", QUIDDOCS_BINARY},
    {"quidqt-install", QUIDQT_INSTALL_BINARY},
};

struct ProgramRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

ProgramRun RunProgram(const ProgramBinary& program, const std::string& arguments) {
  const std::string command = cli_test::Quote(program.path) + " " + arguments + " </dev/null";
  const cli_test::ShellRun out = cli_test::RunShell(command + " 2>/dev/null");
  const cli_test::ShellRun err = cli_test::RunShell(command + " 2>&1 >/dev/null");
  EXPECT_EQ(out.exitCode, err.exitCode);
  return {.exitCode = out.exitCode, .out = out.out, .err = err.out};
}

struct TextSize {
  int lines = 0;
  std::size_t widest = 0;
};

TextSize SizeOf(const std::string& text) {
  TextSize size;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    ++size.lines;
    size.widest = std::max(size.widest, end - start);
  }
  return size;
}

TEST(ProgramCommandLine, EveryProgramAnswersHelpAndVersionWithoutATerminal) {
  for (const ProgramBinary& program : kPrograms) {
    SCOPED_TRACE(program.name);
    const ProgramRun help = RunProgram(program, "--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_NE(help.out.find("Usage: " + std::string(program.name) + " [OPTIONS]"),
              std::string::npos)
        << help.out;
    EXPECT_NE(help.out.find("80 x 25"), std::string::npos) << help.out;
    const TextSize size = SizeOf(help.out);
    EXPECT_LE(size.lines, 23) << help.out;  // with the prompt after it, on 24 rows
    EXPECT_LE(size.widest, 80u) << help.out;

    const ProgramRun version = RunProgram(program, "--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "QUIDQUOTIENT 3.10\n");
    EXPECT_EQ(version.err, "");

    const ProgramRun usage = RunProgram(program, "LOAN.DAT");
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_EQ(usage.out, "");
    EXPECT_EQ(usage.err, std::string(program.name) +
                             ": the argument was not expected: LOAN.DAT\nRun " +
                             std::string(program.name) + " --help for more information.\n");
  }
}

// Without a terminal, a program that is to start takes none: it says why, by
// its own name, and ends with 1.
TEST(ProgramCommandLine, WithoutATerminalEveryProgramSaysWhyAndEndsWithOne) {
  for (const ProgramBinary& program : kPrograms) {
    SCOPED_TRACE(program.name);
    const ProgramRun run = RunProgram(program, "");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              std::string(program.name) + ": standard input and output must be a terminal\n");
  }
}

// In a real terminal too, --help prints and ends at once: a program that
// took the terminal would draw its screen and wait for keys instead.
class HelpInATerminal : public tmux_session::Session {};

TEST_F(HelpInATerminal, IsPrintedAndTheProgramEnds) {
  for (const ProgramBinary& program : kPrograms) {
    SCOPED_TRACE(program.name);
    Start(tmux_session::RecordedRun("\"$2\" --help"), tmux_session::Quote(program.path));
    ASSERT_TRUE(Exists("rc"));
    EXPECT_EQ(File("rc"), "0\n");
    EXPECT_EQ(File("before"), File("after"));
    EXPECT_NE(Screen().find("Usage: " + std::string(program.name) + " [OPTIONS]"),
              std::string::npos)
        << Screen();
    StopServer();
    std::filesystem::remove(dir_ / "rc");
  }
}

// Help that cannot be written (a full disk) is told, not passed off as done.
TEST(ProgramCommandLine, HelpThatCannotBeWrittenIsAFailure) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const cli_test::ShellRun run =
      cli_test::RunShell(cli_test::Quote(TALLYPAD_BINARY) + " --help </dev/null 2>&1 >/dev/full");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "tallypad: standard output: No space left on device\n");
}

}  // namespace
