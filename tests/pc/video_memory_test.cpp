#include <gtest/gtest.h>

#include "pc/machine/video.h"

namespace {

// An image holds every cell and nothing beyond them: putting it back gives
// the cells back and leaves the BIOS cursor and the mode as they are now.
TEST(VideoMemory, ImagePutBackGivesTheCellsAndKeepsCursorAndMode) {
  pc::VideoMemory video;
  for (int offset = 0; offset < pc::kScreenBytes; ++offset) {
    video.SetByte(offset, static_cast<std::uint8_t>(offset * 7 + offset / 160));
  }
  video.SetCursor(3, 4);
  const pc::ScreenImage image = video.Image();

  video.Fill(0, 0, pc::kColumns, 'x', 0x4E);
  video.Put(79, 24, 'y', 0x1F);
  video.SetCursor(70, 20);
  video.SetMode(pc::kMonoTextMode);
  video.PutImage(image);

  for (int offset = 0; offset < pc::kScreenBytes; ++offset) {
    ASSERT_EQ(video.Byte(offset), static_cast<std::uint8_t>(offset * 7 + offset / 160))
        << "offset " << offset;
  }
  EXPECT_EQ(video.CursorX(), 70);
  EXPECT_EQ(video.CursorY(), 20);
  EXPECT_EQ(video.Mode(), pc::kMonoTextMode);
}

}  // namespace
