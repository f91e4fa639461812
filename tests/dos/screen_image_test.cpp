#include "services/dos/screen_image.h"

#include <gtest/gtest.h>

#include "pc/headless/headless.h"

namespace {

// A screen saved, drawn over and restored comes back cell for cell; the
// window and attribute stay the caller's, the cursor at the window's top left.
TEST(ScreenImage, RestoreGivesBackEveryCellButNotWindowOrCursor) {
  pc::Headless machine;
  pc::Pc& pc = machine.Machine();
  for (int offset = 0; offset < pc::kScreenBytes; ++offset) {
    pc.video.SetByte(offset, static_cast<std::uint8_t>(offset * 7 + offset / 160));
  }
  dos::ScreenImage image;
  dos::SaveScreen(pc, image);
  const std::string before = machine.Screen();

  pc.crt.Window(10, 5, 30, 12);
  pc.crt.SetTextAttr(0x4E);
  pc.crt.ClrScr();
  pc.crt.GotoXY(4, 3);
  pc.crt.Write("dialog");
  dos::RestoreScreen(pc, image);

  for (int offset = 0; offset < pc::kScreenBytes; ++offset) {
    ASSERT_EQ(pc.video.Byte(offset), image[offset]) << "offset " << offset;
  }
  EXPECT_EQ(machine.Screen(), before);
  EXPECT_EQ(pc.crt.CurrentWindow(), (pc::WindowRect{10, 5, 30, 12}));
  EXPECT_EQ(pc.crt.TextAttr(), 0x4E);
  EXPECT_EQ(machine.CursorX(), 10);
  EXPECT_EQ(machine.CursorY(), 5);
}

}  // namespace
