// Every example of the README's command line, run as written and in order in
// a copy of examples/ (the files the examples name), says what the README
// shows.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "shell_run.h"

namespace {

namespace fs = std::filesystem;

using cli_test::Quote;

// A command of the README ("$ quidqt-cli ..."), what it prints after it, and
// where it stands.
struct Example {
  std::string command;
  std::string output;
  int line = 0;
};

// The examples of the README's code blocks, in order.
std::vector<Example> Examples(const fs::path& readme) {
  std::ifstream in(readme);
  std::vector<Example> examples;
  bool inBlock = false;
  int number = 0;
  Example* current = nullptr;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.starts_with("```")) {
      inBlock = !inBlock;
      current = nullptr;
      continue;
    }
    if (!inBlock) continue;
    // A command after its prompt; a line of figures may start with "$ " too.
    if (line.starts_with("$ ") && line.size() > 2 &&
        std::isalpha(static_cast<unsigned char>(line[2]))) {
      examples.push_back({.command = line.substr(2), .line = number});
      current = &examples.back();
    } else if (current != nullptr) {
      current->output += line + "\n";
    }
  }
  return examples;
}

// The text with each line's trailing spaces dropped, as the README holds it.
std::string WithoutTrailingSpaces(const std::string& text) {
  std::string out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + "\n";
  }
  return out;
}

bool Installed(const std::string& program) {
  return cli_test::RunShell("command -v " + program + " >/dev/null").exitCode == 0;
}

class ReadmeExamples : public cli_test::InTempDirectory {};

TEST_F(ReadmeExamples, EachSaysWhatTheReadmeShows) {
  const fs::path source = QUIDQT_SOURCE_DIR;
  fs::copy(source / "examples", dir_);
  const std::vector<Example> examples = Examples(source / "README.md");
  ASSERT_GT(examples.size(), 30u);
  const std::string bin = fs::path(QUIDQT_CLI_BINARY).parent_path().string();
  int lastExitCode = 0;
  int run = 0;
  for (const Example& example : examples) {
    SCOPED_TRACE("README.md:" + std::to_string(example.line) + ": " + example.command);
    if (example.command == "echo $?") {
      EXPECT_EQ(std::to_string(lastExitCode) + "\n", example.output);
      continue;
    }
    const std::string program = example.command.substr(0, example.command.find(' '));
    if (program != "quidqt-cli" && !Installed(program)) {
      std::cout << "README.md:" << example.line << ": not run, " << program
                << " is not installed\n";
      continue;
    }
    const cli_test::ShellRun shell =
        cli_test::RunShell("cd " + Quote(dir_.string()) + " && PATH=" + Quote(bin) +
                           ":\"$PATH\" && " + example.command + " 2>&1");
    lastExitCode = shell.exitCode;
    // Another program's layout may end lines in spaces (hledger pads its
    // total); quidqt-cli's output is compared as it is.
    EXPECT_EQ(program == "quidqt-cli" ? shell.out : WithoutTrailingSpaces(shell.out),
              example.output);
    ++run;
  }
  EXPECT_GT(run, 25);
}

// The example files are the ones the tests know: CAR.DAT the car loan,
// LOAN.DAT the worked ledger of method E, DAMAGED.DAT the car loan with one
// amount changed, NOTES.TXT no ledger at all.
TEST(ExampleFiles, AreTheLedgersTheExamplesTalkAbout) {
  const fs::path examples = fs::path(QUIDQT_SOURCE_DIR) / "examples";
  const fs::path fixtures = fs::path(TEST_SOURCE_DIR) / "cli/fixtures";
  const auto read = cli_test::ReadFile;
  EXPECT_EQ(read(examples / "CAR.DAT"), read(fixtures / "car_loan.dat"));
  EXPECT_EQ(read(examples / "LOAN.DAT"), read(fixtures / "worked_e.dat"));
  const std::string car = read(examples / "CAR.DAT");
  const std::string damaged = read(examples / "DAMAGED.DAT");
  ASSERT_EQ(damaged.size(), car.size());
  std::size_t differ = 0;
  for (std::size_t i = 0; i < car.size(); ++i) differ += car[i] != damaged[i];
  EXPECT_GT(differ, 0u);
  EXPECT_LE(differ, 6u);  // one stored amount
  EXPECT_FALSE(read(examples / "NOTES.TXT").empty());
}

}  // namespace
