// The command tree read from a CLI::App, and the manual page and completions
// written from it, on a small tree of their own.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "../cli/cli_test_support.h"
#include "../cli/shell_run.h"
#include "cli_pages/command_page.h"
#include "cli_pages/completions.h"
#include "cli_pages/man_page.h"

namespace {

using cli_pages::CommandPage;
using cli_pages::OptionPage;
using cli_pages::ValueKind;

// A tool of two commands: "sum" with options of every kind, "book" with a
// file and a group of which exactly one is given.
class SmallTree : public testing::Test {
 protected:
  // Builds the whole tree before describing it. The options may share text_ and flag_ because the
  // tests never parse a command line with app_; they only read the description made from it.
  SmallTree() : app_("tool: sums and books, on the command line.", "tool") {
    app_.set_version_flag("--version", "TOOL 1.0");
    // Set before the subcommands are added, since CLI11 copies the parent's footer into a new
    // subcommand. That gives "sum" an inherited footer, which the footer test needs. The line that
    // starts with a dot is there for the manual page, where roff would take it for a request.
    app_.footer("\nExit codes: 0 done; 2 a usage error.\n\n.A line that starts with a dot.");
    CLI::App* sum = app_.add_subcommand("sum", "Add the numbers");
    sum->add_option("--first", text_, "the first number")->required()->type_name("NUMBER");
    sum->add_option("--way", text_, "how: up or down")->type_name("UP|DOWN");
    CLI::Option* csv = sum->add_flag("--csv", flag_, "as CSV");
    CLI::Option* json = sum->add_flag("--json", flag_, "as JSON");
    // CLI11 records an exclusion on both options, so this one call is enough for --csv and --json
    // to name each other.
    csv->excludes(json);
    sum->add_option("-o,--output", text_, "to FILE, back\\slash")->type_name("FILE");
    CLI::App* book = app_.add_subcommand("book", "Read a book");
    // With an empty type name, the positional's own name, FILE, is all there is to show that it
    // takes a file.
    book->add_option("FILE", text_, "the book")->required()->type_name("");
    CLI::App* format = book->add_option_group("format");
    CLI::Option* plain = format->add_flag("--plain", flag_, "plain text");
    format->add_flag("--rich", flag_, "rich text");
    // A single positive number sets both the least and the most options to 1.
    format->require_option(1);
    // Unlike an exclusion, a need goes one way: --mark asks for --plain, but --plain may stand
    // alone.
    book->add_option("--mark", text_, "a mark")->type_name("NAME")->needs(plain);
    book->add_option("--list", text_, "a list of marks")->type_name("MARKS.csv");
    // Replaces the footer that "book" took over from the program when it was added.
    book->footer("Its own footer.");
    // Must come last: options or footers added to app_ after this call would not be in page_.
    page_ = cli_pages::DescribeCommand(app_);
  }

  // The name must be that of a direct subcommand, "sum" or "book" here, as the iterator found is
  // dereferenced at once. The reference points into page_ and lives as long as the fixture.
  const CommandPage& Command(const std::string& name) const {
    return *std::find_if(page_.subcommands.begin(), page_.subcommands.end(),
                         [&](const CommandPage& sub) { return sub.name == name; });
  }
  // Finds an option by Name(), which for "-o,--output" is the long form, so tests ask for
  // "--output".
  static const OptionPage& Option(const CommandPage& command, const std::string& name) {
    for (const OptionPage* option : command.AllOptions()) {
      if (option->Name() == name) return *option;
    }
    // Static, because it is returned by reference. A missing option thus fails the test but lets
    // the remaining checks run on an empty page.
    static const OptionPage none;
    ADD_FAILURE() << "no option " << name;
    return none;
  }

  CLI::App app_;
  std::string text_;
  bool flag_ = false;
  CommandPage page_;
};

TEST_F(SmallTree, TheTreeHoldsEveryCommandWithItsWords) {
  EXPECT_EQ(page_.name, "tool");
  EXPECT_TRUE(page_.path.empty());
  std::vector<std::string> words;
  // The program itself comes first, with no words of its own, then its commands in the order they
  // were added.
  for (const CommandPage* command : cli_pages::EveryCommand(page_)) {
    words.push_back(command->Words());
  }
  EXPECT_EQ(words, (std::vector<std::string>{"", "sum", "book"}));
  EXPECT_EQ(Command("sum").description, "Add the numbers");
}

TEST_F(SmallTree, AnOptionsValueTellsItsKind) {
  const CommandPage& sum = Command("sum");
  const CommandPage& book = Command("book");
  EXPECT_EQ(Option(sum, "--first").Kind(), ValueKind::Typed);
  // The bar in the type name UP|DOWN makes it a choice, and its parts are the values offered.
  EXPECT_EQ(Option(sum, "--way").Kind(), ValueKind::Choice);
  EXPECT_EQ(Option(sum, "--way").Choices(), (std::vector<std::string>{"UP", "DOWN"}));
  EXPECT_TRUE(Option(sum, "--first").Choices().empty());
  EXPECT_EQ(Option(sum, "--csv").Kind(), ValueKind::None);
  EXPECT_EQ(Option(sum, "--output").Kind(), ValueKind::File);
  // Both spellings are kept, in the order they were declared.
  EXPECT_EQ(Option(sum, "--output").names, (std::vector<std::string>{"-o", "--output"}));
  EXPECT_EQ(Option(book, "--list").Kind(), ValueKind::File);  // a file's name
  // NAME has neither a bar nor the look of a file, so the value is simply typed.
  EXPECT_EQ(Option(book, "--mark").Kind(), ValueKind::Typed);
  ASSERT_EQ(book.positionals.size(), 1u);
  EXPECT_TRUE(book.positionals[0].Positional());
  EXPECT_EQ(book.positionals[0].Kind(), ValueKind::File);
}

TEST_F(SmallTree, RulesBetweenOptionsAreKept) {
  const CommandPage& sum = Command("sum");
  EXPECT_TRUE(Option(sum, "--first").required);
  EXPECT_FALSE(Option(sum, "--way").required);
  EXPECT_EQ(Option(sum, "--csv").excludes, std::vector<std::string>{"--json"});
  // Only csv->excludes(json) was called; the reverse rule must show up as well.
  EXPECT_EQ(Option(sum, "--json").excludes, std::vector<std::string>{"--csv"});
  const CommandPage& book = Command("book");
  EXPECT_EQ(Option(book, "--mark").needs, std::vector<std::string>{"--plain"});
  ASSERT_EQ(book.groups.size(), 1u);
  EXPECT_EQ(book.groups[0].name, "format");
  EXPECT_EQ(book.groups[0].min, 1u);
  EXPECT_EQ(book.groups[0].max, 1u);
  // The group's options alone: its help flag is the command's.
  ASSERT_EQ(book.groups[0].options.size(), 2u);
  EXPECT_EQ(book.groups[0].options[0].Name(), "--plain");
}

TEST_F(SmallTree, AFooterIsACommandsOwnOrNone) {
  EXPECT_NE(page_.footer.find("Exit codes"), std::string::npos);
  EXPECT_EQ(Command("sum").footer, "");  // the program's, inherited
  EXPECT_EQ(Command("book").footer, "Its own footer.");
}

// A hyphen becomes \- and a backslash \e wherever they stand. A dot or a quote is special to roff
// only at the start of a line, so it gets \& there, while the quote inside "the loan's" stays as
// it is.
TEST(RoffText, EscapesWhatRoffWouldTakeForItself) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain words", "plain words"},
      {"--csv and a-b", "\\-\\-csv and a\\-b"},
      {"back\\slash", "back\\eslash"},
      {".starts with a dot", "\\&.starts with a dot"},
      {"'starts with a quote", "\\&'starts with a quote"},
      {"the loan's", "the loan's"},
      {"", ""},
  };
  for (const auto& [text, roff] : cases) EXPECT_EQ(cli_pages::RoffText(text), roff) << text;
}

// Compares whole lines, so a wanted text that is only part of a longer line does not count.
bool HasLine(const std::string& text, const std::string& line) {
  const auto lines = cli_test::Lines(text);
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(SmallTree, TheManPageTellsEveryCommandAndOption) {
  const std::string page = cli_pages::ManPage(page_, "TOOL 1.0", "2026-01-02");
  EXPECT_TRUE(HasLine(page, ".TH TOOL 1 2026-01-02 \"TOOL 1.0\" \"User Commands\"")) << page;
  // The NAME line drops the "tool: " prefix and stops at the comma; the next check wants the rest
  // of the sentence too.
  EXPECT_TRUE(HasLine(page, "tool \\- sums and books")) << page;  // the description's first clause
  EXPECT_TRUE(HasLine(page, "sums and books, on the command line.")) << page;
  EXPECT_TRUE(HasLine(page, "\\fBtool book\\fR \\fIFILE\\fR [\\fIOPTIONS\\fR]")) << page;
  // These are the lines as roff source, with each backslash doubled for C++. Rules between options
  // appear as words after the description, such as "(not with \-\-json)".
  const char* expected[] = {
      ".SS \"tool sum\"",
      ".SS \"tool book\"",
      "\\fB\\-\\-first\\fR \\fINUMBER\\fR",
      "the first number (required)",
      "\\fB\\-o\\fR, \\fB\\-\\-output\\fR \\fIFILE\\fR",
      "to FILE, back\\eslash",
      "as CSV (not with \\-\\-json)",
      "\\fIFILE\\fR",
      "the book (required)",
      "Exactly 1 of these options is required:",
      "a mark (only with \\-\\-plain)",
      "Its own footer.",
      "\\&.A line that starts with a dot.",
      "\\fB\\-\\-version\\fR",
  };
  for (const char* line : expected) EXPECT_TRUE(HasLine(page, line)) << line << "\n" << page;
  // A command's help flag is told once, for the program.
  EXPECT_EQ(page.find("\\fB\\-h\\fR"), page.rfind("\\fB\\-h\\fR"));
}

TEST(ManPage, TextLinesKeepTo80BytesWhereTheWordsAllow) {
  // 30 + 1 + 60 = 91 bytes are over 80, so the first two words can't share a line. The third has
  // 90 and must stay whole on a line of its own instead of being cut.
  CLI::App app(std::string(30, 'x') + " " + std::string(60, 'y') + " " + std::string(90, 'z'),
               "tool");
  const std::string page =
      cli_pages::ManPage(cli_pages::DescribeCommand(app), "TOOL", "2026-01-02");
  EXPECT_TRUE(HasLine(page, std::string(30, 'x'))) << page;
  EXPECT_TRUE(HasLine(page, std::string(60, 'y'))) << page;
  EXPECT_TRUE(HasLine(page, std::string(90, 'z'))) << page;  // a word longer than a line
}

// The bash completion answers COMPREPLY for the words typed.
std::vector<std::string> BashCompletes(const std::string& script, const std::string& typed) {
  // The typed words go into the script unquoted, so the shell splits them itself and '' stands for
  // an empty word, as after a trailing space. The last word is the one being completed: "tool sum
  // --f" makes three words and COMP_CWORD 2.
  const std::string body =
      script + "\nCOMP_WORDS=(" + typed + ")\n" +
      "COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n_tool\nprintf '%s\\n' \"${COMPREPLY[@]}\"\n";
  // Quote makes the whole script one argument, so the shell that popen starts passes it to bash
  // untouched.
  std::vector<std::string> words =
      cli_test::Lines(cli_test::RunShell("bash -c " + cli_test::Quote(body)).out);
  // With no replies printf still prints one empty line, which would otherwise count as a
  // completion.
  std::erase(words, "");
  return words;
}

TEST_F(SmallTree, BashCompletesCommandsOptionsAndChoices) {
  const std::string script = cli_pages::BashCompletion(page_);
  // Each typed line is paired with all the replies wanted, so an extra one fails too. "tool book
  // --" wants --help but not -h, which does not begin with two hyphens, and it includes the
  // options of the group.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"tool ''", {"sum", "book"}},
      {"tool s", {"sum"}},
      {"tool -", {"-h", "--help", "--version"}},
      {"tool sum --f", {"--first"}},
      {"tool sum --way ''", {"UP", "DOWN"}},
      {"tool sum --first ''", {}},                // a number to type
      {"tool sum --first --csv --w", {"--way"}},  // --csv taken as --first's value
      {"tool book --", {"--help", "--mark", "--list", "--plain", "--rich"}},
  };
  for (const auto& [typed, expected] : cases) {
    std::vector<std::string> got = BashCompletes(script, typed);
    std::vector<std::string> want = expected;
    // Both sides are sorted, as the order of the replies is not part of what is checked.
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << typed;
  }
}

TEST_F(SmallTree, ZshAndFishHaveEveryCommandAndOption) {
  const std::string zsh = cli_pages::ZshCompletion(page_);
  EXPECT_TRUE(zsh.starts_with("#compdef tool\n"));
  // The list in parentheses names what zsh stops offering once the option is given, the option
  // itself included. For -o and --output the braces stand outside the quotes, so the shell expands
  // them into one form for each spelling.
  const char* zshForms[] = {
      "'--first=[the first number]:NUMBER: '",
      "'--way=[how: up or down]:UP|DOWN:(UP DOWN)'",
      "'(--csv --json)--csv[as CSV]'",
      "'(-o --output)'{-o,--output}'=[to FILE, back\\\\slash]:FILE:_files'",
      "'1:the book:_files'",
      "'sum:Add the numbers'",
      "_tool \"$@\"",
  };
  for (const char* form : zshForms) EXPECT_NE(zsh.find(form), std::string::npos) << form << zsh;
  const std::string fish = cli_pages::FishCompletion(page_);
  // The first line turns file names off for the whole tool, so they must be turned on again with
  // -F where a file belongs: for --output and for the FILE of "book". An -x option takes a value
  // but offers no files. Most forms end in a newline, so nothing may follow them on their line.
  const char* fishLines[] = {
      "complete -c tool -f\n",
      "complete -c tool -n '__tool_at \"\"' -a 'sum' -d 'Add the numbers'\n",
      "complete -c tool -n '__tool_at \"sum\"' -l first -x -d 'the first number'\n",
      "complete -c tool -n '__tool_at \"sum\"' -l way -x -a 'UP DOWN' -d 'how: up or down'\n",
      "complete -c tool -n '__tool_at \"sum\"' -s o -l output -r -F -d 'to FILE, back\\\\slash'\n",
      "complete -c tool -n '__tool_at \"book\"' -F\n",
  };
  for (const char* line : fishLines) EXPECT_NE(fish.find(line), std::string::npos) << line << fish;
}

}  // namespace
