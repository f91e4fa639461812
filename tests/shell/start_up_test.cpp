/*
 * Runs the whole program from its first screen on machines prepared in different ways: another
 * video mode, an old DOS version, a colour file, a program directory that cannot be written. The
 * preparation has to come before Start, which already runs the program up to its first wait for a
 * key. After that the tests read the screen, send keys and look at what is left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "pc/headless/headless.h"
#include "shell/quidqt.h"

namespace {

using pc::Headless;

TEST(StartUp, TitleBoxAndDisclaimerThenAltQEndsWithTheScreenAsFound) {
  Headless machine;
  // Mode and text attribute are set to values that the end of the test can recognise, to show that
  // the program puts both back.
  machine.Machine().video.SetMode(pc::kMonoTextMode);  // what the program finds
  machine.Machine().crt.SetTextAttr(0x1E);
  machine.Start(shell::RunQuidqt);
  // Twelve blanks on each side of a 12-letter line fill the 36 columns between the frame's sides.
  const std::string gap(12, ' ');
  EXPECT_EQ(machine.Row(4).substr(0, 40), " \xB3" + gap + "QUIDQUOTIENT" + gap + "\xB3 ")
      << machine.Screen();
  EXPECT_EQ(machine.Row(5).substr(0, 40), " \xB3" + gap + "Version 3.10" + gap + "\xB3 ");
  EXPECT_EQ(machine.Row(2).substr(0, 40), " \xDA" + std::string(36, '\xC4') + "\xBF ");
  EXPECT_EQ(machine.Attr(3, 4), 0x74);
  EXPECT_EQ(machine.Text(4, 12, 64),
            " DISCLAIMER:  The calculations done by QUIDQUOTIENT are meant to");
  EXPECT_EQ(machine.Attr(5, 12), 0x30);
  const std::string last = " shall be liable for ANY TYPE of DAMAGE caused by use of QUIDQUOTIENT";
  EXPECT_EQ(machine.Text(4, 24, static_cast<int>(last.size()) + 1), last + "?");
  // The text starts in column 4, so 4 plus its length is the column of the closing question mark.
  EXPECT_EQ(machine.Attr(4 + static_cast<int>(last.size()), 24), 0x30);
  EXPECT_EQ(machine.Text(27, 25, 27), " Press Any Key To Continue ");
  EXPECT_EQ(machine.Attr(28, 25), 0x3F);
  EXPECT_EQ(machine.Attr(4, 25), 0x31);

  // An extended key is two bytes. Were just the first one read, the second would count as another
  // key in the main loop.
  machine.Keys("{F1}");  // any key, extended ones whole
  EXPECT_FALSE(machine.Finished());
  machine.Keys("{Alt-Q}");
  ASSERT_TRUE(machine.Finished());
  EXPECT_EQ(machine.ExitCode(), 0);
  EXPECT_EQ(machine.Attr(40, 12), 0x07);  // cleared by the mode set
  EXPECT_EQ(machine.Machine().video.Mode(), pc::kMonoTextMode);
  EXPECT_EQ(machine.Machine().crt.TextAttr(), 0x1E);
}

}  // namespace

namespace {

TEST(StartUp, OldDosVersionAsksWhetherToGoOn) {
  struct Case {
    std::string answer;
    bool goesOn;
  };
  for (const Case& c : {Case{"y", true}, Case{"Y", true}, Case{"n", false}, Case{"N", false}}) {
    // Version 2.11 is below the 3.0 that the program asks for, so the warning comes before
    // anything else.
    Headless machine({.version = {2, 11}});
    machine.Start(shell::RunQuidqt);
    EXPECT_EQ(machine.Row(1).substr(0, 33), "                         WARNING!");
    EXPECT_EQ(machine.Row(2).substr(0, 59),
              "The program QUIDQUOTIENT requires DOS version 3.0 or newer.");
    EXPECT_EQ(machine.Row(3).substr(0, 30), "It has detected version 2.11. ");
    const std::string question = "Do you wish to attempt to run QUIDQUOTIENT (Y/N):  ";
    EXPECT_EQ(machine.Row(4).substr(0, question.size()), question);
    // Columns count from 1, so the cursor waits right behind the question's last blank.
    EXPECT_EQ(machine.CursorX(), static_cast<int>(question.size()) + 1);
    machine.Keys("{F1}x");  // an extended key whole, and any other key, change nothing
    EXPECT_FALSE(machine.Finished());
    // No time has passed while the question is open. A yes adds 1500 to the clock before the title
    // screen, and a no ends the program at once with exit code 0.
    EXPECT_EQ(machine.Clock(), 0u);
    machine.Keys(c.answer);
    EXPECT_EQ(machine.Finished(), !c.goesOn) << c.answer;
    if (c.goesOn) {
      EXPECT_EQ(machine.Clock(), 1500u);
      EXPECT_NE(machine.FindRow("DISCLAIMER"), 0);
    } else {
      EXPECT_EQ(machine.ExitCode(), 0);
      EXPECT_EQ(machine.Row(6).substr(0, 5), "     ");
    }
  }
}

// The whole-screen clear in DesktopBack is overdrawn at once by the menu bar,
// which is drawn in the colours read from the file.
TEST(StartUp, MainLoopOpensOnTheMenuBarInTheFilesColours) {
  Headless machine;
  {
    // The braces close the file before the program starts, so that its contents are written out by
    // then.
    std::ofstream cfg(machine.Directory() + "/QUIDQT.CFG", std::ios::binary);
    // Twenty numbers, each ended by the byte 0x18. All are 7 except the twelfth, which is 1.
    for (int p = 1; p <= 20; ++p) cfg << (p == 12 ? 1 : 7) << '\x18';
  }
  machine.Start(shell::RunQuidqt);
  machine.Keys("x");
  // MenuBack 7 in both halves of the attribute is 7 * 17 = 0x77.
  EXPECT_EQ(machine.Attr(1, 1), 0x77);    // MenuBack 7
  EXPECT_EQ(machine.Attr(80, 25), 0x07);  // the desktop pattern
}

}  // namespace

// Where the program's directory cannot be written, the start makes the
// user's configuration directory that QUIDQT.CFG and LPT1.TXT then live in.
TEST(StartUp, MakesTheUsersConfigurationDirectoryWhereTheProgramsCannotBeWritten) {
  // This machine is never started. It lends its directory for HOME, which has to be known before
  // the second machine is built.
  Headless probe;
  const std::string home = probe.Directory() + "/home";
  Headless machine({.environment = {{"HOME", home}}, .programDir = "read-only"});
  machine.Start(shell::RunQuidqt);
  // Checked before any key is sent: the directory is made during the start and not when something
  // is saved. The missing program directory is not created in its place.
  EXPECT_TRUE(std::filesystem::is_directory(home + "/.config/quidquotient"));
  EXPECT_FALSE(std::filesystem::exists(machine.Directory() + "/read-only"));
  machine.Keys("x{Alt-Q}");
  EXPECT_TRUE(machine.Finished());
}
