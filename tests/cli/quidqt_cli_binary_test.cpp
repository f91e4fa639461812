// The real quidqt-cli: what it prints on standard output and standard
// error, its exit codes, and the file --output writes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
using cli_test::ReadFile;
using cli_test::With;

struct BinaryRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// The program runs in the test's own directory.
class QuidqtCliBinary : public cli_test::InTempDirectory {
 protected:
  // The command line that runs the program there, after the words of before.
  std::string Command(const std::vector<std::string>& arguments,
                      const std::string& before = "") const {
    // The && keeps the program from running elsewhere when cd fails. The words of before go in
    // unquoted, so the shell reads them as syntax: "ulimit -f 0 && exec " sets the limit and then
    // starts the program.
    std::string command = "cd " + Quote(dir_.string()) + " && " + before + Quote(QUIDQT_CLI_BINARY);
    for (const std::string& argument : arguments) command += " " + Quote(argument);
    return command;
  }

  // Standard output comes back through RunShell. Standard error goes to a hidden file in the
  // test's directory, read and then removed before the return, so that Names() later lists only
  // what the program left.
  BinaryRun Run(const std::vector<std::string>& arguments) const {
    const fs::path err = dir_ / ".stderr";
    const std::string command = Command(arguments) + " 2>" + Quote(err.string());
    const cli_test::ShellRun shell = cli_test::RunShell(command);
    BinaryRun run{.exitCode = shell.exitCode, .out = shell.out};
    run.err = ReadFile(err);
    fs::remove(err);
    return run;
  }

  // The names in the directory.
  std::vector<std::string> Names() const {
    // The iterator gives hidden files too, so a leftover temporary file shows up; its order is
    // unspecified, hence the sort.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// 8,000 at 10 % over 60 months, with no --method, which gives A. The payment is 169.976..., shown
// as 169.98; the interest of 2,198.58 comes from the unrounded payment, as 60 * 169.98 - 8,000
// would be 2,198.80.
const std::vector<std::string> kLoan = {"calc",   "payment", "--principal", "8,000",
                                        "--rate", "10",      "--payments",  "60"};

TEST_F(QuidqtCliBinary, PrintsTheRowOnStandardOutputAndEndsWithZero) {
  const BinaryRun run = Run(kLoan);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("$      8,000.00       $      2,198.58    10.00%          60   $        "
                         "169.98 A\n"),
            std::string::npos)
      << run.out;
  EXPECT_TRUE(Names().empty());  // no file unless told
}

TEST_F(QuidqtCliBinary, ABadValueIsOneLineOnStandardErrorAndCodeOne) {
  const BinaryRun run =
      Run({"calc", "payment", "--principal", "8000", "--rate", "36", "--payments", "60"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "quidqt-cli: --rate: 36 is above 35. Please choose a value less than 35%.  Again "
            "please...\n");
}

TEST_F(QuidqtCliBinary, AUsageErrorEndsWithCodeTwoAndHelpWithZero) {
  // A missing option is an error of usage, code 2, while an option given a value out of range ends
  // with code 1.
  const BinaryRun usage = Run({"calc", "payment", "--principal", "8000"});
  EXPECT_EQ(usage.exitCode, 2);
  EXPECT_EQ(usage.out, "");
  EXPECT_NE(usage.err.find("--rate is required"), std::string::npos) << usage.err;
  // What was not understood is named.
  const std::pair<std::vector<std::string>, std::string> notUnderstood[] = {
      {{"--bogus"}, "quidqt-cli: no such option: --bogus\n"},
      {{"nope"}, "quidqt-cli: no such command: nope (the commands are calc and ledger)\n"},
      {{"calc", "nope"}, "quidqt-cli: calc: no such command: nope (the commands are payment, "},
  };
  for (const auto& [arguments, message] : notUnderstood) {
    const BinaryRun run = Run(arguments);
    EXPECT_EQ(run.exitCode, 2);
    // Only the start is compared, so the third message can stop in the middle of the list of
    // commands.
    EXPECT_TRUE(run.err.starts_with(message)) << run.err;
  }
  const BinaryRun help = Run({"calc", "schedule", "--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_NE(help.out.find("Usage: quidqt-cli calc schedule [OPTIONS]"), std::string::npos);
}

TEST_F(QuidqtCliBinary, OutputWritesTheFileWholeInsteadOfStandardOutput) {
  // The older content is longer than the new, so a write in place without truncation would leave
  // its tail behind and fail the comparison.
  std::ofstream(dir_ / "loan.csv") << "an older and much longer content than the new one\n";
  const BinaryRun run = Run(With(kLoan, {"--csv", "--output", "loan.csv"}));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(ReadFile(dir_ / "loan.csv"),
            "principal,total_interest,rate,payments,payment,method\n"
            "8000.00,2198.58,10.00,60,169.98,A\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"loan.csv"});  // nothing left beside it
}

TEST_F(QuidqtCliBinary, OutputDashIsStandardOutput) {
  const BinaryRun run = Run(With(kLoan, {"--csv", "--output", "-"}));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "principal,total_interest,rate,payments,payment,method\n"
            "8000.00,2198.58,10.00,60,169.98,A\n");
  fs::copy_file(fs::path(TEST_SOURCE_DIR) / "cli/fixtures/worked_a.dat", dir_ / "LOAN.DAT");
  const BinaryRun exported = Run({"ledger", "export", "LOAN.DAT", "--journal", "--output", "-"});
  EXPECT_EQ(exported.exitCode, 0);
  EXPECT_EQ(exported.out, ReadFile(fs::path(TEST_SOURCE_DIR) / "cli/fixtures/worked_a.journal"));
  EXPECT_EQ(Names(), std::vector<std::string>{"LOAN.DAT"});  // no file named -
}

TEST_F(QuidqtCliBinary, NoFileForABadValueAndNoneHalfWritten) {
  // A principal of 0 is refused as a value, and the run must leave neither loan.txt nor a hidden
  // file.
  const BinaryRun refused = Run({"calc", "payment", "--principal", "0", "--rate", "10",
                                 "--payments", "60", "--output", "loan.txt"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(Names().empty());

  const BinaryRun missing = Run(With(kLoan, {"--output", "nowhere/loan.txt"}));
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "quidqt-cli: nowhere/loan.txt: No such file or directory\n");
  EXPECT_TRUE(Names().empty());

  // A directory that already has the target's name stays as it is, and no temporary file is left
  // beside it.
  fs::create_directory(dir_ / "loan.txt");
  const BinaryRun directory = Run(With(kLoan, {"--output", "loan.txt"}));
  EXPECT_EQ(directory.exitCode, 1);
  EXPECT_EQ(directory.err, "quidqt-cli: loan.txt: Is a directory\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"loan.txt"});
}

// Past the file-size limit (ulimit -f) --output is a file that could not be
// written: told, code 1, and nothing left.
TEST_F(QuidqtCliBinary, OutputPastTheFileSizeLimitIsAFailedWrite) {
  // With a limit of 0 the first byte written to a regular file fails. The kernel also sends
  // SIGXFSZ, which by default ends the process, so code 1 and the message require the program to
  // outlive that signal. Run() would not do here, as it sends standard error to a file under the
  // same limit.
  const std::string command =
      Command(With(kLoan, {"--output", "loan.txt"}), "ulimit -f 0 && exec ");
  const cli_test::ShellRun run = cli_test::RunShell(command + " 2>&1");  // a pipe: no limit there
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "quidqt-cli: loan.txt: File too large\n");
  EXPECT_TRUE(Names().empty());
}

// A run killed just before its file takes its place (strace kills it at the
// rename) leaves its hidden file; the next --output of that file removes it.
TEST_F(QuidqtCliBinary, TheNextOutputRemovesWhatAKilledRunLeft) {
  if (std::system("command -v strace >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "strace is not installed";
  }
  // -f follows child processes and -o /dev/null discards the trace. The filter names the rename
  // system call alone; a program that used renameat instead would finish, and the name found below
  // would be loan.txt.
  const std::string strace = "strace -f -o /dev/null -e inject=rename:signal=KILL ";
  cli_test::RunShell(Command(With(kLoan, {"--output", "loan.txt"}), strace) + " 2>/dev/null");
  const std::vector<std::string> left = Names();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(left[0].starts_with(".loan.txt.")) << left[0];
  const BinaryRun run = Run(With(kLoan, {"--output", "loan.txt"}));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(Names(), std::vector<std::string>{"loan.txt"});
}

// --output follows a link only as the kernel's rule for protected links
// would: not another user's link in a sticky directory that all may write.
TEST_F(QuidqtCliBinary, OutputThroughAnotherUsersLinkInAStickyDirectoryIsRefused) {
  fs::create_directory(dir_ / "tmp");
  // create_directory is subject to the umask, so the sticky and world-writable bits are set in a
  // step of their own.
  fs::permissions(dir_ / "tmp", fs::perms(01777));
  std::ofstream(dir_ / "victim") << "someone's file";
  fs::create_symlink(dir_ / "victim", dir_ / "tmp" / "loan.txt");
  // lchown changes the link itself, where chown would change the victim. It fails without the
  // right to give files away, and if the test runs as 65534 the link is its own; either way there
  // is no other user's link to test.
  if (::lchown((dir_ / "tmp" / "loan.txt").c_str(), 65534, 65534) != 0 || ::geteuid() == 65534) {
    GTEST_SKIP() << "links of another user need root";
  }
  const BinaryRun run = Run(With(kLoan, {"--output", "tmp/loan.txt"}));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "quidqt-cli: tmp/loan.txt: Permission denied\n");
  // A target truncated before the refusal would be empty here.
  EXPECT_EQ(ReadFile(dir_ / "victim"), "someone's file");
  fs::remove(dir_ / "tmp" / "loan.txt");
  fs::create_symlink(dir_ / "victim", dir_ / "tmp" / "loan.txt");  // one's own link is followed
  EXPECT_EQ(Run(With(kLoan, {"--output", "tmp/loan.txt"})).exitCode, 0);
  EXPECT_NE(ReadFile(dir_ / "victim").find("169.98"), std::string::npos);
}

// The ledger subcommands on a ledger file QUIDQT's tracker wrote.
TEST_F(QuidqtCliBinary, ShowsExportsAndChecksALedgerFile) {
  fs::copy_file(fs::path(TEST_SOURCE_DIR) / "cli/fixtures/worked_a.dat", dir_ / "LOAN.DAT");
  const BinaryRun show = Run({"ledger", "show", "LOAN.DAT"});
  EXPECT_EQ(show.exitCode, 0);
  EXPECT_EQ(show.err, "");
  EXPECT_NE(show.out.find("     2          3-1-91     $     10.60     $         91.30      $    "
                          "     80.70\n"),
            std::string::npos)
      << show.out;
  const BinaryRun check = Run({"ledger", "check", "LOAN.DAT"});
  EXPECT_EQ(check.exitCode, 0);
  EXPECT_EQ(check.out, "ok\n");
  const BinaryRun exported =
      Run({"ledger", "export", "LOAN.DAT", "--journal", "--output", "loan.journal"});
  EXPECT_EQ(exported.exitCode, 0);
  EXPECT_EQ(exported.out, "");
  EXPECT_EQ(ReadFile(dir_ / "loan.journal"),
            ReadFile(fs::path(TEST_SOURCE_DIR) / "cli/fixtures/worked_a.journal"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"LOAN.DAT", "loan.journal"}));
}

// Dated cash flows from a CSV file: the spreadsheets' XIRR example.
TEST_F(QuidqtCliBinary, ReadsCashFlowsFromACsvFile) {
  std::ofstream(dir_ / "flows.csv") << "date,amount\n2008-01-01,-10000\n2008-03-01,2750\n"
                                       "2008-10-30,4250\n2009-02-15,3250\n2009-04-01,2750\n";
  const BinaryRun run = Run({"calc", "xirr", "--flows-csv", "flows.csv"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  // The expected rate is the yearly one that brings the present value of the five flows to zero.
  EXPECT_EQ(run.out,
            "Flows:              5, 2008-01-01 to 2009-04-01\n"
            "Internal rate:      37.336253% a year\n");
  const BinaryRun missing = Run({"calc", "xirr", "--flows-csv", "nowhere.csv"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "quidqt-cli: nowhere.csv: ERROR:  File not found.\n");
}

TEST_F(QuidqtCliBinary, ABadLedgerFileIsNamedWithQuidqtsMessage) {
  // Files that are read are reported in QUIDQT's words, unlike the system's text for --output. A
  // missing directory gives "Path not found", a missing file in a directory that exists "File not
  // found".
  const BinaryRun missing = Run({"ledger", "show", "nowhere/LOAN.DAT"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "quidqt-cli: nowhere/LOAN.DAT: ERROR:  Path not found.\n");
  EXPECT_EQ(Run({"ledger", "check", "LOAN.DAT"}).err,
            "quidqt-cli: LOAN.DAT: ERROR:  File not found.\n");
  fs::create_directory(dir_ / "DIR");
  EXPECT_EQ(Run({"ledger", "check", "DIR"}).err, "quidqt-cli: DIR: ERROR:  File access denied.\n");
  // 32K is 32,768 bytes, so this is one byte too long. The content is no ledger either, yet the
  // size is what gets reported.
  std::ofstream(dir_ / "BIG.DAT") << std::string(32769, 'x');
  EXPECT_EQ(Run({"ledger", "export", "BIG.DAT", "--csv"}).err,
            "quidqt-cli: BIG.DAT: File size exceeds 32K!  Cannot open!\n");
  // The 60 characters reach past byte 55, where the lines begin, so the refusal is for what the
  // header holds and not for a short file.
  std::ofstream(dir_ / "NOTES.TXT")
      << "not a ledger at all, but long enough to hold one's header...";
  const BinaryRun refused = Run({"ledger", "show", "NOTES.TXT", "--output", "out.txt"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.err, "quidqt-cli: NOTES.TXT: File not QUIDQUOTIENT data file!\n");
  EXPECT_FALSE(fs::exists(dir_ / "out.txt"));
  // A damaged line: its number on standard output, the count on standard error.
  std::string damaged = ReadFile(fs::path(TEST_SOURCE_DIR) / "cli/fixtures/worked_a.dat");
  damaged[55 + 30 * 2] = 5;  // line 2's number
  std::ofstream(dir_ / "DAMAGED.DAT", std::ios::binary) << damaged;
  const BinaryRun check = Run({"ledger", "check", "DAMAGED.DAT"});
  EXPECT_EQ(check.exitCode, 1);
  EXPECT_EQ(check.out, "line 2: number 5, not 2\n");
  EXPECT_EQ(check.err, "quidqt-cli: DAMAGED.DAT: 1 problem found\n");
}

// Standard output that cannot take the text (a full disk) is told, with
// code 1, rather than lost in silence.
TEST_F(QuidqtCliBinary, StandardOutputThatCannotBeWrittenIsABadFile) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // Run() takes standard output for itself, so the command is built by hand. Writes to /dev/full
  // fail for lack of space, and output may sit in a buffer until the end, so the program has to
  // notice a failed flush as well.
  std::string command = Quote(QUIDQT_CLI_BINARY);
  for (const std::string& argument : kLoan) command += " " + Quote(argument);
  const fs::path err = dir_ / "err";
  const int status = std::system((command + " >/dev/full 2>" + Quote(err.string())).c_str());
  // std::system returns a wait status, not an exit code; death by a signal becomes -1 and fails
  // the comparison.
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
  EXPECT_EQ(ReadFile(err), "quidqt-cli: standard output: No space left on device\n");
}

}  // namespace
