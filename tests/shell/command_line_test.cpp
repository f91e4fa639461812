/*
 * Checks the command line twice: in process, by passing argument lists to HandleCommandLine, and
 * from outside, by running the real program through a shell. A result with a value is the exit
 * status that ends the run, 0 for help and version and 2 for a usage error; no value means that
 * the program goes on.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// argv points into the strings in args, so it is filled after the program's name has been put in
// front, which may move them.
std::optional<int> Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "quidqt");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  return program::HandleCommandLine(shell::QuidqtHelp(), static_cast<int>(argv.size()),
                                    argv.data());
}

TEST(CommandLine, HelpAndVersionEndTheRunAnythingElseIsAUsageError) {
  EXPECT_EQ(Parse({}), std::nullopt);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Parse({"--help"}), 0);
  const std::string help = testing::internal::GetCapturedStdout();
  // Where QUIDQT.CFG lives, beside the program or in the user's directory.
  for (const char* said :
       {"QUIDQT.CFG", "beside the\n", "$XDG_CONFIG_HOME/quidquotient", "~/.config/quidquotient"}) {
    EXPECT_NE(help.find(said), std::string::npos) << said << "\n" << help;
  }
  EXPECT_NE(help.find("--version"), std::string::npos);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Parse({"--version"}), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "QUIDQUOTIENT 3.10\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Parse({"--colour"}), 2);
  EXPECT_EQ(Parse({"LOAN.DAT"}), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("--help"), std::string::npos);
}

// The real program answers --help without a terminal (its input here is not
// one), in one screen of text.
TEST(CommandLine, TheProgramPrintsItsHelpWithoutTakingTheTerminal) {
  // Errors are sent to the pipe too, so a failing run shows them in the test's output.
  FILE* pipe = popen(QUIDQT_BINARY " --help < /dev/null 2>&1", "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0) << out;
  EXPECT_NE(out.find("Usage: quidqt"), std::string::npos) << out;
  // The screen's size and how to get it.
  for (const char* text :
       {"80 x 25", "resize -s 25 80", "tmux resize-window -x 80 -y 25", "own settings"}) {
    EXPECT_NE(out.find(text), std::string::npos) << text;
  }
  int lines = 0;
  for (const char c : out) lines += c == '\n';
  // At most 24 lines leave one of the 25 rows for the prompt that follows.
  EXPECT_LE(lines, 24) << out;
}

}  // namespace
