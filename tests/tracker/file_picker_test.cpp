/*
 * Drives the tracker's file picker on a headless machine with real files in its directory. A test
 * creates its files, calls Start, sends keys and reads the screen; the result, path and final
 * window are stored once the picker returns. Two parts take turns at the keyboard: the path field,
 * which is active first, and the pick list, entered with Alt-S and left with Alt-F. Entering a
 * directory changes the machine's current directory and keeps the picker open, while a file name
 * or ESC ends it.
 */
#include "services/tracker/file_picker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "pc/headless/headless.h"
#include "services/settings/color_scheme.h"

namespace {

namespace fs = std::filesystem;

const settings::ColorScheme kColors = settings::DefaultColors();
// Background * 16 + foreground. The values with * 17 are cleared cells, where both halves hold the
// background.
const std::uint8_t kMenu = kColors.MenuBack * 16 + kColors.MenuText;
const std::uint8_t kSelected = kColors.MenuSelectBack * 16 + kColors.MenuSelectText;
const std::uint8_t kWork = kColors.WorkBack * 17;
const std::uint8_t kMenuCleared = kColors.MenuBack * 17;

// The FilePicker run on a headless machine whose current directory is its own.
struct PickerRun {
  pc::Headless machine;
  // Must stay below the machine, because members are initialised in the order they are declared
  // and this one asks the machine for its directory.
  std::string dir = machine.Directory();
  std::string path;
  // Starts out as Cancelled, so a test that expects Cancelled must first make sure the picker has
  // finished.
  tracker::PickResult result = tracker::PickResult::Cancelled;
  pc::WindowRect window;

  // The memory limit is a parameter so that one test can make the list run out of room.
  void Start(int heapBytes = tracker::kHeapBytes) {
    machine.Start([this, heapBytes](pc::Pc& pc) {
      result = tracker::FilePicker({pc, kColors}, path, heapBytes);
      // Read after the picker returns and before the program ends, to catch the window it leaves
      // to its caller.
      window = pc.crt.CurrentWindow();
      return 0;
    });
  }
  // The temporary stream closes at the end of the statement, so the file is complete at once. Call
  // this before Start, as the picker reads the names before it waits for the first key.
  void Touch(const std::string& name) { std::ofstream(dir + "/" + name) << "x"; }
  // A pick list row without its trailing blanks.
  std::string ListRow(int row) const {
    std::string text = machine.Text(31, row, 20);
    // In a blank row nothing is found and npos + 1 wraps to 0, so the whole text is erased and the
    // row reads as "".
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  // The field shows 31 characters, in columns 28 to 58. The cursor can also stand at 59, behind
  // the last one.
  std::string Field() const { return machine.Text(28, 7, 31); }
};

TEST(FilePicker, DrawsThePathBoxAndTheSelectPanel) {
  PickerRun run;
  run.Start();
  const auto& m = run.machine;
  EXPECT_EQ(m.Text(20, 5, 16), " Current Path:  ");
  // Text keeps trailing blanks, so this comparison needs a current directory whose shortened form
  // fills all 16 columns.
  EXPECT_EQ(m.Text(36, 5, 16), tracker::ShortenedPath(run.machine.Machine().dos.CurrentDir()));
  EXPECT_EQ(m.Text(20, 6, 42), "\xDA" + std::string(40, '\xC4') + "\xBF");
  // clang-format off
  EXPECT_EQ(m.Text(20, 7, 8), "\xB3" "File:  ");
  // clang-format on
  EXPECT_EQ(m.Char(61, 7), 0xB3);
  EXPECT_EQ(m.Text(20, 8, 42), "\xC0" + std::string(40, '\xC4') + "\xD9");
  EXPECT_EQ(m.Attr(21, 7), kColors.MenuBack * 16 + kColors.MenuHotLetter);
  EXPECT_EQ(m.Attr(22, 7), kMenu);
  EXPECT_EQ(m.Text(29, 10, 9), "  Select:");
  EXPECT_EQ(m.Attr(31, 10), kColors.MenuBack * 16 + kColors.MenuHotLetter);
  EXPECT_EQ(m.Text(30, 11, 22), "\xDA" + std::string(20, '\xC4') + "\xBF");
  EXPECT_EQ(m.Text(30, 20, 22), "\xC0" + std::string(20, '\xC4') + "\xD9");
  EXPECT_EQ(m.Text(29, 21, 24), "  Alt-F          Alt-S  ");
  EXPECT_EQ(m.Attr(52, 21), kMenuCleared);
  EXPECT_EQ(m.Text(31, 12, 20), std::string(20, ' '));  // the list is drawn only when active
  EXPECT_EQ(m.CursorX(), 28);
  EXPECT_EQ(m.CursorY(), 7);
}

TEST(FilePicker, ShortensTheCurrentPath) {
  // What counts is the depth and not the length: this path would fit into 16 characters, yet its
  // middle is replaced because it has two levels. A single level is kept as it is. Either form is
  // then cut to 16 characters, so after "C:\.." 11 remain for the name.
  EXPECT_EQ(tracker::ShortenedPath("C:\\LOANS\\1991"), "C:\\..1991");
  EXPECT_EQ(tracker::ShortenedPath("C:\\LOANS"), "C:\\LOANS");
  EXPECT_EQ(tracker::ShortenedPath("C:\\"), "C:\\");
  EXPECT_EQ(tracker::ShortenedPath("C:\\A\\VERYLONGDIRECTORYNAME"), "C:\\..VERYLONGDIR");
  EXPECT_EQ(tracker::ShortenedPath("C:\\AVERYLONGDIRECTORYNAME"), "C:\\AVERYLONGDIRE");
}

// Keys typed into the path field: what it shows, where the cursor stands, and
// the text Enter gives back.
TEST(FilePicker, PathFieldKeys) {
  const std::string t = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcd";  // 40 characters
  const std::string all(79, 'q');
  // With the cursor behind the last of 40 characters the field shows the last 31, from offset 40 -
  // 31 = 9. The view moves only when the cursor would leave it: after Home, Right scrolls the text
  // while the cursor stays in column 28, and after typing, three times Left shows offset 6 with
  // the cursor still at 59.
  const struct {
    std::string keys, shown;
    int column;
    std::string result;
  } cases[] = {
      {"abc", "abc", 31, "abc"},
      {t, t.substr(9), 59, t},  // longer than 31: scrolls left
      {t + "{Bksp}", t.substr(8, 31), 59, t.substr(0, 39)},
      {t + "{Home}", t.substr(0, 31), 28, t},
      {t + "{Home}{Right}{Right}{Right}", t.substr(3, 31), 28, t},  // scrolls under the cursor
      {t + "{Left}{Left}{Left}", t.substr(6, 31), 59, t},
      {t + "{Home}{Del}", t.substr(1, 31), 28, t.substr(1)},
      {t + "{Left}{Del}", t.substr(8, 31), 59, t},  // Del at column 59 does nothing
      {t + "{Home}{End}", t.substr(9), 59, t},
      {"abc{Left}{Left}X", "aXbc", 30, "aXbc"},
      {"abcd{Home}{Right}{Del}{End}{Bksp}", "ac", 30, "ac"},
      {"ab{Bksp}{Bksp}{Bksp}", "", 28, ""},
      {"ab{Left}{Left}{Left}{Bksp}", "ab", 28, "ab"},
      {all + "xyz", all.substr(48), 59, all},  // 79 characters take no more
      {"a{F1}{Tab}{Up}b", "ab", 30, "ab"},     // other keys are ignored
  };
  for (const auto& c : cases) {
    PickerRun run;
    run.Start();
    run.machine.Keys(c.keys);
    // Padded to the full 31 columns, so characters left over from an earlier, longer text are
    // noticed.
    EXPECT_EQ(run.Field(), c.shown + std::string(31 - c.shown.size(), ' ')) << c.keys;
    EXPECT_EQ(run.machine.CursorX(), c.column) << c.keys;
    // None of these texts names a directory, so Enter ends the picker with Named. That holds for
    // the empty field too, which gives back an empty path.
    run.machine.Keys("{Enter}");
    ASSERT_TRUE(run.machine.Finished()) << c.keys;
    EXPECT_EQ(run.result, tracker::PickResult::Named);
    EXPECT_EQ(run.path, c.result) << c.keys;
  }
}

TEST(FilePicker, ListsDrivesDirectoriesAndFilesSorted) {
  PickerRun run;
  run.Touch("LOAN.DAT");
  run.Touch("CAR.DAT");
  run.Touch(".hidden");
  fs::create_directory(run.dir + "/OLD");
  run.Start();
  run.machine.Keys("{Alt-S}");
  // Names sort without their brackets: <OLD> comes after LOAN.DAT, and C: before CAR.DAT because
  // the colon sorts below the letters. The file with a leading dot is not listed, and the empty
  // last row shows that nothing follows.
  const std::string expected[] = {" <A:\\>",   " <B:\\>", " <C:\\>", " CAR.DAT",
                                  " LOAN.DAT", " <OLD>",  ""};
  for (int row = 0; row < 7; ++row) EXPECT_EQ(run.ListRow(12 + row), expected[row]) << row;
  EXPECT_EQ(run.machine.Attr(31, 12), kSelected);
  // Column 50 lies beyond the text, so it shows the colour the row was cleared in.
  EXPECT_EQ(run.machine.Attr(50, 12), kColors.MenuSelectBack * 17);  // cleared with the row
  EXPECT_EQ(run.machine.Attr(31, 13), kMenu);
  run.machine.Keys("{Down}{Down}{Down}");
  EXPECT_EQ(run.machine.Attr(31, 12), kMenu);
  EXPECT_EQ(run.machine.Attr(31, 15), kSelected);
  // Leaving the list clears it and gives the path field back.
  run.machine.Keys("{Alt-F}");
  EXPECT_EQ(run.ListRow(12), "");
  EXPECT_EQ(run.machine.Attr(31, 15), kMenuCleared);
  EXPECT_EQ(run.machine.CursorX(), 28);
  EXPECT_EQ(run.machine.CursorY(), 7);
}

TEST(FilePicker, ChoosingAFileReturnsItsWholeName) {
  PickerRun run;
  // Thirty characters, of which the row has room for 19 after its leading blank. The path must
  // come back uncut.
  const std::string name = "A_NAME_LONGER_THAN_THE_ROW.DAT";
  run.Touch(name);
  run.Start();
  run.machine.Keys("{Alt-S}{Down}");  // after <A:\>: the colon sorts below the underscore
  EXPECT_EQ(run.ListRow(13), " " + name.substr(0, 19));
  run.machine.Keys("{Enter}");
  ASSERT_TRUE(run.machine.Finished());
  EXPECT_EQ(run.result, tracker::PickResult::Named);
  EXPECT_EQ(run.path, name);
  // A choice from the list leaves another window than a typed name does, as the next test shows.
  // Callers that write right after the picker depend on which one it is.
  EXPECT_EQ(run.window, (pc::WindowRect{21, 7, 60, 7}));  // the path field's row
  EXPECT_EQ(run.machine.Attr(29, 10), kWork);
  EXPECT_EQ(run.machine.Attr(53, 21), kWork);
}

TEST(FilePicker, TypingANameThatIsNoDirectoryReturnsIt) {
  PickerRun run;
  run.Start();
  run.machine.Keys("NEW.DAT{Enter}");
  ASSERT_TRUE(run.machine.Finished());
  // No file of this name exists. The picker returns it all the same, so a new file can be named
  // here.
  EXPECT_EQ(run.path, "NEW.DAT");
  EXPECT_EQ(run.window, (pc::WindowRect{29, 10, 53, 21}));  // the select panel area
  EXPECT_EQ(run.machine.Attr(29, 10), kWork);
  EXPECT_EQ(run.machine.Text(29, 10, 9), std::string(9, ' '));
}

TEST(FilePicker, PagesThroughTwentyEntries) {
  PickerRun run;
  // The leading zero makes text order equal number order. With the three drives in front, file n
  // is entry n + 3 of 20.
  for (int i = 1; i <= 17; ++i) run.Touch("F" + std::string(i < 10 ? "0" : "") + std::to_string(i));
  run.Start();
  // A page moves by 7 for 8 rows, so one entry stays in view: from entry 1 to entry 8, which is
  // F05.
  run.machine.Keys("{Alt-S}{PgDn}");  // entries 8-15, the 8th selected
  EXPECT_EQ(run.ListRow(12), " F05");
  EXPECT_EQ(run.ListRow(19), " F12");
  EXPECT_EQ(run.machine.Attr(31, 12), kSelected);
  run.machine.Keys("{PgDn}");  // only 5 steps were left: 13-20
  EXPECT_EQ(run.ListRow(12), " F10");
  EXPECT_EQ(run.ListRow(19), " F17");
  EXPECT_EQ(run.machine.Attr(31, 12), kSelected);
  // PgDn on the last page does nothing, so the two Downs count from its first row, 12, to row 14.
  run.machine.Keys("{PgDn}{Down}{Down}");
  EXPECT_EQ(run.machine.Attr(31, 14), kSelected);
  run.machine.Keys("{Up}{Up}{Up}");  // past the first shown: the window moves
  EXPECT_EQ(run.ListRow(12), " F09");
  EXPECT_EQ(run.machine.Attr(31, 12), kSelected);
  // From entry 12 two pages reach the top, where Up has no further effect.
  run.machine.Keys("{PgUp}{PgUp}{Up}");
  EXPECT_EQ(run.ListRow(12), " <A:\\>");
  EXPECT_EQ(run.machine.Attr(31, 12), kSelected);
}

TEST(FilePicker, DirectoryChangesStayInForce) {
  PickerRun run;
  fs::create_directory(run.dir + "/OLD");
  std::ofstream(run.dir + "/OLD/PAID.DAT") << "x";
  run.Start();
  pc::Dos& dos = run.machine.Machine().dos;
  const std::string start = dos.CurrentDir();
  // A drive without a medium cannot be entered: nothing happens.
  run.machine.Keys("{Alt-S}{Enter}");
  EXPECT_EQ(run.ListRow(12), " <A:\\>");
  // The failed Enter left the selection on the first entry, so three Downs pass the drives and
  // reach the directory.
  run.machine.Keys("{Down}{Down}{Down}{Enter}");  // <OLD>
  EXPECT_EQ(dos.CurrentDir(), start + "\\OLD");
  // Right behind the three drives, so the list was read again for the new directory. The selection
  // is back on the first row.
  EXPECT_EQ(run.ListRow(15), " PAID.DAT");
  EXPECT_EQ(run.machine.Attr(31, 12), kSelected);
  EXPECT_EQ(run.machine.Text(36, 5, 16), "C:\\..OLD        ");
  // Typing .. goes up again and empties the field.
  run.machine.Keys("{Alt-F}..{Enter}");
  EXPECT_EQ(dos.CurrentDir(), start);
  EXPECT_EQ(run.Field(), std::string(31, ' '));
  EXPECT_EQ(run.machine.CursorX(), 28);
  run.machine.Keys("C:\\{Enter}");
  EXPECT_EQ(run.machine.Text(36, 5, 4), "C:\\ ");
  run.machine.Keys("{Esc}");
  ASSERT_TRUE(run.machine.Finished());
  EXPECT_EQ(run.result, tracker::PickResult::Cancelled);
  // Cancelling does not restore the directory the picker started in; the last one entered stays
  // current.
  EXPECT_EQ(dos.CurrentDir(), "C:\\");
}

TEST(FilePicker, EscInThePickListCancelsThePicker) {
  PickerRun run;
  run.Start();
  run.machine.Keys("typed{Alt-S}{Esc}");
  ASSERT_TRUE(run.machine.Finished());
  EXPECT_EQ(run.result, tracker::PickResult::Cancelled);
  // One cell each from the path box, the select panel, the list and the field: all must be blank
  // in the work colour. The text typed before is gone as well.
  for (const auto& [col, row] : {std::pair{20, 5}, {62, 21}, {31, 12}, {28, 7}}) {
    EXPECT_EQ(run.machine.Attr(col, row), kWork) << col << "," << row;
    EXPECT_EQ(run.machine.Char(col, row), ' ');
  }
}

TEST(FilePicker, MemoryMessageWhenDrivesDoNotFit) {
  PickerRun run;
  run.Touch("X1.DAT");
  run.Touch("X2.DAT");
  // Room for three entries: the two files and drive A:.
  run.Start(tracker::kEntryReserve + 2 * tracker::kEntryBytes);
  const auto& m = run.machine;
  EXPECT_EQ(m.Text(36, 1, 8), " ERROR: ");
  EXPECT_EQ(m.Char(19, 1), 0xDA);
  EXPECT_EQ(m.Char(60, 5), 0xD9);
  EXPECT_EQ(m.Text(21, 2, 36), "  Not enough memory to read all file");
  EXPECT_EQ(m.Text(21, 3, 36), "  names.  Try closing other programs");
  EXPECT_EQ(m.Text(21, 4, 27), "           or applications.");
  EXPECT_EQ(m.Attr(18, 1), 0x4E);
  EXPECT_EQ(m.Attr(23, 2), 0x4E);
  EXPECT_EQ(m.Attr(59, 2), 0x44);
  run.machine.Keys("{F1}");  // any key, extended ones read whole
  // The message box reached down into row 5, where the path box has its top line. That line must
  // therefore be drawn again once the message is cleared.
  EXPECT_EQ(m.Attr(18, 1), kWork);
  EXPECT_EQ(m.Attr(62, 4), kWork);
  EXPECT_EQ(m.Text(20, 5, 16), " Current Path:  ");
  // The picker goes on with the entries that did fit instead of giving up.
  run.machine.Keys("{Alt-S}");
  EXPECT_EQ(run.ListRow(12), " <A:\\>");
  EXPECT_EQ(run.ListRow(13), " X1.DAT");
  EXPECT_EQ(run.ListRow(14), " X2.DAT");
  EXPECT_EQ(run.ListRow(15), "");
}

}  // namespace
