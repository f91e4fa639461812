/*
 * Checks how a colour scheme is turned into text and back, and where QUIDQT.CFG is looked for and
 * written. ColorFileText and ParseColorFile are tried on plain strings; LoadColorScheme and
 * SaveColorScheme run as the program of a headless machine, and the test afterwards compares the
 * lines on its screen, the scheme and the files in the host's directories. Where the place of
 * reading matters, a second QUIDQT.CFG with another first value shows which one was used.
 */
#include "services/settings/color_scheme.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "pc/headless/headless.h"
#include "pc/machine/program_dir.h"

namespace {

namespace fs = std::filesystem;
using settings::ColorScheme;

std::string Bytes(std::initializer_list<int> values) {
  std::string text;
  for (int v : values) text += static_cast<char>(v);
  return text;
}

// toupper is undefined for negative values other than EOF, so a char goes through unsigned char
// first.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Values are decimal digits, and each ends with the byte 0x18: 0x31 0x32 0x18 is 12. Twenty
// separators and 25 digits make the 45 bytes, as five of the values have two digits.
TEST(ColorFile, DefaultSchemeIsTheFortyFiveBytes) {
  EXPECT_EQ(settings::ColorFileText(settings::DefaultColors()),
            Bytes({0x37, 0x18, 0x30, 0x18, 0x31, 0x32, 0x18, 0x31, 0x35, 0x18, 0x34, 0x18,
                   0x30, 0x18, 0x34, 0x18, 0x30, 0x18, 0x31, 0x34, 0x18, 0x37, 0x18, 0x34,
                   0x18, 0x30, 0x18, 0x30, 0x18, 0x34, 0x18, 0x30, 0x18, 0x37, 0x18, 0x33,
                   0x18, 0x31, 0x30, 0x18, 0x32, 0x18, 0x31, 0x30, 0x18}));
}

// A field is cut to four characters, so 00015 is read as 0001 and gives 1. The number is then kept
// in a byte: 300 becomes 300 - 256 = 44 and -1 becomes 255. Leading blanks are accepted, but 12
// with a trailing blank, an empty field or a lone sign gives 0, which replaces the default 7.
TEST(ColorFile, FieldsParseAsTheyDidAndEverySchemeReadsBack) {
  struct Case {
    std::string field;
    int value;
  };
  const Case cases[] = {
      {" 12", 12}, {"12 ", 0}, {"", 0},    {"00015", 1}, {"300", 44}, {"-1", 255},
      {"x", 0},    {"+7", 7},  {"+-5", 0}, {"-", 0},     {"+", 0},
  };
  for (const Case& c : cases) {
    ColorScheme scheme = settings::DefaultColors();
    settings::ParseColorFile(c.field + '\x18', scheme);
    EXPECT_EQ(scheme.MenuBack, c.value) << "field '" << c.field << "'";
    EXPECT_EQ(scheme.MenuSelectBack, 0);
  }
  ColorScheme written;
  // Seven and 16 have no common factor, so entries 1 to 16 get sixteen different values, with one
  // digit and with two.
  for (int p = 1; p <= ColorScheme::kEntries; ++p)
    written.Entry(p) = static_cast<std::uint8_t>((p * 7) % 16);
  ColorScheme read = settings::DefaultColors();
  settings::ParseColorFile(settings::ColorFileText(written), read);
  EXPECT_EQ(read, written);
}

TEST(ColorFile, ShortAndLongFiles) {
  // The last value without its separator, and no field for the rest: defaults stay.
  ColorScheme scheme = settings::DefaultColors();
  // clang-format off
  settings::ParseColorFile("1\x18" "2", scheme);
  // clang-format on
  EXPECT_EQ(scheme.MenuBack, 1);
  EXPECT_EQ(scheme.MenuSelectBack, 0);
  EXPECT_EQ(scheme.TitleText, 10);
  // Fields beyond the twentieth are dropped; a file far past 255 bytes is read whole.
  std::string text = "7" + std::string(300, ' ') + '\x18';  // cut to "7   ": not a number
  // Values run 2 to 15, then 0 to 4, so entry 20, the last, must end up as 4 and not as the 9 that
  // follows.
  for (int p = 2; p <= 20; ++p) text += std::to_string(p % 16) + '\x18';
  text += "9\x18";
  settings::ParseColorFile(text, scheme);
  EXPECT_EQ(scheme.MenuBack, 0);
  EXPECT_EQ(scheme.MenuSelectBack, 2);
  EXPECT_EQ(scheme.TitleText, 4);
}

// Assertions are on in the sanitizer build (make test SANITIZE=...), which CI
// runs; the build types' NDEBUG leaves them out elsewhere.
#ifndef NDEBUG
TEST(ColorSchemeDeathTest, EntryIsAFilePositionOneToTwenty) {
  ColorScheme scheme;
  EXPECT_DEATH(scheme.Entry(0), "position");
  EXPECT_DEATH(scheme.Entry(21), "position");
  // as_const makes the call use the const form of Entry, so that its check is tested as well.
  EXPECT_DEATH(std::as_const(scheme).Entry(21), "position");
}
#endif

// A directory of the test's own, removed at the end.
struct TempDir {
  std::string path;
  TempDir() {
    std::random_device random;
    path = (fs::temp_directory_path() / ("quidqt-elsewhere-" + std::to_string(random()))).string();
    fs::create_directory(path);
  }
  ~TempDir() { fs::remove_all(path); }
};

// What this process has read from files and pipes so far.
std::uint64_t BytesRead() {
  // Linux gives name and value pairs here, and rchar counts bytes returned by read calls, cached
  // or not. Without the file the result is 0.
  std::ifstream io("/proc/self/io");
  std::string name;
  std::uint64_t value = 0;
  while (io >> name >> value) {
    if (name == "rchar:") return value;
  }
  return 0;
}

// Start-up loading, on the screen.
struct LoadColors : ::testing::Test {
  pc::Headless machine;
  ColorScheme scheme;
  std::string cfg = machine.Directory() + "/QUIDQT.CFG";

  void Load() {
    machine.Start([&](pc::Pc& pc) {
      settings::LoadColorScheme(pc, scheme);
      return 0;
    });
  }
  std::string DosDir() { return machine.Machine().dos.ToDos(machine.Directory()); }
};

TEST_F(LoadColors, MissingFileReportsCodeTwoAndSetsDefaults) {
  // 99 is no default, so a match afterwards means that loading wrote all the entries.
  for (int p = 1; p <= ColorScheme::kEntries; ++p) scheme.Entry(p) = 99;
  Load();
  EXPECT_EQ(machine.Row(1).find("Checking for " + Upper(DosDir()) + "\\QUIDQT.CFG"), 0u)
      << machine.Screen();
  EXPECT_EQ(machine.Text(1, 2, 12), "IOResult:  2");
  EXPECT_EQ(machine.Text(1, 3, 29), "Configuration file not found.");
  EXPECT_EQ(machine.Text(1, 4, 25), "Setting default colors...");
  EXPECT_EQ(scheme, settings::DefaultColors());
}

TEST_F(LoadColors, ExistingFileIsReadFromTheProgramsDirectory) {
  // clang-format off
  std::ofstream(machine.Directory() + "/quidqt.cfg") << "1\x18" "14\x18";  // any case
  // clang-format on
  fs::create_directory(machine.Directory() + "/elsewhere");
  std::ofstream(machine.Directory() + "/elsewhere/QUIDQT.CFG") << "2\x18";
  // Started from another directory.
  ASSERT_EQ(machine.Machine().dos.ChangeDir("elsewhere"), pc::dos_error::kNone);
  Load();
  EXPECT_EQ(machine.Text(1, 2, 12), "IOResult:  0");
  EXPECT_EQ(machine.Row(3).find("Reading " + Upper(DosDir()) + "\\QUIDQT.CFG"), 0u);
  EXPECT_EQ(scheme.MenuBack, 1);
  EXPECT_EQ(scheme.MenuSelectBack, 14);
  EXPECT_EQ(scheme.MenuSelectText, 12);
}

// Before DOS 3.0 the program is not told its own path: the current directory.
TEST(LoadColorsOldDos, FileIsLookedForInTheCurrentDirectory) {
  pc::Headless machine({.version = {2, 11}});
  std::ofstream(machine.Directory() + "/QUIDQT.CFG") << "1\x18";
  fs::create_directory(machine.Directory() + "/elsewhere");
  std::ofstream(machine.Directory() + "/elsewhere/QUIDQT.CFG") << "2\x18";
  ColorScheme scheme;
  machine.Start([&](pc::Pc& pc) {
    EXPECT_EQ(pc.dos.ChangeDir("elsewhere"), pc::dos_error::kNone);
    settings::LoadColorScheme(pc, scheme);
    return 0;
  });
  EXPECT_EQ(machine.Row(1).substr(0, 24), "Checking for QUIDQT.CFG ");
  EXPECT_EQ(scheme.MenuBack, 2);
}

// QUIDQT.CFG is read beside the real executable whatever the drive map says,
// and only as far as the fields it can hold, however large it is.
TEST(LoadColorsBesideTheProgram, WhateverTheDriveMapAndHoweverLarge) {
  // The test program has read something by now, so 0 means that the count cannot be had.
  if (BytesRead() == 0) GTEST_SKIP() << "no /proc/self/io here";
  TempDir elsewhere;
  std::ofstream(elsewhere.path + "/QUIDQT.CFG")
      << "2\x18";  // the drive's root is the current directory
  struct Case {
    std::string what;
    std::map<char, std::string> drives;
    std::uintmax_t size;  // the file is made this long, sparse
    bool dosForm;         // the path shown is the DOS one
  };
  const Case cases[] = {
      {"a 2 GB file", {{'C', "/"}}, std::uintmax_t{2} << 30, true},
      {"drives elsewhere", {{'C', elsewhere.path}}, 0, false},
      {"a drive that does not exist", {{'C', "/nonexistent"}}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pc::Headless machine({.drives = c.drives});
    const std::string cfg = machine.Directory() + "/QUIDQT.CFG";
    // clang-format off
    std::ofstream(cfg) << "1\x18" "14\x18";
    // clang-format on
    if (c.size > 0) fs::resize_file(cfg, c.size);
    ColorScheme scheme;
    const std::uint64_t before = BytesRead();
    machine.Start([&](pc::Pc& pc) {
      settings::LoadColorScheme(pc, scheme);
      return 0;
    });
    // The limit is 1 MiB against a file of 2 GiB, which leaves room for small reads on the side
    // but not for reading the file whole.
    EXPECT_LT(BytesRead() - before, std::uint64_t{1} << 20);
    // A directory that the drive map reaches is shown as a DOS path in capitals, another as the
    // host's own path with slashes.
    const std::string shown = c.dosForm
                                  ? Upper(machine.Machine().dos.ToDos(machine.Directory())) + "\\"
                                  : machine.Directory() + "/";
    EXPECT_EQ(machine.Row(1).find("Checking for " + shown + "QUIDQT.CFG"), 0u) << machine.Screen();
    EXPECT_EQ(machine.Text(1, 2, 12), "IOResult:  0");
    EXPECT_EQ(machine.Row(3).find("Reading " + shown + "QUIDQT.CFG"), 0u);
    EXPECT_EQ(scheme.MenuBack, 1);
    EXPECT_EQ(scheme.MenuSelectBack, 14);
    EXPECT_EQ(scheme.MenuSelectText, 12);
  }
}

TEST_F(LoadColors, ReadOnlyFileIsNotReadAndGivesCodeFive) {
  std::ofstream(cfg) << "1\x18";
  // Without write permission the file is refused with 5, DOS's code for access denied, although it
  // could be read; MenuBack keeps its default 7 instead of 1.
  fs::permissions(cfg, fs::perms::owner_read | fs::perms::group_read);
  Load();
  EXPECT_EQ(machine.Text(1, 2, 12), "IOResult:  5");
  EXPECT_EQ(scheme.MenuBack, 7);
}

TEST(SaveColors, WritesBesideTheProgramAndReportsAFailure) {
  pc::Headless machine;
  fs::create_directory(machine.Directory() + "/elsewhere");
  int code = -1;
  machine.Start([&](pc::Pc& pc) {
    EXPECT_EQ(pc.dos.ChangeDir("elsewhere"), pc::dos_error::kNone);
    code = settings::SaveColorScheme(pc, settings::DefaultColors());
    return 0;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(machine.Row(1).find("Writing file " + machine.Machine().dos.ToDos(machine.Directory()) +
                                "\\QUIDQT.CFG"),
            0u);
  EXPECT_EQ(ReadFile(machine.Directory() + "/QUIDQT.CFG"),
            settings::ColorFileText(settings::DefaultColors()));
  EXPECT_FALSE(fs::exists(machine.Directory() + "/elsewhere/QUIDQT.CFG"));

  pc::Headless unwritable({.drives = {{'C', "/"}}});
  fs::remove_all(unwritable.Directory());  // the program's directory is gone
  unwritable.Start([&](pc::Pc& pc) {
    code = settings::SaveColorScheme(pc, settings::DefaultColors());
    return 0;
  });
  EXPECT_EQ(code, pc::dos_error::kPathNotFound);
  EXPECT_EQ(unwritable.Text(1, 2, 30), "Colors not saved: DOS error 3.");
}

TEST(SaveColors, BesideTheProgramWhateverTheDriveMap) {
  TempDir elsewhere;
  // One root exists but does not hold the program, the other does not exist; both saves must still
  // go to the program's directory and show the host's path.
  for (const std::string& root : {elsewhere.path, std::string("/nonexistent")}) {
    SCOPED_TRACE(root);
    pc::Headless machine({.drives = {{'C', root}}});
    int code = -1;
    machine.Start([&](pc::Pc& pc) {
      code = settings::SaveColorScheme(pc, settings::DefaultColors());
      return 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(machine.Row(1).find("Writing file " + machine.Directory() + "/QUIDQT.CFG"), 0u);
    EXPECT_EQ(ReadFile(machine.Directory() + "/QUIDQT.CFG"),
              settings::ColorFileText(settings::DefaultColors()));
    EXPECT_TRUE(fs::is_empty(elsewhere.path));
  }
}

// A full disk, as a file size limit: the old file stays whole and alone.
TEST(SaveColors, AWriteThatFailsPartWayLeavesTheOldFileAsItWas) {
  pc::Headless machine;
  const std::string cfg = machine.Directory() + "/QUIDQT.CFG";
  const std::string old = settings::ColorFileText(ColorScheme{});
  std::ofstream(cfg) << old;
  int code = -1;
  machine.Start([&](pc::Pc& pc) {
    // The scheme needs 45 bytes, so a limit of 10 makes the write fail part way. The signal
    // SIGXFSZ would by default end the process, so it is ignored before the limit is set and
    // restored after the limit is lifted. The hard limit stays as it was, because an unprivileged
    // process may raise its soft limit back up to it but not beyond. Both settings hold for the
    // whole process, so they are put back at once.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const rlimit small{10, saved.rlim_max};
    const auto action = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    code = settings::SaveColorScheme(pc, settings::DefaultColors());
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, action);
    return 0;
  });
  EXPECT_NE(code, 0);
  EXPECT_EQ(machine.Text(1, 2, 28), "Colors not saved: DOS error ") << machine.Screen();
  EXPECT_EQ(ReadFile(cfg), old);
  // The one entry is QUIDQT.CFG itself, so the failed save has left no partial file beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(machine.Directory()), fs::directory_iterator{}),
            1);
}

}  // namespace

// Where the program's directory cannot be written (a system-wide
// installation; here a directory that is not there), QUIDQT.CFG is written
// and read in the user's configuration directory, and the screen says so.
TEST(ColorsInTheUsersDirectory, WrittenAndReadThereWhenTheProgramsCannotBe) {
  TempDir home;
  const std::string cases[] = {"", "/xdg"};  // XDG_CONFIG_HOME unset, then set
  for (const std::string& xdg : cases) {
    SCOPED_TRACE(xdg);
    std::map<std::string, std::string> environment = {{"HOME", home.path}};
    if (!xdg.empty()) environment["XDG_CONFIG_HOME"] = home.path + xdg;
    const std::string dir = home.path + (xdg.empty() ? "/.config" : xdg) + "/quidquotient";
    // C: is mapped to the temporary home so that the user's directory has a DOS path; read-only
    // names a program directory that is not created.
    pc::Headless machine(
        {.environment = environment, .drives = {{'C', home.path}}, .programDir = "read-only"});
    ColorScheme scheme;
    int code = -1;
    machine.Start([&](pc::Pc& pc) {
      // The home starts empty, so the directory is made before the save. FindSettingsDir has to
      // find one here, as its result is dereferenced.
      pc::MakeSettingsDir(*pc::FindSettingsDir(pc.dos));
      code = settings::SaveColorScheme(pc, settings::DefaultColors());
      // Loading comes last, so row 1 shows its Checking line and not the Writing line of the save.
      settings::LoadColorScheme(pc, scheme);
      return 0;
    });
    EXPECT_EQ(code, 0);
    const std::string shown =
        xdg.empty() ? "C:\\.CONFIG\\QUIDQUOTIENT\\" : "C:\\XDG\\QUIDQUOTIENT\\";
    EXPECT_EQ(machine.Row(1).find("Checking for " + shown + "QUIDQT.CFG"), 0u) << machine.Screen();
    EXPECT_EQ(machine.Text(1, 2, 12), "IOResult:  0");
    EXPECT_EQ(ReadFile(dir + "/QUIDQT.CFG"), settings::ColorFileText(settings::DefaultColors()));
    EXPECT_FALSE(fs::exists(machine.Directory() + "/read-only"));
    // Takes away the first round's file, so that the second cannot read it; in the second round
    // there is nothing to remove, which is no error.
    fs::remove_all(home.path + "/.config");
  }
}
