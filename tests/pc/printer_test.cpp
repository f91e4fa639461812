/*
 * Checks the printer port from its setting to the host: ParseLptSetting turns text into a file, a
 * command or nothing, HostPrinter makes the device for it, and Printer shows it to the machine.
 * File devices append to a path, while command devices feed a shell command that starts with a job
 * and sees its input end at EndJob. Commands run in their own time, so their effects are polled
 * with Eventually rather than checked once.
 */
#include "pc/machine/printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "pc/headless/headless.h"
#include "pc/machine/pc.h"
#include "tmux_session.h"

namespace {

namespace fs = std::filesystem;
namespace status = pc::lpt_status;
using Kind = pc::LptSetting::Kind;
using tmux_session::Eventually;

// A file that cannot be opened reads as empty, so a poll may begin before a command has created
// its output.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LptSetting, FileCommandNoneAndTheDefault) {
  struct Case {
    std::optional<std::string_view> value;
    pc::LptSetting setting;
  };
  // An empty value counts as unset, and "none" matches in either case. A relative path is joined
  // to the home directory as it stands, without normalising, so "./none" is the way to name a file
  // called none. After a bar, leading space is dropped.
  const Case cases[] = {
      {std::nullopt, {Kind::File, "/opt/q/LPT1.TXT"}},
      {"", {Kind::File, "/opt/q/LPT1.TXT"}},
      {"none", {Kind::None, ""}},
      {"NONE", {Kind::None, ""}},
      {"/var/spool/out.txt", {Kind::File, "/var/spool/out.txt"}},
      {"out.txt", {Kind::File, "/home/ann/out.txt"}},
      {"./none", {Kind::File, "/home/ann/./none"}},
      {"|lp", {Kind::Command, "lp"}},
      {"| lp -d office", {Kind::Command, "lp -d office"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pc::ParseLptSetting(c.value, "/opt/q/LPT1.TXT", "/home/ann"), c.setting)
        << c.value.value_or("(unset)");
  }
  // With no default path either, the setting is the default one, which yields no device, and the
  // equipment word then reports no printer.
  EXPECT_EQ(pc::ParseLptSetting(std::nullopt, "", "/home/ann"), pc::LptSetting{});
  EXPECT_EQ(pc::HostPrinter({}), nullptr);
  EXPECT_EQ(pc::Printer(nullptr).EquipmentWord(), 0);
}

struct HostPrinters : ::testing::Test {
  // The process id keeps test processes that run at the same time apart; SetUp clears what an
  // earlier process with the same id may have left.
  fs::path dir = fs::temp_directory_path() / ("quidqt-lpt-" + std::to_string(getpid()));
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
  }
  std::shared_ptr<pc::PrinterDevice> File(const fs::path& path) {
    return pc::HostPrinter({Kind::File, path.string()});
  }
  std::shared_ptr<pc::PrinterDevice> Command(const std::string& command) {
    return pc::HostPrinter({Kind::Command, command});
  }
};

TEST_F(HostPrinters, AFileTakesRawBytesAppendedAndTellsWhyItCannot) {
  const auto printer = File(dir / "LPT1.TXT");
  EXPECT_EQ(printer->Status(), status::kReady);  // a new file in a directory that takes it
  EXPECT_FALSE(fs::exists(dir / "LPT1.TXT")) << "a test creates nothing";
  EXPECT_EQ(printer->Print("one\r\n"), status::kReady);
  EXPECT_EQ(printer->Print("\xB3two\r\n"), status::kReady);
  EXPECT_EQ(Contents(dir / "LPT1.TXT"), "one\r\n\xB3two\r\n");
  EXPECT_EQ(printer->Status(), status::kReady);

  // A path that cannot lead to a file is off line: a missing parent, a directory as the target, or
  // a plain file used as a parent.
  EXPECT_EQ(File(dir / "missing" / "LPT1.TXT")->Status(), status::kOffLine);
  EXPECT_EQ(File(dir / "missing" / "LPT1.TXT")->Print("x\r\n"), status::kOffLine);
  EXPECT_EQ(File(dir)->Status(), status::kOffLine);  // a directory
  std::ofstream(dir / "plain") << "x";
  EXPECT_EQ(File(dir / "plain" / "LPT1.TXT")->Status(), status::kOffLine);

  if (geteuid() != 0) {  // root writes anyway
    fs::create_directory(dir / "locked");
    // The directory can still be searched but takes no new entry, so the path is valid and only
    // the permission fails: not ready, as opposed to off line.
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(File(dir / "locked" / "LPT1.TXT")->Status(), status::kNotReady);
    EXPECT_EQ(File(dir / "locked" / "LPT1.TXT")->Print("x\r\n"), status::kNotReady);
    fs::permissions(dir / "locked", fs::perms::owner_all);
  }
}

TEST_F(HostPrinters, ACommandGetsTheJobAndItsEnd) {
  const auto printer = Command("cat > '" + (dir / "job").string() + "'");
  EXPECT_EQ(printer->Status(), status::kReady);
  EXPECT_EQ(printer->Print("line 1\r\n"), status::kReady);
  EXPECT_EQ(printer->Print("line 2\r\n"), status::kReady);
  printer->EndJob();
  EXPECT_TRUE(Eventually([&] { return Contents(dir / "job") == "line 1\r\nline 2\r\n"; }))
      << Contents(dir / "job");
  // The next job starts the command again.
  EXPECT_EQ(printer->Print("line 3\r\n"), status::kReady);
  printer->EndJob();
  EXPECT_TRUE(Eventually([&] { return Contents(dir / "job") == "line 3\r\n"; }));
}

TEST_F(HostPrinters, ACommandThatCannotRunOrHasEndedIsAFault) {
  // The fault shows in Status before anything is printed.
  EXPECT_EQ(Command("quidqt-no-such-command-here")->Status(), status::kOffLine);
  EXPECT_EQ(Command("")->Status(), status::kOffLine);
  // The command takes one line and exits, so the status turns only once the host has seen it end.
  const auto ending = Command("read line; exit 3");
  ending->Print("x\n");
  EXPECT_TRUE(Eventually([&] { return ending->Status() != status::kReady; }));
}

// Whether the process is gone for good: ended and reaped, not a zombie.
bool Reaped(pid_t pid) { return !fs::exists("/proc/" + std::to_string(pid)); }

// A command that ends, by itself in the middle of a job or after the end of
// its input, is reaped then, with no further use of the printer.
TEST_F(HostPrinters, ACommandThatEndsIsReapedAtOnce) {
  const fs::path pidFile = dir / "pid";
  const std::string notePid = "echo $$ > '" + pidFile.string() + "'; ";
  // Waits for the process id that the command noted, then removes the file so that the next call
  // cannot read the old one.
  const auto pid = [&] {
    pid_t pid = 0;
    EXPECT_TRUE(Eventually([&] {
      const std::string text = Contents(pidFile);
      // The shell creates the file before echo writes to it; without the newline the text may be
      // empty, and stoi would throw.
      if (!text.ends_with('\n')) return false;
      pid = std::stoi(text);
      return true;
    }));
    fs::remove(pidFile);
    return pid;
  };
  const auto byItself = Command(notePid + "read line; exit 0");
  ASSERT_EQ(byItself->Print("one line\n"), status::kReady);
  const pid_t first = pid();
  EXPECT_TRUE(Eventually([&] { return Reaped(first); })) << "a zombie until the next print";

  // cat runs until EndJob closes the input, and the sleep then keeps the shell's process alive for
  // 0.3 s. The check right after EndJob relies on that gap: it would fail if EndJob waited for the
  // command to finish.
  const auto afterItsInput = Command(notePid + "cat > /dev/null; sleep 0.3");
  ASSERT_EQ(afterItsInput->Print("one line\n"), status::kReady);
  const pid_t second = pid();
  afterItsInput->EndJob();
  EXPECT_FALSE(Reaped(second)) << "still at work";
  EXPECT_TRUE(Eventually([&] { return Reaped(second); })) << "a zombie until the next print";
}

// The reader goes away while the printer prints: the print is a fault, never
// a signal that ends the program (this test would die of it).
TEST_F(HostPrinters, ABrokenPipeIsAFaultNotASignal) {
  // The shell closes its standard input but lives on for a second, so the pipe loses its reader
  // while the command still runs.
  const auto printer = Command("exec 0<&-; sleep 1");
  std::uint8_t result = status::kReady;
  // Prints made before the shell has closed its end can still succeed, hence the repeats; result
  // keeps the last status for the exact check below.
  EXPECT_TRUE(Eventually([&] {
    result = printer->Print("a line that nobody reads\r\n");
    return result != status::kReady;
  }));
  EXPECT_EQ(result, status::kOffLine);
  printer->EndJob();
}

TEST_F(HostPrinters, TheHostConfigReadsQuidqtLpt1) {
  setenv("QUIDQT_LPT1", (dir / "out.txt").c_str(), 1);
  pc::HeadlessHost host;
  pc::Pc machine(host, pc::HostPcConfig());
  // Bits 14 and 15 of the BIOS equipment word count the parallel printers, so 1 << 14 means one.
  EXPECT_EQ(machine.printer.EquipmentWord(), 1 << 14);
  EXPECT_EQ(machine.printer.Print("x\r\n"), status::kReady);
  EXPECT_EQ(Contents(dir / "out.txt"), "x\r\n");
  setenv("QUIDQT_LPT1", "none", 1);
  EXPECT_EQ(pc::Pc(host, pc::HostPcConfig()).printer.EquipmentWord(), 0);
  // The environment belongs to the whole process, so a value left here would reach later tests
  // that call HostPcConfig.
  unsetenv("QUIDQT_LPT1");
}

}  // namespace
