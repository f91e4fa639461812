// The same loan and payments typed into the real quidqt's tracker in tmux
// and given to the real quidqt-cli's ledger edits: identical files and
// backups (cmp), under methods A and E, with an insert and a delete among
// them; ledger check passes on every file quidqt-cli writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../pc/tmux_session.h"
#include "shell_run.h"

namespace {

namespace fs = std::filesystem;
using tmux_session::Quote;

// One edit: quidqt-cli's arguments after "ledger" and the file, and what is
// typed for it on the ledger screen.
struct Edit {
  std::vector<std::string> arguments;
  std::string key;                 // y, IC (Ins) or DC (Del)
  std::vector<std::string> typed;  // the line number, date and amount, each ended by Enter
};

class LedgerEditsInTmux : public tmux_session::Session {
 protected:
  // What a prompt offers cleared, the text typed and Enter; nothing typed
  // takes the value offered.
  void Answer(const std::string& text) {
    if (!text.empty()) {
      Keys("BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace");
      Type(text);
    }
    Keys("Enter");
  }
  std::uintmax_t Size(const std::string& name) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(dir_ / name, error);
    return error ? 0 : size;
  }
  bool Sizes(std::uintmax_t ledger, std::uintmax_t backup) {
    return tmux_session::Eventually(
        [&] { return Size("LOAN.DAT") == ledger && Size("LOAN.BAK") == backup; });
  }
  // quidqt-cli in the directory cli/ of the run's, its exit code and output.
  cli_test::ShellRun Cli(const std::vector<std::string>& arguments) {
    std::string command =
        "cd " + Quote((dir_ / "cli").string()) + " && " + Quote(QUIDQT_CLI_BINARY);
    for (const std::string& argument : arguments) command += " " + Quote(argument);
    return cli_test::RunShell(command + " 2>&1");
  }

  // The loan typed at Alt-F3, then each edit in a visit of its own to the
  // ledger screen, left with N and saved; the same given to quidqt-cli.
  void KeepTheLedgerBothWays(const std::vector<std::string>& terms, const std::string& method,
                             const std::vector<Edit>& edits) {
    fs::create_directory(dir_ / "cli");
    Start(tmux_session::RecordedRun("cd \"$1\" || exit 9\nQUIDQT_LPT1=none \"$2\""),
          Quote(QUIDQT_BINARY));
    ASSERT_NO_FATAL_FAILURE(PassTheDisclaimer());
    Keys("F3");
    ASSERT_TRUE(ScreenShows("Alt-F3: Open New File")) << Screen();

    ASSERT_NO_FATAL_FAILURE(PickFile("M-F3", "LOAN.DAT"));
    ASSERT_TRUE(ScreenShows("Please enter date:")) << Screen();
    Type(terms[0]);
    Keys("Enter");
    ASSERT_TRUE(ScreenShows("What is the principle:  $0.00")) << Screen();
    for (std::size_t i = 1; i < terms.size(); ++i) Answer(terms[i]);
    ASSERT_TRUE(ScreenShows("Please choose file calculation mode (Add-On/Equal):")) << Screen();
    Keys(method);
    ASSERT_TRUE(Sizes(85, 0)) << Screen();
    const cli_test::ShellRun created = Cli(
        {"ledger", "new", "LOAN.DAT", "--opened", terms[0], "--principal", terms[1], "--payment",
         terms[2], "--rate", terms[3], "--payments", terms[4], "--method", method});
    ASSERT_EQ(created.exitCode, 0) << created.out;
    ExpectTheSameFile("LOAN.DAT");

    std::uintmax_t size = 85;
    for (const Edit& edit : edits) {
      ASSERT_TRUE(ScreenShows("Alt-F3: Open New File")) << Screen();
      ASSERT_NO_FATAL_FAILURE(PickFile("C-F3", "LOAN.DAT"));
      ASSERT_TRUE(ScreenShows("Add More Data (Y/N):")) << Screen();
      Keys(edit.key);
      const std::string first = edit.key == "y" ? "Please enter date:" : "line:";
      ASSERT_TRUE(ScreenShows(first)) << Screen();
      for (std::size_t i = 0; i < edit.typed.size(); ++i) {
        if (i + 1 == edit.typed.size() && edit.key != "DC") {
          ASSERT_TRUE(ScreenShows("Monthly Payment:  $")) << Screen();
          Answer(edit.typed[i]);
        } else {
          Type(edit.typed[i]);
          Keys("Enter");
        }
      }
      ASSERT_TRUE(ScreenShows("Add More Data (Y/N):")) << Screen();
      Keys("n");
      const std::uintmax_t before = size;
      size = edit.key == "DC" ? size - 30 : size + 30;
      ASSERT_TRUE(Sizes(size, before)) << Screen();

      std::vector<std::string> arguments = {"ledger", edit.arguments[0], "LOAN.DAT"};
      arguments.insert(arguments.end(), edit.arguments.begin() + 1, edit.arguments.end());
      const cli_test::ShellRun run = Cli(arguments);
      ASSERT_EQ(run.exitCode, 0) << run.out;
      const cli_test::ShellRun check = Cli({"ledger", "check", "LOAN.DAT"});
      EXPECT_EQ(check.out, "ok\n") << edit.arguments[0];
      EXPECT_EQ(check.exitCode, 0);
      ExpectTheSameFile("LOAN.DAT");
      ExpectTheSameFile("LOAN.BAK");
    }
    Keys("Escape");
    ASSERT_TRUE(ScreenShows("Amortization    Depriciation")) << Screen();
    Keys("M-q");
    ASSERT_TRUE(Exists("rc")) << Screen();
    EXPECT_EQ(File("rc"), "0\n");
  }

  void ExpectTheSameFile(const std::string& name) {
    const cli_test::ShellRun cmp =
        cli_test::RunShell("cmp " + Quote((dir_ / name).string()) + " " +
                           Quote((dir_ / "cli" / name).string()) + " 2>&1");
    EXPECT_EQ(cmp.exitCode, 0) << name << ": " << cmp.out;
  }
};

TEST_F(LedgerEditsInTmux, MethodAGivesTheTrackersFiles) {
  KeepTheLedgerBothWays(
      {"1-1-91", "100", "10.60", "12", "10"}, "a",
      {{{"add", "--date", "2-1-91", "--amount", "10.60"}, "y", {"2-1-91", "10.60"}},
       {{"add", "--date", "1991-03-01"}, "y", {"3-1-1991", ""}},
       {{"add", "--date", "4/1/91", "--amount", "25"}, "y", {"4/1/91", "25"}},
       {{"insert", "--above", "2", "--date", "2-15-91", "--amount", "5"},
        "IC",
        {"2", "2-15-91", "5"}},
       {{"delete", "--line", "1"}, "DC", {"1"}}});
}

TEST_F(LedgerEditsInTmux, MethodEGivesTheTrackersFiles) {
  KeepTheLedgerBothWays(
      {"6-1-92", "12,000", "595", "9.5", "24"}, "e",
      {{{"add", "--date", "7-1-92", "--amount", "595"}, "y", {"7-1-92", "595"}},
       {{"add", "--date", "8-3-92"}, "y", {"8-3-92", ""}},
       {{"insert", "--above", "1", "--date", "6-20-92", "--amount", "100.01"},
        "IC",
        {"1", "6-20-92", "100.01"}},
       {{"add", "--date", "2024-10-01", "--amount", "1,000"}, "y", {"10-1-2024", "1,000"}},
       {{"delete", "--line", "3"}, "DC", {"3"}}});
}

}  // namespace
