/*
 * Runs the two services that start an outside program, the pocket calculator and the DOS shell, on
 * a headless machine and checks what they leave behind. The tests put small programs in a
 * directory and let Caller run the service there; the file "ran" then tells whether a program
 * started and how many arguments it got. Where a service stops at a box, the test looks at the
 * screen first and sends the key afterwards. What Caller records after the service is therefore
 * filled in only once that key has been read.
 */
#include "services/dos/program_launch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "pc/headless/headless.h"
#include "services/settings/color_scheme.h"

namespace {

namespace fs = std::filesystem;

const settings::ColorScheme kColors = settings::DefaultColors();

// The mode is set by chmod, so the umask has no say in it. 0755 gives a program that can be
// started, 0644 one that is there but cannot.
void WriteProgram(const fs::path& path, const std::string& text, mode_t mode = 0755) {
  // The stream is a temporary: it is flushed and closed at the end of this statement, before
  // anything can start the program.
  std::ofstream(path) << text;
  ::chmod(path.c_str(), mode);
}

// Notes in the file "ran" beside it how many arguments it was given.
const char* const kNotingProgram = "#!/bin/sh\necho \"$#\" > \"$(dirname \"$0\")/ran\"\n";

// A file that does not exist reads as an empty text, so a program that never ran fails a
// comparison with "0\n" instead of stopping the test.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The width counts the columns between the corners: BoxTop(32) is 34 characters long, which is why
// the rows are read with Text(24, 8, 34).
std::string BoxTop(int inside) { return "\xDA" + std::string(inside, '\xC4') + "\xBF"; }
std::string BoxBottom(int inside) { return "\xC0" + std::string(inside, '\xC4') + "\xD9"; }

// A caller with a screen of its own, a window and a cursor runs a service,
// then reads one more key. The machine's directory is the current one.
struct Caller {
  explicit Caller(pc::HeadlessOptions options = {}) : machine(std::move(options)) {}

  void Run(std::function<void(pc::Pc&)> service) {
    machine.Start([this, service](pc::Pc& pc) {
      // Characters and attributes alike get a letter, and the pattern shifts from row to row:
      // offset 160, the second row's first byte, gets 'A' + 4 = 'E'. A screen put back a cell or a
      // row off would differ.
      for (int offset = 0; offset < pc::kScreenBytes; ++offset) {
        pc.video.SetByte(offset, static_cast<std::uint8_t>('A' + offset % 26));
      }
      pc.crt.Window(5, 3, 70, 22);
      pc.crt.GotoXY(7, 4);
      before = Screen(pc);
      service(pc);
      // Reached only when the service has returned. While it waits at a box, after is still empty
      // and x and y are still 0.
      after = Screen(pc);
      window = pc.crt.CurrentWindow();
      x = pc.crt.WhereX();
      y = pc.crt.WhereY();
      nextKey = pc.keyboard.ReadKey();
      return 0;
    });
  }

  static std::string Screen(const pc::Pc& pc) {
    return std::string(reinterpret_cast<const char*>(pc.video.Bytes()), pc::kScreenBytes);
  }

  // An extended key at a box is read whole: the next key read is "x".
  void LeaveTheBoxWithAnExtendedKey() {
    // If the box took only half of the extended key, the other half would land in nextKey in place
    // of the "x".
    machine.Keys("{F1}x");
    // A failed ASSERT leaves only this function; the test that called it goes on.
    ASSERT_TRUE(machine.Finished());
    EXPECT_EQ(nextKey, 'x');
  }

  void ExpectScreenWindowAndCursorAsBefore() const {
    EXPECT_TRUE(after == before) << "the screen is not as it was";
    EXPECT_EQ(window, (pc::WindowRect{5, 3, 70, 22}));
    // Cursor positions count from the window's corner, so these are the numbers given to GotoXY;
    // on the screen the cursor is at column 11, row 6.
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 4);
  }

  // Must stay above dir, whose initializer asks the machine for its directory: members are
  // initialized in the order they are declared.
  pc::Headless machine;
  fs::path dir = machine.Directory();
  std::string before, after;
  pc::WindowRect window;
  int x = 0, y = 0;
  std::uint8_t nextKey = 0;
};

// The background goes in the high four bits and the text colour in the low four: background 4 with
// text 14 would give 78, or 0x4E.
std::uint8_t BoxAttr() {
  return static_cast<std::uint8_t>(kColors.MenuBack * 16 + kColors.MenuText);
}

TEST(PocketCalculatorLaunch, StartsTallypadFromTheCurrentDirectoryWithAnEmptyCommandLine) {
  // Where the file system tells upper from lower case these are three different files, so the
  // search has to ignore case to find each of them.
  for (const char* name : {"tallypad", "TALLYPAD.EXE", "TallyPad.exe"}) {
    SCOPED_TRACE(name);
    Caller caller;
    WriteProgram(caller.dir / name, kNotingProgram);
    caller.Run([](pc::Pc& pc) { dos::RunPocketCalculator({pc, kColors}); });
    EXPECT_EQ(ReadFile(caller.dir / "ran"), "0\n");
    EXPECT_EQ(caller.machine.FindRow("Unable to locate"), 0);
    // No box is open, so this key goes to Caller's own ReadKey. Had the service stopped for a key,
    // it would have swallowed the "x".
    caller.machine.Keys("x");
    EXPECT_EQ(caller.nextKey, 'x');
    caller.ExpectScreenWindowAndCursorAsBefore();
  }
}

// Once the file picker has changed the directory, the calculator beside the
// program (the machine's directory) still starts.
TEST(PocketCalculatorLaunch, StartsTallypadBesideTheProgramFromAnyDirectory) {
  Caller caller;
  WriteProgram(caller.dir / "tallypad", kNotingProgram);
  fs::create_directory(caller.dir / "work");
  caller.Run([](pc::Pc& pc) {
    // The directory was made as "work", so names are matched without regard to case. A failed
    // ASSERT returns from the lambda, and the calculator is then not started.
    ASSERT_EQ(pc.dos.ChangeDir("WORK"), 0);
    dos::RunPocketCalculator({pc, kColors});
  });
  EXPECT_EQ(ReadFile(caller.dir / "ran"), "0\n");
  EXPECT_EQ(caller.machine.FindRow("Unable to locate"), 0);
  caller.machine.Keys("x");
  caller.ExpectScreenWindowAndCursorAsBefore();
}

TEST(PocketCalculatorLaunch, EveryFailureShowsTheSameBoxAndPutsTheScreenBack) {
  struct Case {
    const char* what;
    std::function<void(pc::Pc&, const fs::path&)> setup;
  };
  const Case cases[] = {
      {"nowhere", [](pc::Pc&, const fs::path&) {}},
      {"only in a directory that is neither the current one nor the program's",
       [](pc::Pc& pc, const fs::path& dir) {
         fs::create_directory(dir / "work");
         fs::create_directory(dir / "other");
         WriteProgram(dir / "other" / "tallypad", kNotingProgram);
         ASSERT_EQ(pc.dos.ChangeDir("WORK"), 0);
       }},
      {"not executable",
       [](pc::Pc&, const fs::path& dir) {
         WriteProgram(dir / "TALLYPAD.EXE", kNotingProgram, 0644);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Caller caller;
    caller.Run([&](pc::Pc& pc) {
      // Runs after Caller has copied the screen, so a setup may touch files and the current
      // directory but must not draw.
      c.setup(pc, caller.dir);
      dos::RunPocketCalculator({pc, kColors});
    });
    const pc::Headless& m = caller.machine;
    EXPECT_EQ(m.Text(24, 8, 34), BoxTop(32));
    EXPECT_EQ(m.Text(24, 9, 34), "\xB3 Unable to locate TALLYPAD.EXE  \xB3");
    EXPECT_EQ(m.Text(24, 10, 34), "\xB3 Press any key...               \xB3");
    EXPECT_EQ(m.Text(24, 11, 34), BoxBottom(32));
    EXPECT_EQ(m.Attr(24, 8), BoxAttr());
    EXPECT_EQ(m.Attr(40, 9), BoxAttr());
    EXPECT_NE(m.Char(23, 8), 0xDA) << "the box starts in column 24";
    EXPECT_FALSE(fs::exists(caller.dir / "ran"));
    caller.LeaveTheBoxWithAnExtendedKey();
    caller.ExpectScreenWindowAndCursorAsBefore();
  }
}

TEST(DosShell, RunsComSpecOnAClearedScreen) {
  Caller caller({.environment = {{"COMSPEC", "Shell"}}});
  WriteProgram(caller.dir / "shell", kNotingProgram);
  caller.Run([](pc::Pc& pc) { dos::DosShell({pc, kColors}); });
  EXPECT_EQ(ReadFile(caller.dir / "ran"), "0\n");
  // No key has been sent: Caller waits at its own ReadKey, and the screen is still as the service
  // left it.
  const pc::Headless& m = caller.machine;
  // The message takes 36 columns and the blanks the other 44, so none of the caller's letters are
  // left in the row.
  EXPECT_EQ(m.Row(1), "Type EXIT to return to QUIDQUOTIENT." + std::string(44, ' '));
  EXPECT_EQ(m.Attr(1, 1), 0x07);
  // This corner lies outside the caller's window, which ends at column 70, row 22: the whole
  // screen was cleared, not just the window.
  EXPECT_EQ(m.Attr(80, 25), 0x07);
  EXPECT_EQ(m.Row(9), std::string(80, ' ')) << "no error box";
  EXPECT_EQ(m.CursorX(), 1);
  EXPECT_EQ(m.CursorY(), 2);
}

// Only COMSPEC is held in 30 characters: SHELL, used when COMSPEC is not
// set, runs by its whole path, however long.
TEST(DosShell, AShellOfMoreThanThirtyCharactersRunsWhenComSpecIsNotSet) {
  const fs::path dir =
      fs::temp_directory_path() / ("quidqt-a-shell-far-down-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path shell = dir / "shell";
  // With a shorter path neither half below would show anything about the limit of 30.
  ASSERT_GT(shell.string().size(), 30u);
  WriteProgram(shell, kNotingProgram);
  {
    Caller caller({.environment = {{"SHELL", shell.string()}}});
    caller.Run([](pc::Pc& pc) { dos::DosShell({pc, kColors}); });
    EXPECT_EQ(ReadFile(dir / "ran"), "0\n");
    EXPECT_EQ(caller.machine.FindRow("ERROR:"), 0) << caller.machine.Screen();
  }
  // The first half left this file behind; the second half needs it gone to tell that the shell did
  // not run.
  fs::remove(dir / "ran");
  {
    // SHELL names another shell here, yet the error box is expected: a COMSPEC that fails is not
    // replaced by SHELL.
    Caller caller({.environment = {{"COMSPEC", shell.string()}, {"SHELL", "/bin/sh"}}});
    caller.Run([](pc::Pc& pc) { dos::DosShell({pc, kColors}); });
    EXPECT_FALSE(fs::exists(dir / "ran"));
    EXPECT_NE(caller.machine.FindRow("ERROR:  (Dos #"), 0) << caller.machine.Screen();
  }
  fs::remove_all(dir);
}

// A COMSPEC that cannot start gives its DOS error code in a box.
TEST(DosShell, AComSpecThatCannotStartShowsItsDosErrorCode) {
  struct Case {
    std::string comspec;
    int code;
  };
  const std::string longName = "a-command-processor-with-a-long-name";
  const Case cases[] = {
      {"", 2},
      {"MISSING", 2},
      {longName, 2},  // cut to its first 30 characters, it names nothing
      {"NOWHERE\\SHELL", 3},
      {"PLAIN", 5},
      {"GARBAGE", 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comspec);
    Caller caller({.environment = {{"COMSPEC", c.comspec}}});
    // The program exists under its full name of 36 characters and could be started, so code 2
    // comes from the cut to "a-command-processor-with-a-lon".
    WriteProgram(caller.dir / longName, kNotingProgram);
    WriteProgram(caller.dir / "plain", kNotingProgram, 0644);
    // Its mode allows it to run; it is the content that is refused, with code 11, whereas "plain"
    // fails on its mode with code 5.
    WriteProgram(caller.dir / "garbage", "not a program\n");
    caller.Run([](pc::Pc& pc) { dos::DosShell({pc, kColors}); });
    const pc::Headless& m = caller.machine;
    const std::string code = std::to_string(c.code);
    EXPECT_EQ(m.Text(23, 8, 35), BoxTop(33));
    // The fixed text is 26 characters long, 16 before the code and 10 after it. A one-digit code
    // leaves 6 blanks in the 33 columns, a two-digit one 5.
    EXPECT_EQ(m.Text(23, 9, 35), "\xB3  ERROR:  (Dos #" + code + ")  Request" +
                                     std::string(33 - 26 - code.size(), ' ') + "\xB3");
    EXPECT_EQ(m.Text(23, 10, 35), "\xB3  denied!  Press any key...      \xB3");
    EXPECT_EQ(m.Text(23, 11, 35), BoxBottom(33));
    EXPECT_EQ(m.Attr(23, 8), BoxAttr());
    EXPECT_EQ(m.Attr(22, 8), 0x07) << "the box starts in column 23";
    EXPECT_FALSE(fs::exists(caller.dir / "ran"));
    caller.LeaveTheBoxWithAnExtendedKey();
  }
}

}  // namespace
