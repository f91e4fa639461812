/*
 * Drives the one-line number editor key by key on a headless machine and checks the text shown,
 * the cursor and the answer. Editor and GuardedEditor start it in their constructors, which come
 * back while it waits for a key; the tests then send keys and look at the screen in between. The
 * HotKeyGuard tests press the program's hot keys while a number is being typed, first in the
 * editor alone and then in a whole run, and check that screen, cursor and number come through
 * unchanged.
 */
#include "entry/field_editor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "pc/headless/headless.h"
#include "services/dos/screen_image.h"
#include "services/settings/color_scheme.h"
#include "shell/quidqt.h"

namespace {

const settings::ColorScheme kColors = settings::DefaultColors();

// The editor run at column 10, row 5 of the screen, inside a window, and
// what it answered: the text, or nothing after ESC.
struct Editor {
  static constexpr int kColumn = 10, kRow = 5;
  pc::Headless machine;
  std::string offered;
  // Empty while the editor still runs as well as after ESC, so only a finished machine gives an
  // empty text its meaning.
  std::optional<std::string> text;

  // The lambda runs on after the constructor has returned. It therefore works on members, not on
  // start, and the object must stay where it is until the machine has finished.
  explicit Editor(std::string start) : offered(std::move(start)) {
    machine.Start([this](pc::Pc& pc) {
      pc.crt.Window(5, 4, 60, 20);
      // GotoXY counts from the window's corner at column 5, row 4: position 6, 2 in the window is
      // column 10, row 5 of the screen.
      pc.crt.GotoXY(kColumn - 4, kRow - 3);
      text = entry::FieldEditor({pc, kColors}, offered);
      return 0;
    });
  }
  // Reads two columns more than the 14 characters the editor holds, so a character left standing
  // behind the text is seen.
  std::string Field() const { return machine.Text(kColumn, kRow, 16); }
  // Index 0 is on the first character; after a full text of 14 the cursor stands at column 24,
  // index 14.
  int Index() const { return machine.CursorX() - kColumn; }
};

// Also cuts: a text longer than the width loses its end.
std::string Padded(std::string text, std::size_t width = 16) {
  text.resize(width, ' ');
  return text;
}

std::string WithoutCommas(std::string text) {
  std::erase(text, ',');
  return text;
}

TEST(FieldEditor, KeyTable) {
  struct Case {
    std::string before;
    int index;  // cursor index before the key
    std::string key;
    std::string after;
    int indexAfter;
  };
  const std::string full = "12345678901234";
  // A typed character is inserted, not written over the old one: "9" at index 5 of the full text
  // gives 12345, 9, 67890123. Digits, commas and points are taken; letters, blanks and the minus
  // sign leave text and cursor alone.
  const Case cases[] = {
      {"", 0, "1", "1", 1},
      {"0.00", 4, "5", "0.005", 5},
      {"100", 1, ",", "1,00", 2},
      {"100", 0, ".", ".100", 1},
      {full, 5, "9", "12345967890123", 6},  // the last character is pushed out
      {full, 0, "0", "01234567890123", 1},
      {full, 14, "9", full, 14},  // full at the end: not taken
      {full, 14, "{Bksp}", "1234567890123", 13},
      {full, 14, "{Left}", full, 13},
      {full, 14, "{Home}", full, 0},
      {full, 14, "{Right}", full, 14},
      {"123", 3, "a", "123", 3},
      {"123", 3, "-", "123", 3},
      {"123", 3, " ", "123", 3},
      {"123", 3, "{Bksp}", "12", 2},
      {"123", 2, "{Bksp}", "13", 1},
      {"123", 0, "{Bksp}", "123", 0},
      {"123", 1, "{Del}", "13", 1},
      {"123", 0, "{Del}", "23", 0},
      {"123", 3, "{Del}", "123", 3},
      {"123", 3, "{Home}", "123", 0},
      {"123", 0, "{End}", "123", 3},
      {"123", 1, "{End}", "123", 3},
      {"123", 2, "{Left}", "123", 1},
      {"123", 0, "{Left}", "123", 0},
      {"123", 1, "{Right}", "123", 2},
      {"123", 3, "{Right}", "123", 3},
      {"123", 1, "{F1}", "123", 1},
      {"123", 1, "{Up}", "123", 1},
      {"123", 1, "{Ins}", "123", 1},
      {"99999999999999.00", 14, "{End}", "99999999999999", 14},  // longer texts are cut to 14
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.before + "\" at " + std::to_string(c.index) + " + " + c.key);
    Editor editor(c.before);
    // The editor opens with the cursor behind the text, so an index at the end needs no {Home},
    // and the {Right} keys below then change nothing. The text of 17 characters does get {Home}:
    // 14 steps take it to the end of what is left after the cut.
    if (c.index < static_cast<int>(c.before.size())) editor.machine.Keys("{Home}");
    for (int i = 0; i < c.index; ++i) editor.machine.Keys("{Right}");
    editor.machine.Keys(c.key);
    EXPECT_EQ(editor.Field(), Padded(c.after));
    EXPECT_EQ(editor.Index(), c.indexAfter);
    EXPECT_EQ(editor.machine.CursorY(), Editor::kRow);
    // None of the keys in the table may end the editor; only the {Enter} that follows does.
    ASSERT_FALSE(editor.machine.Finished());

    editor.machine.Keys("{Enter}");
    ASSERT_TRUE(editor.machine.Finished());
    EXPECT_EQ(editor.text, WithoutCommas(c.after));
    EXPECT_EQ(editor.machine.CursorX(), 5) << "Enter goes to the next line of the window";
    EXPECT_EQ(editor.machine.CursorY(), Editor::kRow + 1);
  }
}

TEST(FieldEditor, CommasAreShownAndRemovedOnTheWayOut) {
  Editor editor("");
  editor.machine.Keys("1,000");
  EXPECT_EQ(editor.Field(), Padded("1,000"));
  editor.machine.Keys("{Enter}");
  EXPECT_EQ(editor.text, "1000");
}

TEST(FieldEditor, EscInTheMiddleOfAnEditGivesNothing) {
  Editor editor("0.00");
  // {Del} turns 0.00 into .00, the digits make it 12.00, and {Right} steps over the point to index
  // 3.
  editor.machine.Keys("{Home}{Del}12{Right}");
  EXPECT_EQ(editor.Field(), Padded("12.00"));
  editor.machine.Keys("{Esc}");
  ASSERT_TRUE(editor.machine.Finished());
  EXPECT_EQ(editor.text, std::nullopt);
  EXPECT_EQ(editor.machine.CursorY(), Editor::kRow) << "no line break";
  EXPECT_EQ(editor.machine.CursorX(), Editor::kColumn + 3);
}

// A screen full of text in several colours, the editor inside a window.
struct GuardedEditor {
  pc::Headless machine;
  std::string offered;
  std::optional<std::string> text;

  explicit GuardedEditor(std::string start) : offered(std::move(start)) {
    machine.Start([this](pc::Pc& pc) {
      for (int row = 1; row <= 25; ++row) {
        // Row 10, for example, is filled with 'K' in attribute 0x2A. The background stays within 0
        // to 7, so the top bit of the attribute is never set.
        pc.crt.SetTextAttr(static_cast<std::uint8_t>(0x10 * (row % 8) + row % 16));
        pc.crt.GotoXY(1, row);
        // The last row stops at column 79: a character written in the bottom right cell would
        // scroll the screen up.
        pc.crt.Write(std::string(row == 25 ? 79 : 80, static_cast<char>('A' + row)));
      }
      pc.crt.Window(5, 4, 60, 20);
      pc.crt.SetTextAttr(0x2F);
      pc.crt.GotoXY(6, 2);
      text = entry::FieldEditor({pc, kColors}, offered);
      return 0;
    });
  }
  dos::ScreenImage Image() {
    dos::ScreenImage image;
    dos::SaveScreen(machine.Machine(), image);
    return image;
  }
};

TEST(HotKeyGuard, RefusalsShowTheirNoticeServicesRunAtIndexZero) {
  struct Case {
    std::string moves;
    std::string key;
    std::string notice;      // empty: served without a notice
    std::string shown = "";  // what the service shows, then the key that leaves it
    std::string leave = "";
  };
  // With no moves the cursor stands behind 0.00, at index 4, and every key is refused. At index 0
  // only {Alt-C} and {F10} are served; the others are refused there too.
  const Case cases[] = {
      {"", "{Alt-P}", "Cannot choose Printer now!"},
      {"{Home}", "{Alt-P}", "Cannot choose Printer now!"},
      {"", "{Alt-C}", "Cannot choose Calculator now!"},
      {"{Home}", "{Alt-C}", "", "Unable to locate TALLYPAD.EXE", "x"},
      {"", "{Alt-N}", "Cannot choose Colors now!"},
      {"{Home}", "{Alt-M}", "Cannot change Mode now!"},
      {"{Home}", "{F5}", "Cannot Return to Main now!"},
      {"", "{F10}", "Cannot choose Help now!"},
      {"{Home}", "{F10}", "", "CONTENTS OF HELP:", "{Esc}"},
  };
  const auto colors = kColors;
  const std::uint8_t noticeAttr = static_cast<std::uint8_t>(colors.MenuBack * 16 + colors.MenuText);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moves + c.key);
    GuardedEditor editor("0.00");
    editor.machine.Keys(c.moves);
    // Taken after the moves, so the hot key alone stands between this picture and the later one.
    const auto before = editor.Image();
    const int x = editor.machine.CursorX(), y = editor.machine.CursorY();

    editor.machine.Keys(c.key);
    if (!c.shown.empty()) {
      EXPECT_NE(editor.machine.FindRow(c.shown), 0) << editor.machine.Screen();
      editor.machine.Keys(c.leave);
    } else if (c.notice.empty()) {
      EXPECT_EQ(editor.Image(), before) << editor.machine.Screen();
    } else {
      EXPECT_EQ(editor.machine.Text(25, 8, 32), "\xDA" + std::string(30, '\xC4') + "\xBF");
      EXPECT_EQ(editor.machine.Text(25, 9, 32), "\xB3" + Padded(c.notice, 30) + "\xB3");
      // clang-format off
      EXPECT_EQ(editor.machine.Text(25, 10, 32), "\xB3" "Press any key:  " + std::string(14, ' ') + "\xB3");
      // clang-format on
      EXPECT_EQ(editor.machine.Text(25, 11, 32), "\xC0" + std::string(30, '\xC4') + "\xD9");
      // The box covers columns 25 to 56, so column 57 of row 8 must still hold the background
      // letter, 'A' + 8 = 'I'.
      EXPECT_EQ(editor.machine.Text(57, 8, 1), "I") << "nothing beside the box";
      EXPECT_EQ(editor.machine.Attr(25, 8), noticeAttr);
      EXPECT_EQ(editor.machine.Attr(40, 10), noticeAttr);
      editor.machine.Keys("{F1}");  // any key, an extended one whole
    }
    EXPECT_EQ(editor.Image(), before) << editor.machine.Screen();
    EXPECT_EQ(editor.machine.CursorX(), x);
    EXPECT_EQ(editor.machine.CursorY(), y);
    const auto& crt = editor.machine.Machine().crt;
    EXPECT_EQ(crt.CurrentWindow(), (pc::WindowRect{5, 4, 60, 20}));
    // The editor is still running, so the attribute is its own and not the 0x2F its caller had
    // set.
    EXPECT_EQ(crt.TextAttr(), colors.WorkBack * 16 + colors.PromptText);

    editor.machine.Keys("7{Enter}");  // typing goes on where it was
    ASSERT_TRUE(editor.machine.Finished());
    // The 7 goes in at the cursor: behind 0.00 it gives 0.007, at index 0 it gives 70.00.
    EXPECT_EQ(editor.text, c.moves.empty() ? "0.007" : "70.00");
    EXPECT_TRUE(editor.machine.Tones().empty());
  }
}

// In a whole run the refused keys leave the calculator where it was: F5 does
// not return to the main loop while a number is typed, and the number goes on.
TEST(HotKeyGuard, ACalculatorPromptInAWholeRunKeepsItsScreenAndNumber) {
  pc::Headless machine;
  machine.Start(shell::RunQuidqt);
  machine.Keys("x{F1}{Bksp}{Bksp}{Bksp}{Bksp}8,000");
  ASSERT_EQ(machine.Text(1, 2, 30), "What is the principle:  $8,000") << machine.Screen();
  dos::ScreenImage before;
  dos::SaveScreen(machine.Machine(), before);
  const int x = machine.CursorX(), y = machine.CursorY();
  // The cursor stands behind "8,000", not at index 0, so {Alt-C} and {F10} must be refused here as
  // well.
  for (const char* key : {"{F5}", "{Alt-P}", "{Alt-M}", "{Alt-N}", "{Alt-C}", "{F10}"}) {
    SCOPED_TRACE(key);
    machine.Keys(key);
    EXPECT_NE(machine.FindRow("Cannot "), 0) << machine.Screen();
    // Closes the notice; the comparison below needs the box gone.
    machine.Keys("z");
    dos::ScreenImage after;
    dos::SaveScreen(machine.Machine(), after);
    EXPECT_EQ(after, before) << machine.Screen();
    EXPECT_EQ(machine.CursorX(), x);
    EXPECT_EQ(machine.CursorY(), y);
  }
  // {Enter} takes the 8,000 that went through six refusals. The next prompt offers 0.00, which
  // needs four {Bksp} to clear; the whole number after it offers 0 and needs one.
  machine.Keys("{Enter}{Bksp}{Bksp}{Bksp}{Bksp}10{Enter}{Bksp}60{Enter}");
  EXPECT_EQ(machine.Text(1, 6, 15), "$      8,000.00") << machine.Screen();
  machine.Keys("n{Alt-Q}");
  EXPECT_TRUE(machine.Finished());
}

}  // namespace
