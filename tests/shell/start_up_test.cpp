#include <gtest/gtest.h>

#include "pc/headless.h"
#include "shell/quidqt.h"

namespace {

using pc::Headless;

TEST(StartUp, TitleBoxAndDisclaimerThenAltQEndsWithTheScreenAsFound) {
  Headless machine;
  machine.Start(shell::RunQuidqt);
  const std::string gap(12, ' ');
  EXPECT_EQ(machine.Row(4).substr(0, 40), " \xB3" + gap + "QUIDQUOTIENT" + gap + "\xB3 ") << machine.Screen();
  EXPECT_EQ(machine.Row(5).substr(0, 40), " \xB3" + gap + "Version 3.10" + gap + "\xB3 ");
  EXPECT_EQ(machine.Row(2).substr(0, 40), " \xDA" + std::string(36, '\xC4') + "\xBF ");
  EXPECT_EQ(machine.Attr(3, 4), 0x74);
  EXPECT_EQ(machine.Text(4, 12, 64), " DISCLAIMER:  The calculations done by QUIDQUOTIENT are meant to");
  EXPECT_EQ(machine.Attr(5, 12), 0x30);
  const std::string last = " shall be liable for ANY TYPE of DAMAGE caused by use of QUIDQUOTIENT";
  EXPECT_EQ(machine.Text(4, 24, static_cast<int>(last.size()) + 1), last + "?");
  EXPECT_EQ(machine.Attr(4 + static_cast<int>(last.size()), 24), 0x30);
  EXPECT_EQ(machine.Text(27, 25, 27), " Press Any Key To Continue ");
  EXPECT_EQ(machine.Attr(28, 25), 0x3F);
  EXPECT_EQ(machine.Attr(4, 25), 0x31);

  machine.Keys("{F1}");  // any key, extended ones whole
  EXPECT_FALSE(machine.Finished());
  machine.Keys("{Alt-Q}");
  ASSERT_TRUE(machine.Finished());
  EXPECT_EQ(machine.ExitCode(), 0);
  EXPECT_EQ(machine.Attr(40, 12), 0x07);
  EXPECT_EQ(machine.Machine().crt.TextAttr(), 0x07);
}

}  // namespace
