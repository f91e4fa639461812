#include "pc/machine/crt.h"

#include <gtest/gtest.h>

#include <climits>

#include "pc/headless/headless.h"

namespace {

// A machine to draw on directly, without a program thread.
struct CrtTest : ::testing::Test {
  pc::Headless machine;
  pc::Crt& crt = machine.Machine().crt;
};

TEST_F(CrtTest, WritingWrapsAtTheWindowEdgeAndScrollsAtItsBottom) {
  crt.Window(11, 6, 14, 7);  // 4 x 2
  crt.SetTextAttr(0x1E);
  crt.ClrScr();
  crt.Write("abcdefgh");  // fills both rows: the last cell scrolls the window
  EXPECT_EQ(machine.Text(11, 6, 4), "efgh");
  EXPECT_EQ(machine.Text(11, 7, 4), "    ");
  EXPECT_EQ(machine.Attr(11, 7), 0x1E);
  EXPECT_EQ(crt.WhereX(), 1);
  EXPECT_EQ(crt.WhereY(), 2);
  EXPECT_EQ(machine.Text(10, 6, 1), " ");  // nothing outside the window
}

TEST_F(CrtTest, ControlCharacters) {
  crt.Window(1, 1, 10, 3);
  crt.Write("abc\rX");
  EXPECT_EQ(machine.Text(1, 1, 3), "Xbc");
  crt.Write("\b\bY\nZ");
  EXPECT_EQ(machine.Text(1, 1, 3), "Ybc");
  EXPECT_EQ(machine.Text(2, 2, 1), "Z");
  crt.Write(std::string_view("\x01\x12", 2));  // other codes below 32 are glyphs
  EXPECT_EQ(machine.Char(3, 2), 0x01);
  EXPECT_EQ(machine.Char(4, 2), 0x12);
  crt.Write("\a");
  EXPECT_EQ(machine.Tones().size(), 1u);
  EXPECT_EQ(crt.WhereX(), 5);
}

// A long text goes in runs up to a control code or the window's edge,
// wherever they fall; codes below 32 other than CR, LF, BS and BEL are glyphs.
TEST_F(CrtTest, LongTextsWrapAndStopAtControlCodesWhereverTheyFall) {
  crt.Window(3, 2, 14, 5);  // 12 x 4
  crt.SetTextAttr(0x2F);
  crt.Write(
      std::string_view("0123456789\x0b\x0c"
                       "ABCDEFGHIJ\rZ\nabc\bd",
                       30));
  EXPECT_EQ(machine.Text(3, 2, 10), "0123456789");
  EXPECT_EQ(machine.Char(13, 2), 0x0b);
  EXPECT_EQ(machine.Char(14, 2), 0x0c);
  EXPECT_EQ(machine.Text(3, 3, 10), "ZBCDEFGHIJ");
  EXPECT_EQ(machine.Text(3, 4, 5), " abd ");  // LF keeps the column; BS steps back onto c
  EXPECT_EQ(machine.Attr(14, 2), 0x2F);
  EXPECT_EQ(machine.Text(15, 2, 1), " ");  // nothing past the window
  EXPECT_EQ(crt.WhereX(), 5);
  EXPECT_EQ(crt.WhereY(), 3);
}

TEST_F(CrtTest, GotoXYIsWindowRelativeAndIgnoredOutside) {
  crt.Window(21, 5, 30, 9);
  crt.GotoXY(3, 2);
  EXPECT_EQ(machine.CursorX(), 23);
  EXPECT_EQ(machine.CursorY(), 6);
  for (auto [x, y] : {std::pair{0, 1}, {11, 1}, {1, 6}, {1, 0}, {INT_MAX, 1}, {1, INT_MAX}}) {
    crt.GotoXY(x, y);
    EXPECT_EQ(crt.WhereX(), 3);
    EXPECT_EQ(crt.WhereY(), 2);
  }
  crt.Window(30, 5, 20, 9);  // an impossible window changes nothing
  EXPECT_EQ(crt.CurrentWindow(), (pc::WindowRect{21, 5, 30, 9}));
}

TEST_F(CrtTest, ClrEolAndLineOperationsStayInTheWindow) {
  crt.Window(1, 1, 80, 25);
  for (int row = 1; row <= 4; ++row) {
    crt.GotoXY(1, row);
    crt.Write(std::string(8, static_cast<char>('0' + row)));
  }
  crt.Window(3, 1, 6, 4);
  crt.SetTextAttr(0x47);
  crt.GotoXY(2, 1);
  crt.ClrEol();
  EXPECT_EQ(machine.Text(1, 1, 8), "111   11");
  EXPECT_EQ(crt.WhereX(), 2);
  crt.GotoXY(1, 2);
  crt.DelLine();
  EXPECT_EQ(machine.Text(1, 2, 8), "22333322");
  EXPECT_EQ(machine.Text(1, 3, 8), "33444433");
  EXPECT_EQ(machine.Text(1, 4, 8), "44    44");
  EXPECT_EQ(machine.Attr(3, 4), 0x47);
  crt.InsLine();
  EXPECT_EQ(machine.Text(1, 2, 8), "22    22");
  EXPECT_EQ(machine.Text(1, 3, 8), "33333333");
  EXPECT_EQ(machine.Text(1, 4, 8), "44444444");
}

TEST_F(CrtTest, ColoursAndTheBiosCharacterWrite) {
  crt.SetTextAttr(0x00);
  crt.TextBackground(3);
  crt.TextColor(14 + 128);
  EXPECT_EQ(crt.TextAttr(), 0xBE);
  crt.TextColor(16 + 4);  // above 15: blinking
  EXPECT_EQ(crt.TextAttr(), 0xB4);
  crt.SetBackgroundWhole(4);
  EXPECT_EQ(crt.TextAttr(), 0x44);
  crt.Window(1, 1, 80, 25);
  crt.GotoXY(79, 1);
  crt.BiosWriteCharAttr('?', 0x30, 3);  // runs on into the next row; cursor stays
  EXPECT_EQ(machine.Text(79, 1, 2), "??");
  EXPECT_EQ(machine.Char(1, 2), '?');
  EXPECT_EQ(machine.Attr(1, 2), 0x30);
  EXPECT_EQ(crt.WhereX(), 79);
}

TEST_F(CrtTest, TextModeClearsTheScreenAndResetsWindowAndAttribute) {
  crt.Window(5, 5, 10, 10);
  crt.SetTextAttr(0x1F);
  crt.Write("x");
  crt.TextMode(pc::kColourTextMode);
  EXPECT_EQ(crt.CurrentWindow(), pc::WindowRect{});
  EXPECT_EQ(crt.TextAttr(), 0x07);
  EXPECT_EQ(machine.Char(5, 5), ' ');
  EXPECT_EQ(machine.Attr(5, 5), 0x07);
}

}  // namespace

namespace {

TEST(Speaker, TonesAreTimedAndEachSequenceRingsOnce) {
  pc::Headless machine;
  machine.Start([](pc::Pc& pc) {
    for (int round = 0; round < 2; ++round) {
      pc.speaker.Sound(400);
      pc.timer.Delay(100);
      pc.speaker.Sound(100);
      pc.timer.Delay(50);
      pc.speaker.NoSound();
    }
    return 0;
  });
  ASSERT_TRUE(machine.Finished());
  EXPECT_EQ(machine.Tones(), (std::vector<pc::Tone>{{400, 100}, {100, 50}, {400, 100}, {100, 50}}));
  EXPECT_EQ(machine.Host().Bells(), 2);
}

}  // namespace
