// The pages the build installs: quidqt-cli's manual page against what the
// real program's --help tells, every page lint-clean, one version in every
// program and page, and the bash completion of the real command tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../cli/cli_test_support.h"
#include "../cli/shell_run.h"
#include "program/version.h"

namespace {

namespace fs = std::filesystem;

using cli_test::Lines;
using cli_test::Quote;
using cli_test::ReadFile;
using cli_test::RunShell;

const fs::path kPages = QUIDQT_PAGES_DIR;

// Roff text as it reads: escapes and font changes gone.
std::string Plain(std::string text) {
  const std::pair<std::string, std::string> escapes[] = {{"\\fB", ""}, {"\\fI", ""}, {"\\fR", ""},
                                                         {"\\fP", ""}, {"\\-", "-"}, {"\\&", ""},
                                                         {"\\e", "\\"}};
  for (const auto& [escape, plain] : escapes) {
    for (std::size_t at = 0; (at = text.find(escape, at)) != std::string::npos;) {
      text.replace(at, escape.size(), plain);
      at += plain.size();
    }
  }
  return text;
}

// The bold words of a roff line (\fB...\fR), as they read.
std::vector<std::string> BoldWords(const std::string& line) {
  std::vector<std::string> words;
  for (std::size_t at = 0; (at = line.find("\\fB", at)) != std::string::npos;) {
    const std::size_t end = line.find("\\fR", at);
    if (end == std::string::npos) break;
    words.push_back(Plain(line.substr(at + 3, end - at - 3)));
    at = end;
  }
  return words;
}

// An option of the page: its names and its text.
struct PageOption {
  std::set<std::string> names;
  std::string text;
};

// A command's section of the manual page (.SS "quidqt-cli calc payment").
struct PageSection {
  std::vector<PageOption> options;
  std::string text;  // everything it says, on one line
};

// The sections of the page by the command's words ("calc payment"); the
// program's own options under "".
std::map<std::string, PageSection> Sections(const std::string& page) {
  std::map<std::string, PageSection> sections;
  PageSection* current = nullptr;
  PageOption* option = nullptr;
  bool tagNext = false;
  for (const std::string& line : Lines(page)) {
    if (line.starts_with(".SH OPTIONS")) {
      current = &sections[""];
      option = nullptr;
      continue;
    }
    if (line.starts_with(".SS \"quidqt\\-cli ")) {
      current = &sections[Plain(line.substr(17, line.size() - 18))];
      option = nullptr;
      continue;
    }
    if (line.starts_with(".SH")) current = nullptr;
    if (current == nullptr) continue;
    if (line == ".TP") {
      tagNext = true;
      continue;
    }
    if (line.starts_with(".")) {
      option = nullptr;
      continue;
    }
    if (tagNext) {
      tagNext = false;
      current->options.push_back({});
      option = &current->options.back();
      for (const std::string& name : BoldWords(line)) option->names.insert(name);
      if (option->names.empty()) option->names.insert(Plain(line));  // a positional
      continue;
    }
    const std::string text = Plain(line);
    current->text += (current->text.empty() ? "" : " ") + text;
    if (option != nullptr) option->text += (option->text.empty() ? "" : " ") + text;
  }
  return sections;
}

// What quidqt-cli WORDS --help tells: its options and positionals by name,
// its subcommands, and the whole text.
struct Help {
  std::set<std::string> names;
  std::vector<std::string> subcommands;
  std::string text;
};

Help HelpOf(const std::string& words) {
  const cli_test::ShellRun run = RunShell(Quote(QUIDQT_CLI_BINARY) + " " + words + " --help");
  EXPECT_EQ(run.exitCode, 0) << words;
  Help help{.text = run.out};
  std::string part;
  for (const std::string& line : Lines(run.out)) {
    if (!line.empty() && line.back() == ':' && line.find(' ') == std::string::npos) part = line;
    const std::size_t indent = line.find_first_not_of(' ');
    if (indent == std::string::npos || indent == 0 || indent > 4) continue;  // no entry's line
    const std::string first = line.substr(indent, line.find(' ', indent) - indent);
    if (first.starts_with('-')) {
      // "-h,--help", "--principal": the names before the value's.
      for (std::size_t at = 0; at < first.size();) {
        const std::size_t comma = std::min(first.find(',', at), first.size());
        help.names.insert(first.substr(at, comma - at));
        at = comma + 1;
      }
    } else if (indent == 2 && part == "Positionals:") {
      help.names.insert(first);
    } else if (indent == 2 && part == "Subcommands:") {
      help.subcommands.push_back(first);
    }
  }
  return help;
}

// Every command, from the program's --help down.
std::vector<std::string> EveryCommandOfTheHelp() {
  std::vector<std::string> every = {""};
  for (std::size_t i = 0; i < every.size(); ++i) {
    for (const std::string& sub : HelpOf(every[i]).subcommands) {
      every.push_back(every[i].empty() ? sub : every[i] + " " + sub);
    }
  }
  return every;
}

// A note the page adds to an option's text: "(required)", "(only with
// --journal)", "(not with --json)".
std::string WithoutNote(const std::string& text) {
  const std::size_t open = text.rfind(" (");
  if (open == std::string::npos || !text.ends_with(')')) return text;
  for (const char* note : {"required", "only with", "not with"}) {
    if (text.compare(open + 2, std::strlen(note), note) == 0) return text.substr(0, open);
  }
  return text;
}

TEST(QuidqtCliManPage, HasASectionForEveryCommandTheHelpTells) {
  const auto sections = Sections(ReadFile(kPages / "quidqt-cli.1"));
  const std::vector<std::string> every = EveryCommandOfTheHelp();
  EXPECT_GT(every.size(), 15u);  // calc's fourteen, ledger's three
  std::set<std::string> pageCommands;
  for (const auto& [words, section] : sections) pageCommands.insert(words);
  EXPECT_EQ(pageCommands, std::set<std::string>(every.begin(), every.end()));
}

TEST(QuidqtCliManPage, EachCommandsOptionsAreThoseOfItsHelpWithTheirTexts) {
  const auto sections = Sections(ReadFile(kPages / "quidqt-cli.1"));
  for (const auto& [words, section] : sections) {
    const Help help = HelpOf(words);
    std::set<std::string> pageNames;
    for (const PageOption& option : section.options) {
      pageNames.insert(option.names.begin(), option.names.end());
      // The text the help tells for it, word for word.
      EXPECT_NE(help.text.find(WithoutNote(option.text)), std::string::npos)
          << words << ": " << option.text << "\n"
          << help.text;
    }
    // A command's help flag is told once, among the program's options.
    std::set<std::string> helpNames = help.names;
    if (!words.empty()) helpNames.erase("-h"), helpNames.erase("--help");
    EXPECT_EQ(pageNames, helpNames) << words;
    // Its subcommands (the program's have sections of their own) and the
    // notes of its help.
    for (const std::string& sub : words.empty() ? std::vector<std::string>() : help.subcommands) {
      EXPECT_NE(section.text.find(sub), std::string::npos) << words << ": " << sub;
    }
    if (help.text.find("REQUIRED") != std::string::npos) {
      EXPECT_NE(section.text.find("(required)"), std::string::npos) << words;
    }
  }
}

TEST(QuidqtCliManPage, TellsTheProgramsDescriptionAndFooter) {
  const std::string text = Plain(ReadFile(kPages / "quidqt-cli.1"));
  std::string flat = text;
  std::replace(flat.begin(), flat.end(), '\n', ' ');
  const Help help = HelpOf("");
  for (const char* said : {"the figures, limits and remarks of QUIDQT's screens",
                           "Each subcommand has its --help.", "Exit codes: 0 success;"}) {
    EXPECT_NE(help.text.find(said), std::string::npos) << said;
    EXPECT_NE(flat.find(said), std::string::npos) << said;
  }
}

const char* const kPrograms[] = {"quidqt", "tallypad", "quiddocs", "quidqt-install", "quidqt-cli"};

TEST(ManPages, AreLintClean) {
  for (const char* program : kPrograms) {
    const std::string page = Quote((kPages / (std::string(program) + ".1")).string());
    const cli_test::ShellRun mandoc = RunShell("mandoc -T lint -W all " + page + " 2>&1");
    EXPECT_EQ(mandoc.exitCode, 0) << program << ": is mandoc installed (Debian: mandoc)?";
    EXPECT_EQ(mandoc.out, "") << program;
    const cli_test::ShellRun groff = RunShell("groff -man -ww -z " + page + " 2>&1");
    EXPECT_EQ(groff.exitCode, 0) << program;
    EXPECT_EQ(groff.out, "") << program;
  }
}

TEST(Version, IsOneForEveryProgramAndPage) {
  const std::string version(program::Version());
  EXPECT_EQ(version, "QUIDQUOTIENT " + std::string(program::VersionNumber()));
  const std::map<std::string, std::string> binaries = {
      {"quidqt", QUIDQT_BINARY},         {"tallypad", TALLYPAD_BINARY},
      {"quiddocs", QUIDDOCS_BINARY},     {"quidqt-install", QUIDQT_INSTALL_BINARY},
      {"quidqt-cli", QUIDQT_CLI_BINARY},
  };
  for (const auto& [program, binary] : binaries) {
    EXPECT_EQ(RunShell(Quote(binary) + " --version").out, version + "\n") << program;
    const std::string first = Lines(ReadFile(kPages / (program + ".1"))).front();
    const std::string th =
        first.starts_with(".TH") ? first : Lines(ReadFile(kPages / (program + ".1")))[1];
    EXPECT_NE(th.find(" \"" + version + "\" "), std::string::npos) << program << ": " << th;
  }
}

// The installed bash completion of the real tree, in a directory with two
// files.
class QuidqtCliBashCompletion : public cli_test::InTempDirectory {
 protected:
  std::vector<std::string> Completes(const std::string& typed) const {
    const std::string script = "source " + Quote((kPages / "quidqt-cli.bash").string()) +
                               "\nCOMP_WORDS=(" + typed +
                               ")\nCOMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n" +
                               "_quidqt_cli\nprintf '%s\\n' \"${COMPREPLY[@]}\"\n";
    const cli_test::ShellRun run =
        RunShell("cd " + Quote(dir_.string()) + " && bash -c " + Quote(script) + " 2>&1");
    std::vector<std::string> words = Lines(run.out);
    std::erase(words, "");
    std::sort(words.begin(), words.end());
    return words;
  }
};

TEST_F(QuidqtCliBashCompletion, CompletesCommandsOptionsChoicesAndFiles) {
  std::ofstream(dir_ / "CAR.DAT") << "";
  std::ofstream(dir_ / "car.csv") << "";
  using Words = std::vector<std::string>;
  // A command's subcommands, as its help tells them.
  const auto subcommands = [](const std::string& words) {
    Words names = HelpOf(words).subcommands;
    std::sort(names.begin(), names.end());
    return names;
  };
  const std::pair<std::string, Words> cases[] = {
      {"quidqt-cli ''", subcommands("")},
      {"quidqt-cli calc pay", {"payment", "payoff"}},
      {"quidqt-cli calc payment --pr", {"--principal"}},
      {"quidqt-cli calc payment --principal 8000 --ra", {"--rate"}},
      {"quidqt-cli calc payment --method ''", {"A", "E"}},
      {"quidqt-cli calc payment --principal ''", {}},
      {"quidqt-cli calc payment --output c", {"car.csv"}},
      {"quidqt-cli ledger ''", subcommands("ledger")},
      {"quidqt-cli ledger show C", {"CAR.DAT"}},
      {"quidqt-cli ledger show CAR.DAT --j", {"--json"}},
      {"quidqt-cli ledger export CAR.DAT --jo", {"--journal"}},
      {"quidqt-cli ledger add CAR.DAT --csv c", {"car.csv"}},  // a file of payments
      {"quidqt-cli --v", {"--version"}},
  };
  for (const auto& [typed, expected] : cases) EXPECT_EQ(Completes(typed), expected) << typed;
}

}  // namespace
