/*
 * Runs the tallypad on a headless machine and reads back the characters, attributes and cursor it
 * leaves on the screen. The fixture hands RunTallypad to the machine, the tests feed it keys, and
 * Display reads one row of the calculator's small window without its trailing blanks. Columns and
 * rows count from 1. What Esc must bring back has to be set up before Start, because the
 * calculator covers it from then on.
 */
#include "pocketcalc/tallypad.h"

#include <gtest/gtest.h>

#include <string>

#include "pc/headless/headless.h"

namespace {

// Code page 437 box characters: two corners and 19 lines make 21 columns, 53 to 73.
const std::string kTop = "\xDA" + std::string(19, '\xC4') + "\xBF";
const std::string kBottom = "\xC0" + std::string(19, '\xC4') + "\xD9";

std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

class Tallypad : public testing::Test {
 protected:
  void Start() { machine_.Start(pocketcalc::RunTallypad); }
  // The three rows of the display, columns 57-69.
  std::string Display(int line) const { return TrimRight(machine_.Text(57, 6 + line, 13)); }

  pc::Headless machine_;
};

TEST_F(Tallypad, DrawsTheKeypadInItsFixedColours) {
  Start();
  EXPECT_EQ(machine_.Text(53, 6, 21), kTop);
  for (int row = 7; row <= 18; ++row) {
    EXPECT_EQ(machine_.Char(53, row), 0xB3) << row;
    EXPECT_EQ(machine_.Char(73, row), 0xB3) << row;
  }
  EXPECT_EQ(machine_.Text(53, 19, 21), kBottom);
  EXPECT_EQ(machine_.Text(54, 11, 19), "  7    8    9   *  ");
  EXPECT_EQ(machine_.Text(54, 12, 19), std::string(19, ' '));
  EXPECT_EQ(machine_.Text(54, 13, 19), "  4    5    6   -  ");
  EXPECT_EQ(machine_.Text(54, 15, 19), "  1    2    3   +  ");
  EXPECT_EQ(machine_.Text(54, 17, 19), "  0    E    C   /  ");
  EXPECT_EQ(machine_.Text(53, 24, 21), "    <ESC> to exit.   ");

  // The high hex digit of an attribute is the background and the low one the foreground: 0x1D is
  // colour 13 on colour 1.
  EXPECT_EQ(machine_.Attr(53, 6), 0x0F);   // white box on the colours found
  EXPECT_EQ(machine_.Attr(56, 11), 0x1D);  // light magenta on blue
  EXPECT_EQ(machine_.Attr(55, 12), 0x11);  // cleared blue
  EXPECT_EQ(machine_.Attr(57, 7), 0x44);   // the display, cleared red
  EXPECT_EQ(machine_.Attr(57, 24), 0x0B);  // light cyan
  EXPECT_EQ(machine_.Attr(53, 22), 0x07);  // cleared in the colours found
  EXPECT_EQ(machine_.Text(53, 22, 21), std::string(21, ' '));
  EXPECT_EQ(machine_.CursorX(), 57);
  EXPECT_EQ(machine_.CursorY(), 7);
}

TEST_F(Tallypad, TheDisplayIsASmallScrollingConsole) {
  Start();
  machine_.Keys("7+5*2=");
  // The line break after 24 has already scrolled the display, so the last row is blank and the two
  // above it hold the newest lines.
  EXPECT_EQ(Display(1), "2=");
  EXPECT_EQ(Display(2), "24");
  EXPECT_EQ(Display(3), "");
  EXPECT_EQ(machine_.Attr(57, 8), 0x4E);  // yellow on red

  // A result longer than 13 columns wraps at column 69.
  machine_.Keys("0-9999999999*9999999999=");
  EXPECT_EQ(Display(1), "-9.999999998e");
  EXPECT_EQ(Display(2), "+19");
  EXPECT_EQ(Display(3), "");
}

TEST_F(Tallypad, ExtendedAndUnknownKeysChangeNothing) {
  Start();
  // Scan codes that are keys' characters: F9 "C", F3 "=", Alt-X "-", Alt-M
  // "2", Ctrl-F8 "e". Read whole, extended keys are ignored.
  machine_.Keys("7+{F9}{F3}{Alt-X}{Alt-M}{Ctrl-F8}{Enter}{Bksp}5=");
  // 12 is 7 + 5, so the number and the pending plus outlived the keys in between.
  EXPECT_EQ(Display(1), "5=");
  EXPECT_EQ(Display(2), "12");
}

TEST_F(Tallypad, EscPutsBackTheCoveredCellsWindowColoursAndCursor) {
  pc::Pc& pc = machine_.Machine();
  for (int offset = 0; offset < pc::kScreenBytes; ++offset) {
    // Each row starts 97 higher than the one above, modulo 256 (160 * 7 + 1), so no two of the 25
    // rows are alike; without offset / 160 they would repeat every 8 rows.
    pc.video.SetByte(offset, static_cast<std::uint8_t>(offset * 7 + offset / 160));
  }
  pc.crt.Window(10, 4, 60, 20);
  pc.crt.SetTextAttr(0x5A);
  pc.crt.GotoXY(12, 9);
  const std::string before = machine_.Screen();
  std::string attributes;
  // Attributes are the odd bytes, each after its character.
  for (int offset = 1; offset < pc::kScreenBytes; offset += 2)
    attributes += static_cast<char>(pc.video.Byte(offset));

  Start();
  // Without a visible change here, the comparison after Esc would prove nothing.
  ASSERT_NE(machine_.Screen(), before);
  EXPECT_EQ(machine_.Attr(53, 22), 0x5A);  // cleared in the colours in force
  machine_.Keys("12*3=C{Esc}");
  ASSERT_TRUE(machine_.Finished());
  EXPECT_EQ(machine_.ExitCode(), 0);
  EXPECT_EQ(machine_.Screen(), before);
  std::string attributesAfter;
  for (int offset = 1; offset < pc::kScreenBytes; offset += 2) {
    attributesAfter += static_cast<char>(pc.video.Byte(offset));
  }
  EXPECT_EQ(attributesAfter, attributes);
  EXPECT_EQ(pc.crt.CurrentWindow(), (pc::WindowRect{10, 4, 60, 20}));
  EXPECT_EQ(pc.crt.TextAttr(), 0x5A);
  // GotoXY counts from the window's corner: 10 + 12 - 1 = 21 and 4 + 9 - 1 = 12.
  EXPECT_EQ(machine_.CursorX(), 21);
  EXPECT_EQ(machine_.CursorY(), 12);
}

}  // namespace
