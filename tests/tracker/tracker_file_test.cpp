/*
 * Tests opening, creating and saving ledger files through the tracker's file operations, each run
 * against a headless PC with a directory of its own. A run puts files in that directory, starts
 * one operation, feeds it keys, and then compares screen cells, the loaded image and the files
 * left behind. An operation may still be waiting for a key after it has been started, so its
 * result counts only once the machine has finished. The byte counts rest on one layout: 27 header
 * bytes, 28 of loan fields and 30 for each line, so three lines make 145.
 */
#include "services/tracker/tracker_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "ledger_bytes.h"
#include "pc/headless/headless.h"
#include "services/settings/color_scheme.h"

namespace {

namespace fs = std::filesystem;
using tracker_test::Bytes;
using tracker_test::LedgerFile;

const settings::ColorScheme kColors = settings::DefaultColors();
constexpr std::uint8_t kErrorAttr = 0x0C;  // light red on black

// One tracker file operation on a headless machine whose current directory
// is its own.
struct TrackerRun {
  pc::Headless machine;
  // The machine must stay declared before this member, since members are initialised in order and
  // this one asks the machine for its directory.
  std::string dir = machine.Directory();
  tracker::TrackerItems items;
  bool done = false;
  int code = -1;

  void Run(std::function<bool(pc::Pc&)> operation) {
    // The lambda holds the operation by value, because it can go on waiting for keys after Run has
    // returned. It also holds this, so a run must stay where it is until the machine has finished.
    machine.Start([this, operation](pc::Pc& pc) {
      done = operation(pc);
      return 0;
    });
  }
  void Open() {
    Run([this](pc::Pc& pc) { return tracker::OpenTrackerFile({pc, kColors}, items); });
  }
  void Create() {
    Run([this](pc::Pc& pc) { return tracker::CreateTrackerFile({pc, kColors}, items); });
  }
  void Save() {
    Run([this](pc::Pc& pc) {
      code = tracker::SaveTrackerFile({pc, kColors}, items);
      return code == 0;
    });
  }

  void Write(const std::string& name, const Bytes& bytes) const {
    tracker_test::WriteBytes(dir + "/" + name, bytes);
  }
  Bytes Read(const std::string& name) const { return tracker_test::ReadBytes(dir + "/" + name); }
  std::vector<std::string> Files() const { return tracker_test::FileNames(dir); }
  // The image as an open of the bytes leaves it, parsed.
  tracker::LedgerFit Load(const Bytes& bytes) {
    // Only the front of the image is overwritten, and the copy checks no bounds, so the bytes must
    // fit the image. The length is narrowed to 16 bits, which hold up to 65535.
    std::copy(bytes.begin(), bytes.end(), items.image.bytes.begin());
    items.fileLength = static_cast<std::uint16_t>(bytes.size());
    return tracker::ParseTrackerImage(items);
  }
};

TEST(TrackerFile, OpenReadsTheFileIntoTheImage) {
  TrackerRun run;
  run.Write("LOAN.DAT", LedgerFile(3));
  run.Open();
  run.machine.Keys("loan.dat{Enter}");
  ASSERT_TRUE(run.machine.Finished());
  EXPECT_TRUE(run.done);
  EXPECT_EQ(run.items.fileLength, 145);
  EXPECT_EQ(run.machine.Text(29, 11, 15), "Reading file...");  // in the select panel area
  EXPECT_EQ(run.machine.Attr(29, 11), kColors.MenuBack * 16 + kColors.MenuText);
  EXPECT_EQ(tracker::ParseTrackerImage(run.items), tracker::LedgerFit::Whole);
  EXPECT_EQ(run.items.ledger.header.lineCount, 3);
  EXPECT_EQ(run.items.image.cursor, 145);
}

TEST(TrackerFile, OpenFromThePickListReportsOnThePathRow) {
  TrackerRun run;
  run.Write("LOAN.DAT", LedgerFile());
  run.Open();
  run.machine.Keys("{Alt-S}{Down}{Down}{Down}{Enter}");  // after the drives A: to C:
  ASSERT_TRUE(run.machine.Finished());
  EXPECT_TRUE(run.done);
  EXPECT_EQ(run.items.path, "LOAN.DAT");
  // clang-format off
  EXPECT_EQ(run.machine.Text(20, 7, 42), "\xB3" "Reading file..." + std::string(25, ' ') + "\xB3");
  // clang-format on
}

TEST(TrackerFile, OpenRefusesAndReports) {
  Bytes tooLarge = LedgerFile();
  // One byte over 32K (32 * 1024 = 32768) is refused, while the file of exactly that size opens;
  // resize fills both with zeros after the ledger.
  tooLarge.resize(32769);
  Bytes largest = LedgerFile();
  largest.resize(32768);
  Bytes wrong = LedgerFile();
  wrong[2] = 'q';
  const struct {
    std::string name;
    Bytes bytes;
    std::string typed;
    bool opened;
    int col, row;
    std::string message;
  } cases[] = {
      {"BIG.DAT", tooLarge, "BIG.DAT", false, 21, 9, "File size exceeds 32K!  Cannot open!"},
      {"FULL.DAT", largest, "FULL.DAT", true, 29, 11, "Reading file..."},
      {"OTHER.DAT", wrong, "OTHER.DAT", false, 29, 11, "File not QUIDQUOTIENT dat"},
      {"EMPTY.DAT", {}, "EMPTY.DAT", false, 29, 11, "File not QUIDQUOTIENT dat"},
      {"LOAN.DAT", LedgerFile(), "MISSING.DAT", false, 21, 9, "ERROR:  File not found."},
      {"LOAN.DAT", LedgerFile(), "NODIR\\LOAN.DAT", false, 21, 9, "ERROR:  Path not found."},
  };
  for (const auto& c : cases) {
    TrackerRun run;
    run.Write(c.name, c.bytes);
    run.Open();
    run.machine.Keys(c.typed + "{Enter}");
    ASSERT_TRUE(run.machine.Finished()) << c.name;
    EXPECT_EQ(run.done, c.opened) << c.name;
    EXPECT_EQ(run.machine.Text(c.col, c.row, static_cast<int>(c.message.size())), c.message)
        << c.name;
    if (c.row == 9) {
      EXPECT_EQ(run.machine.Attr(c.col, 9), kErrorAttr) << c.name;
    }
  }
}

TEST(TrackerFile, OpenRefusesAPipeAndABackup) {
  TrackerRun run;
  // Opening a pipe for reading normally blocks until a writer comes, so an open that did not
  // refuse it first could hang here.
  ASSERT_EQ(::mkfifo((run.dir + "/PIPE.DAT").c_str(), 0644), 0);
  run.Open();
  run.machine.Keys("PIPE.DAT{Enter}");
  EXPECT_FALSE(run.done);
  EXPECT_EQ(run.machine.Text(21, 9, 27), "ERROR:  File access denied.");

  for (const std::string name : {"OLD.BAK", "old.Bak"}) {
    TrackerRun backup;
    backup.Write(name, LedgerFile());
    backup.Open();
    backup.machine.Keys(name + "{Enter}");
    EXPECT_EQ(backup.machine.Text(19, 6, 34), "Will not open Backup (*.BAK) file!");
    EXPECT_EQ(backup.machine.Text(19, 7, 43), "Please rename extention (i.e. *.DAT,*.TXT).");
    EXPECT_EQ(backup.machine.Text(19, 8, 16), "Press any key...");
    // The two corners fix the box at columns 18 to 64 and rows 5 to 9, with its text from column
    // 19.
    EXPECT_EQ(backup.machine.Char(18, 5), 0xDA);
    EXPECT_EQ(backup.machine.Char(64, 9), 0xD9);
    EXPECT_FALSE(backup.machine.Finished());
    backup.machine.Keys("{F1}");
    ASSERT_TRUE(backup.machine.Finished());
    EXPECT_FALSE(backup.done);
    EXPECT_EQ(backup.machine.Text(19, 6, 34),
              "Will not open Backup (*.BAK) file!");  // the box stays
  }
}

TEST(TrackerFile, CreateMakesAnEmptyFileAndTheHeader) {
  TrackerRun run;
  run.items.image.bytes.fill(0xEE);  // the image is not cleared between files
  run.Create();
  run.machine.Keys("NEW.DAT{Enter}");
  ASSERT_TRUE(run.machine.Finished());
  EXPECT_TRUE(run.done);
  EXPECT_TRUE(run.Read("NEW.DAT").empty());
  EXPECT_TRUE(std::equal(tracker::kFileHeader.begin(), tracker::kFileHeader.end(),
                         run.items.image.bytes.begin()));
  // Create writes just the 27 header bytes, so the line count at offset 27 still holds the fill;
  // WriteNewFileContents is what puts the loan there.
  EXPECT_EQ(run.items.image.bytes[27], 0xEE);
}

TEST(TrackerFile, CreateAsksBeforeOverwriting) {
  TrackerRun run;
  run.Write("LOAN.DAT", LedgerFile());
  run.Create();
  run.machine.Keys("LOAN.DAT{Enter}");
  EXPECT_EQ(run.machine.Text(19, 6, 41), "WARNING:  Path \"LOAN.DAT\" already exists!");
  EXPECT_EQ(run.machine.Text(19, 7, 21), "Over-write?  (Y/N):  ");
  run.machine.Keys("{Esc}x{F1}");  // only Y or N end the question
  EXPECT_FALSE(run.machine.Finished());
  run.machine.Keys("n");  // the FilePicker again, with the text typed
  // Column 18 held the box's left edge. Background times 17 puts the same colour in both halves of
  // the attribute (1 gives 0x11), which is how a blanked cell looks.
  EXPECT_EQ(run.machine.Attr(18, 6), kColors.WorkBack * 17);
  EXPECT_EQ(run.machine.Text(28, 7, 8), "LOAN.DAT");
  run.machine.Keys("{Esc}");
  ASSERT_TRUE(run.machine.Finished());
  EXPECT_FALSE(run.done);
  EXPECT_EQ(run.Read("LOAN.DAT"), LedgerFile());

  TrackerRun yes;
  yes.Write("LOAN.DAT", LedgerFile());
  yes.Write(".loan", LedgerFile());
  yes.Create();
  yes.machine.Keys(".loan{Enter}");  // a hidden file is asked about too
  EXPECT_EQ(yes.machine.Text(19, 6, 38), "WARNING:  Path \".loan\" already exists!");
  // After the n the picker still holds .loan, so Home and five Dels clear its five characters
  // before the next name is typed. A capital Y counts as well as a small one.
  yes.machine.Keys("n{Home}{Del}{Del}{Del}{Del}{Del}LOAN.DAT{Enter}Y");
  ASSERT_TRUE(yes.machine.Finished());
  EXPECT_TRUE(yes.done);
  EXPECT_EQ(yes.Read("LOAN.DAT"), LedgerFile());  // kept until a new ledger is saved
}

TEST(TrackerFile, CreateReportsFailures) {
  const struct {
    std::string keys;
    std::string message;
  } cases[] = {
      {"NODIR\\NEW.DAT{Enter}", "ERROR:  Path not found."},
      {"RO.DAT{Enter}y", "ERROR:  File access denied."},
  };
  for (const auto& c : cases) {
    TrackerRun run;
    run.Write("RO.DAT", LedgerFile());
    // Only the file is read-only, so the overwrite question still comes and the denial follows the
    // y. Permission bits do not bind root, so this case needs an ordinary user.
    fs::permissions(run.dir + "/RO.DAT", fs::perms::owner_read);
    run.Create();
    run.machine.Keys(c.keys);
    ASSERT_TRUE(run.machine.Finished()) << c.keys;
    EXPECT_FALSE(run.done);
    EXPECT_EQ(run.machine.Text(21, 9, static_cast<int>(c.message.size())), c.message);
    EXPECT_EQ(run.machine.Attr(21, 9), kErrorAttr);
  }
}

TEST(TrackerFile, SaveMakesTheBackup) {
  const struct {
    std::string path, backup;
  } cases[] = {{"LOAN.DAT", "LOAN.BAK"}, {"LOAN", "LOAN.BAK"}, {"loan.dat", "LOAN.BAK"}};
  // The extension is replaced, or added where there is none, and a backup from an earlier save
  // gives way to the new one.
  for (const auto& c : cases) {
    TrackerRun run;
    const Bytes old = LedgerFile(2);
    run.Write(c.path, old);
    run.Write("LOAN.BAK", {1, 2, 3});
    run.Load(LedgerFile(3));
    run.items.path = c.path;
    run.Save();
    ASSERT_TRUE(run.machine.Finished());
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.Read(c.path), LedgerFile(3)) << c.path;
    EXPECT_EQ(run.Read(c.backup), old) << c.path;
  }
}

TEST(TrackerFile, NewLedgerAfterItsDialogueIs85BytesBesideAnEmptyBackup) {
  TrackerRun run;
  // Create has to come first, as it sets the path and the header that the other two steps build
  // on. The save then turns the empty file that create made into NEW.BAK.
  run.Run([&run](pc::Pc& pc) {
    if (!tracker::CreateTrackerFile({pc, kColors}, run.items)) return false;
    tracker::WriteNewFileContents(run.items.image, tracker_test::SampleLoan());
    return tracker::SaveTrackerFile({pc, kColors}, run.items) == 0;
  });
  run.machine.Keys("NEW.DAT{Enter}");
  ASSERT_TRUE(run.machine.Finished());
  EXPECT_TRUE(run.done);
  EXPECT_EQ(run.Read("NEW.DAT"), LedgerFile());
  EXPECT_TRUE(run.Read("NEW.BAK").empty());
  EXPECT_EQ(run.Files(), (std::vector<std::string>{"NEW.BAK", "NEW.DAT"}));
}

TEST(TrackerFile, EveryFileOfTheLayoutIsSavedByteForByte) {
  Bytes kept = LedgerFile(3);
  kept[0] = '*';  // another header around the signature
  kept[20] = '-';
  // Offset 31 is the 27 header bytes plus the count and the method, two bytes each; offset 57 is
  // the 55 bytes before the first line plus its two-byte number. Both begin a packed date, whose
  // time half comes first.
  kept[31] = 0x7F;  // time halves that are not 0
  kept[57] = 0x01;
  kept[120] = 0x00;  // an exponent of 0 with other bytes set
  TrackerRun run;
  run.Write("KEPT.DAT", kept);
  run.Open();
  run.machine.Keys("KEPT.DAT{Enter}");
  ASSERT_TRUE(run.done);
  // Saving from a second machine, with its own copy of the file, shows that the items carry all
  // that a save needs.
  TrackerRun save;
  save.Write("KEPT.DAT", kept);
  save.items = std::move(run.items);
  EXPECT_EQ(tracker::ParseTrackerImage(save.items), tracker::LedgerFit::Whole);
  tracker::StoreLineCount(save.items.image, save.items.ledger.header.lineCount);
  save.Save();
  ASSERT_TRUE(save.machine.Finished());
  EXPECT_EQ(save.Read("KEPT.DAT"), kept);
  EXPECT_EQ(save.Read("KEPT.BAK"), kept);
}

TEST(TrackerFile, ALineCountPastTheDataReadsTheLinesThereAre) {
  TrackerRun run;
  EXPECT_EQ(run.Load(LedgerFile(2, 5)), tracker::LedgerFit::Short);
  EXPECT_EQ(run.items.ledger.header.lineCount, 2);
  EXPECT_EQ(run.items.image.cursor, 115);
  // The image still says 5 after parsing; without this step the saved file would promise lines it
  // does not hold.
  tracker::StoreLineCount(run.items.image, run.items.ledger.header.lineCount);
  run.items.path = "LOAN.DAT";
  run.Save();
  EXPECT_EQ(run.Read("LOAN.DAT"), LedgerFile(2));
}

// The tracker reads every line a file holds and tells when the table cannot
// take them; other readers stop at the table's 481.
TEST(TrackerFile, ALedgerLongerThanTheTableIsReadWhole) {
  const struct {
    int lines, stored;
    tracker::LedgerFit fit;
    int read;
  } cases[] = {
      {481, 481, tracker::LedgerFit::Whole, 481},
      {482, 482, tracker::LedgerFit::TooLong, 482},
      {500, 600, tracker::LedgerFit::TooLong, 500},
      {300, 600, tracker::LedgerFit::Short, 300},
  };
  // The lines read are the smaller of those present and those promised. TooLong outranks Short:
  // 500 lines with 600 promised lack some, but already pass the table's 481.
  for (const auto& c : cases) {
    TrackerRun run;
    const Bytes file = LedgerFile(c.lines, c.stored);
    EXPECT_EQ(run.Load(file), c.fit) << c.lines;
    EXPECT_EQ(run.items.ledger.lines.size(), static_cast<std::size_t>(c.read)) << c.lines;
    EXPECT_EQ(run.items.ledger.header.lineCount, c.read) << c.lines;
    EXPECT_EQ(run.items.image.cursor, 55 + 30 * c.read) << c.lines;
    EXPECT_EQ(tracker::ParseLedger(file).ledger.lines.size(),
              static_cast<std::size_t>(std::min(c.read, 481)))
        << c.lines;
  }
}

// A save that cannot write leaves the file and its backup as they were.
void ExpectFailedSave(TrackerRun& run, const Bytes& old, int code, const std::string& reason) {
  ASSERT_FALSE(run.machine.Finished());  // the box waits for a key
  EXPECT_EQ(run.machine.Text(19, 6, static_cast<int>(reason.size())), reason);
  EXPECT_EQ(run.machine.Text(19, 7, 37), "The ledger file on disk is as it was.");
  EXPECT_EQ(run.machine.Text(19, 8, 16), "Press any key...");
  run.machine.Keys("{Enter}");
  ASSERT_TRUE(run.machine.Finished());
  EXPECT_EQ(run.code, code);
  EXPECT_EQ(run.machine.Attr(19, 6), kColors.WorkBack * 17);
  EXPECT_EQ(run.Read("LOAN.DAT"), old);
  EXPECT_EQ(run.Read("LOAN.BAK"), (Bytes{1, 2, 3}));
  // A leftover temporary file would show up as a third name.
  EXPECT_EQ(run.Files(), (std::vector<std::string>{"LOAN.BAK", "LOAN.DAT"}));
}

TEST(TrackerFile, AFailedSaveKeepsTheOldFile) {
  const Bytes old = LedgerFile(2);
  {
    TrackerRun run;
    run.Write("LOAN.DAT", old);
    run.Write("LOAN.BAK", {1, 2, 3});
    run.Load(LedgerFile(3));
    run.items.path = "LOAN.DAT";
    // LOAN.DAT itself stays writable; what is denied is making or renaming entries in its
    // directory.
    fs::permissions(run.dir, fs::perms::owner_read | fs::perms::owner_exec);
    run.Save();
    ExpectFailedSave(run, old, pc::dos_error::kAccessDenied, "ERROR:  Not saved, access denied.");
    // Given back before the machine goes away, since nothing can be deleted from a directory that
    // lacks write permission.
    fs::permissions(run.dir, fs::perms::owner_all);
  }
  {
    // A disk with room for no more than 100 bytes of a file.
    TrackerRun run;
    run.Write("LOAN.DAT", old);
    run.Write("LOAN.BAK", {1, 2, 3});
    run.Load(LedgerFile(3));
    run.items.path = "LOAN.DAT";
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Writing past the limit raises SIGXFSZ, which by default would end the test process. With the
    // signal ignored the write fails with an error instead, and that is reported as a full disk.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 100 bytes is less than the 145 of the new ledger, so it cannot be written whole. Only the
    // soft limit drops, which lets an ordinary process raise it again afterwards.
    small.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The limit holds for the whole process, so it covers the save alone and is lifted before
    // anything is checked.
    run.Save();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    ExpectFailedSave(run, old, pc::dos_error::kDiskFull, "ERROR:  Not saved, disk full.");
  }
}

}  // namespace
