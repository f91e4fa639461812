/*
 * Tests the memory block through which a parent and a child program share one screen and cursor.
 * The parent makes the block behind a file descriptor, and the child maps it from the descriptor's
 * number given as text. Both sides run in one process here, with dup standing in for inheritance.
 * Text that names no usable block gives null.
 */
#include "pc/machine/shared_video.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "pc/headless/headless.h"

namespace {

// A parent's block and a child's mapping of it are the same memory.
TEST(SharedVideo, AChildMapsTheParentsScreenAndCursor) {
  pc::VideoMemory parent(pc::MakeSharedVideoBlock());
  ASSERT_GE(parent.SharedFd(), 0);
  parent.Put(3, 4, 'Q', 0x1E);
  parent.SetCursor(10, 20);

  // Attaching closes the descriptor it was given, so the child gets a duplicate and the parent's
  // own stays open.
  const int inherited = dup(parent.SharedFd());
  auto block = pc::AttachSharedVideoBlock(std::to_string(inherited));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(fcntl(inherited, F_GETFD), -1) << "the child keeps no descriptor";
  pc::VideoMemory child(std::move(block));
  EXPECT_EQ(child.SharedFd(), -1);
  EXPECT_EQ(child.Char(3, 4), 'Q');
  EXPECT_EQ(child.Attr(3, 4), 0x1E);
  EXPECT_EQ(child.CursorX(), 10);
  EXPECT_EQ(child.CursorY(), 20);
  EXPECT_EQ(child.Mode(), pc::kColourTextMode);
  EXPECT_EQ(child.Char(79, 24), ' ');

  // A write from the child's side must reach the parent too, which a copy of the block would fail.
  child.Put(0, 0, 'K', 0x07);
  EXPECT_EQ(parent.Char(0, 0), 'K');
}

TEST(SharedVideo, AValueThatNamesNoBlockIsIgnored) {
  FILE* other = std::tmpfile();  // a file of the right size but not a screen
  ASSERT_NE(other, nullptr);
  // The extended file reads as zeros, so a check of its size alone would accept it.
  ASSERT_EQ(ftruncate(fileno(other), pc::kVideoBlockBytes), 0);
  FILE* small = std::tmpfile();
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  // Besides malformed text, these are standard streams, a number too large for 64 bits, and open
  // descriptors of the wrong kind: a blank file, an empty one and a pipe.
  const std::string cases[] = {
      "",
      "abc",
      "12x",
      " 5",
      "-1",
      "0",
      "2",
      "999999",
      "99999999999999999999",
      std::to_string(fileno(other)),
      std::to_string(fileno(small)),
      std::to_string(pipeFds[0]),
  };
  for (const std::string& text : cases)
    EXPECT_EQ(pc::AttachSharedVideoBlock(text), nullptr) << text;
  EXPECT_NE(fcntl(fileno(other), F_GETFD), -1) << "a refused descriptor is left open";
  std::fclose(other);
  std::fclose(small);
  close(pipeFds[0]);
  close(pipeFds[1]);
}

TEST(SharedVideo, WithoutAValidBlockAChildStartsOverABlankScreen) {
  setenv(pc::kVideoFdVariable, "not-a-number", 1);
  pc::VideoMemory video(pc::InheritedVideoBlock());
  // Unset once the block has been looked up, so that later tests in this process do not see the
  // value.
  unsetenv(pc::kVideoFdVariable);
  EXPECT_EQ(video.SharedFd(), -1);
  for (int y = 0; y < pc::kRows; ++y) {
    for (int x = 0; x < pc::kColumns; ++x) {
      ASSERT_EQ(video.Char(x, y), ' ');
      ASSERT_EQ(video.Attr(x, y), 0x07);
    }
  }
  EXPECT_EQ(video.CursorX(), 0);
  EXPECT_EQ(video.Mode(), pc::kColourTextMode);
}

// A parent may hide its cursor off the screen; a child over it starts with
// light grey instead of reading past the screen.
TEST(SharedVideo, AChildOverAHiddenCursorStartsInLightGrey) {
  auto parent = pc::MakeSharedVideoBlock();
  // The two bytes after the cells hold the cursor. Position 200, 200 would be cell 200 * 80 + 200
  // = 16200, far past the 2000 cells.
  parent->Data()[pc::kScreenBytes] = 200;
  parent->Data()[pc::kScreenBytes + 1] = 200;
  pc::HeadlessHost host;
  pc::Pc child(host, pc::PcConfig{},
               pc::AttachSharedVideoBlock(std::to_string(dup(parent->SharedFd()))));
  EXPECT_EQ(child.crt.TextAttr(), 0x07);
}

}  // namespace
