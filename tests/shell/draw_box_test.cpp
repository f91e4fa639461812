#include "services/shell/draw_box.h"

#include <gtest/gtest.h>

#include "pc/headless/headless.h"

namespace {

// A box in the screen's bottom-right corner: the frame must not scroll the
// screen, and one column of background stays on each side.
TEST(DrawBox, FrameInTheBottomRightCornerLeavesTheScreenInPlace) {
  pc::Headless machine;
  pc::Pc& pc = machine.Machine();
  pc.crt.Window(1, 1, 80, 25);
  pc.crt.SetTextAttr(0x07);
  pc.crt.ClrScr();
  pc.crt.GotoXY(1, 19);
  pc.crt.Write("above");
  shell::DrawBox(pc, 71, 20, 80, 25, 14, 1);

  EXPECT_EQ(machine.Text(1, 19, 5), "above");
  EXPECT_EQ(machine.Text(72, 20, 8), "\xDA" + std::string(6, '\xC4') + "\xBF");
  for (int row = 21; row <= 24; ++row) {
    EXPECT_EQ(machine.Text(72, row, 8), "\xB3" + std::string(6, ' ') + "\xB3") << row;
  }
  EXPECT_EQ(machine.Text(72, 25, 8), "\xC0" + std::string(6, '\xC4') + "\xD9");
  EXPECT_EQ(machine.Attr(72, 20), 0x1E);
  EXPECT_EQ(machine.Attr(79, 25), 0x1E);
  for (int row = 20; row <= 25; ++row) {
    EXPECT_EQ(machine.Text(71, row, 1) + machine.Text(80, row, 1), "  ") << row;
    EXPECT_EQ(machine.Attr(71, row), 0x11);
    EXPECT_EQ(machine.Attr(80, row), 0x11);
  }
  EXPECT_EQ(machine.Attr(70, 20), 0x07);
  EXPECT_EQ(pc.crt.CurrentWindow(), (pc::WindowRect{72, 20, 80, 25}));
}

}  // namespace
