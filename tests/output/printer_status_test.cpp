/*
 * Checks how a printer status byte becomes a status, how the wait for a printer explains itself
 * and ends, and how the one-line report picks an output target. The tests put a scripted printer
 * behind a headless machine, feed it status bytes and keys, and read back text, attributes and
 * cursor. The wait tests share a small program that stops at a key before it touches the printer.
 * That pause is when a test sets the status and records the screen, so both have to come before
 * the first key is sent.
 */
#include "services/output/printer_status.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/output/output_target.h"
#include "pc/headless/headless.h"
#include "pc/headless/scripted_printer.h"
#include "services/settings/color_scheme.h"

namespace {

constexpr auto kScreen = output::OutputTarget::Screen;
constexpr auto kPrinter = output::OutputTarget::Printer;

using output::PrinterStatus;

// The classes in their test order: the equipment list first, then the
// status byte.
TEST(QueryPrinterStatus, SixClassesFromTheEquipmentListAndTheStatusByte) {
  struct Case {
    bool fitted;
    std::uint8_t statusByte;
    PrinterStatus status;
  };
  // The bytes sit on the edges between classes: 31 is still an I/O error while 32 is a fault of
  // unknown source. 152 is 144 with one more bit set and no longer counts as ready. The last case
  // pairs the ready byte with no printer, so the equipment check has to win over the byte.
  const Case cases[] = {
      {true, 144, PrinterStatus::Ready},      {true, 208, PrinterStatus::OtherFault},
      {true, 56, PrinterStatus::PaperOut},    {true, 200, PrinterStatus::NotReady},
      {true, 0, PrinterStatus::IoError},      {true, 8, PrinterStatus::IoError},
      {true, 31, PrinterStatus::IoError},     {true, 32, PrinterStatus::OtherFault},
      {true, 152, PrinterStatus::OtherFault}, {false, 144, PrinterStatus::NoPrinter},
  };
  for (const Case& c : cases) {
    const auto printer = std::make_shared<pc::ScriptedPrinter>();
    printer->SetStatus(c.statusByte);
    pc::Headless machine({.printer = c.fitted ? printer : nullptr});
    const output::PrinterQuery query = output::QueryPrinterStatus(machine.Machine());
    EXPECT_EQ(query.status, c.status) << int(c.statusByte);
    EXPECT_EQ(query.notReady, c.status != PrinterStatus::Ready) << int(c.statusByte);
    // 16383 is 0x3FFF, so a larger 16-bit word has at least one of its top two bits set, where the
    // BIOS equipment word counts the printer ports.
    EXPECT_EQ(machine.Machine().printer.EquipmentWord() > 16383, c.fitted);
  }
}

// A program that draws a marked screen, waits for a key, then waits for the
// printer and waits for a key again.
struct WaitingProgram {
  // Declared before the machine, whose initialiser uses it; members are initialised in this order.
  std::shared_ptr<pc::ScriptedPrinter> printer = std::make_shared<pc::ScriptedPrinter>();
  pc::Headless machine{{.printer = printer}};
  settings::ColorScheme colors = settings::DefaultColors();
  // Stays empty until WaitForPrinter returns, so a result cannot be mistaken for a default.
  std::optional<output::PrinterWait> wait;
  bool done = false;

  // The program captures this, so the object has to stay where it was built while the program
  // runs.
  WaitingProgram() {
    machine.Start([this](pc::Pc& pc) {
      pc.crt.SetTextAttr(0x1E);
      for (int row = 1; row <= 25; ++row) {
        pc.crt.GotoXY(1, row);
        // 79 characters, because an 80th would wrap the cursor and scroll the screen on row 25.
        // Each row gets its own letter, from B on row 1 to Z on row 25, so a row restored to the
        // wrong place shows.
        pc.crt.Write(std::string(79, static_cast<char>('A' + row % 26)));
      }
      pc.crt.Window(5, 3, 70, 20);
      pc.crt.GotoXY(7, 4);
      pc.keyboard.ReadKey();
      wait = output::WaitForPrinter({pc, colors});
      done = true;
      // Keeps the program alive after the wait, so the test reads the screen as the wait left it.
      pc.keyboard.ReadKey();
      return 0;
    });
  }
};

// The message box says why; any key, an extended one too, tests again; the
// screen, window and cursor come back after every attempt.
TEST(WaitForPrinter, RetriesOnAnyKeyAndPutsTheScreenBack) {
  WaitingProgram program;
  pc::Headless& machine = program.machine;
  const std::string before = machine.Screen();
  program.printer->SetStatus(pc::lpt_status::kReady);
  // The two queued bytes answer the first two status tests, after x and after Up. The third, after
  // F1, gets the ready status set above, which makes the three tests counted at the end.
  program.printer->QueueStatuses({pc::lpt_status::kOffLine, 0xD0});
  machine.Keys("x");
  EXPECT_EQ(machine.Text(26, 10, 30), " Printer I/O error.           ") << machine.Screen();
  EXPECT_EQ(machine.Text(27, 11, 21), "Possibly not on-line.");
  EXPECT_EQ(machine.Text(27, 12, 21), "Press key to continue");
  EXPECT_EQ(machine.Text(27, 13, 17), "or ESC to EXIT:  ");
  // The 17 characters of the last line start in column 27 and end in 43, which leaves the cursor
  // in 44.
  EXPECT_EQ(machine.CursorX(), 44);
  EXPECT_EQ(machine.CursorY(), 13);
  const std::uint8_t box = program.colors.MenuBack * 16 + program.colors.MenuText;
  EXPECT_EQ(machine.Attr(27, 10), box);
  // Times 17 gives the same colour as background and foreground: b * 16 + b.
  EXPECT_EQ(machine.Attr(26, 9), program.colors.MenuBack * 17);
  // A screen line is 80 characters and a line end, so row 9 starts at 8 * 81 and column 25 is 24
  // further on.
  EXPECT_EQ(machine.Text(25, 9, 1), before.substr(8 * 81 + 24, 1));  // only columns 26-55
  machine.Keys("{Up}");  // tests again: 208 is a fault of its own
  // The message has 33 characters: 28 fill columns 27 to 54 and the other five wrap to the next
  // row.
  EXPECT_EQ(machine.Text(27, 10, 28), "Printer Error!  Source unkno") << machine.Screen();
  EXPECT_EQ(machine.Text(27, 11, 5), "wn...");
  EXPECT_FALSE(program.done);
  machine.Keys("{F1}");
  ASSERT_TRUE(program.done);
  EXPECT_EQ(program.wait, output::PrinterWait::Ready);
  EXPECT_EQ(machine.Screen(), before);
  // Cursor positions count from the window's corner: (7, 4) in a window at (5, 3) is column 5 + 6
  // = 11, row 3 + 3 = 6.
  EXPECT_EQ(machine.CursorX(), 11);
  EXPECT_EQ(machine.CursorY(), 6);
  const pc::WindowRect window = machine.Machine().crt.CurrentWindow();
  EXPECT_EQ(window, (pc::WindowRect{5, 3, 70, 20}));
  // The attribute is expected from the colour scheme, not as the 0x1E the program had set.
  EXPECT_EQ(machine.Machine().crt.TextAttr(),
            program.colors.WorkBack * 16 + program.colors.PromptText);
  EXPECT_EQ(program.printer->StatusTests(), 3);
}

TEST(WaitForPrinter, EscGivesUpAndAReadyPrinterShowsNothing) {
  struct Case {
    std::uint8_t statusByte;
    bool fitted;
    std::string shown;  // the first line in the box
    std::string keys;
    output::PrinterWait wait;
  };
  constexpr auto kGivenUp = output::PrinterWait::GivenUp;
  const Case cases[] = {
      {pc::lpt_status::kOutOfPaper, true, "Check Paper Out...", "{Esc}", kGivenUp},
      {pc::lpt_status::kNotReady, true, "Printer Not Ready...", "{Esc}", kGivenUp},
      {pc::lpt_status::kReady, false, "ERROR:  No printer found...", "{Esc}", kGivenUp},
      {pc::lpt_status::kReady, true, "", "", output::PrinterWait::Ready},
  };
  for (const Case& c : cases) {
    WaitingProgram program;
    // Swapped while the program still waits at its first key, before it has asked for the printer.
    if (!c.fitted) program.machine.Machine().printer = pc::Printer(nullptr);
    program.printer->SetStatus(c.statusByte);
    const std::string before = program.machine.Screen();
    program.machine.Keys("x");
    // The ready case has no box and needs no second key: x alone takes the program through the
    // wait.
    if (!c.shown.empty()) {
      EXPECT_EQ(program.machine.Text(27, 10, static_cast<int>(c.shown.size())), c.shown);
      EXPECT_FALSE(program.done);
      program.machine.Keys(c.keys);
    }
    EXPECT_TRUE(program.done) << c.shown;
    EXPECT_EQ(program.wait, c.wait) << c.shown;
    EXPECT_EQ(program.machine.Screen(), before) << c.shown;
  }
}

// ShowPrinterStatus writes one line and waits for a key; only a ready
// printer is selected.
TEST(ShowPrinterStatus, OneLineAndPressAnyKey) {
  struct Case {
    std::uint8_t statusByte;
    std::string line;
    output::OutputTarget selected;
  };
  const Case cases[] = {
      {144, "Printer Ready.", kPrinter},
      {8, "Printer I/O error.", kScreen},
      {56, "Check Paper Out...", kScreen},
      {200, "Printer Not Ready...", kScreen},
      {208, "Printer Error!  Source unknown...", kScreen},
  };
  for (const Case& c : cases) {
    const auto printer = std::make_shared<pc::ScriptedPrinter>();
    printer->SetStatus(c.statusByte);
    pc::Headless machine({.printer = printer});
    std::optional<output::OutputTarget> selected;
    bool done = false;
    machine.Start([&](pc::Pc& pc) {
      pc.crt.Window(10, 5, 60, 8);
      pc.crt.Write("old text");
      selected = output::ShowPrinterStatus(pc);
      done = true;
      return 0;
    });
    // The window is 60 - 10 + 1 = 51 columns wide. Comparing all of them shows that the line
    // starts at the left edge, over the old text, and that the rest is blank.
    EXPECT_EQ(machine.Text(10, 5, 51), c.line + std::string(51 - c.line.size(), ' '));
    EXPECT_EQ(machine.Text(10, 6, 17), "Press any key... ");
    EXPECT_FALSE(done);
    machine.Keys("{F2}");
    EXPECT_TRUE(done);
    EXPECT_EQ(selected, c.selected) << c.line;
  }
}

}  // namespace
