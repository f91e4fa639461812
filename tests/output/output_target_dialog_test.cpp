/*
 * Runs the dialog that chooses between screen and printer with scripted keys, and checks its box,
 * the target it leaves and the time it takes. Most tests use a small program that calls the dialog
 * and then waits for one more key, so the screen can be examined before, during and after the
 * dialog. The last test opens it from the main loop instead and checks that the choice is
 * remembered.
 */
#include "services/output/output_target_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/output/output_target.h"
#include "pc/headless/headless.h"
#include "pc/headless/scripted_printer.h"
#include "services/settings/color_scheme.h"
#include "shell/quidqt.h"

namespace {

constexpr auto kScreen = output::OutputTarget::Screen;
constexpr auto kPrinter = output::OutputTarget::Printer;

// The dialog run on its own; after it the program reads one more key.
struct Dialog {
  // Declared before machine because the constructor hands it over while machine is being
  // initialised. Without a fitted printer the machine gets null and this object stays unconnected.
  std::shared_ptr<pc::ScriptedPrinter> printer = std::make_shared<pc::ScriptedPrinter>();
  pc::Headless machine;
  settings::ColorScheme colors = settings::DefaultColors();
  output::OutputTarget target;
  bool returned = false;

  // Start is called in the body, once the members the program uses are initialised. When the
  // constructor returns, the box is drawn and waiting for a key. The program holds this object's
  // address, so a Dialog must stay where it was made.
  Dialog(output::OutputTarget target, bool fitted)
      : machine({.printer = fitted ? printer : nullptr}), target(target) {
    machine.Start([this](pc::Pc& pc) {
      // A plain target would name the constructor's parameter; the choice has to reach the member
      // that the tests read.
      output::OutputTargetDialog({pc, colors}, this->target);
      returned = true;
      // This wait keeps the program running after the dialog. A key the dialog failed to consume
      // would be read here and finish the program, which the Keys test detects.
      pc.keyboard.ReadKey();
      return 0;
    });
  }
  // The two lines inside the box.
  std::string Line(int row) const { return machine.Text(20, row, 42); }
};

// The text must not be longer than width, since the subtraction is unsigned and would wrap.
std::string Padded(const std::string& text, int width = 42) {
  return text + std::string(static_cast<std::size_t>(width) - text.size(), ' ');
}

TEST(OutputTargetDialog, TheBoxAndItsQuestion) {
  for (const output::OutputTarget target : {kScreen, kPrinter}) {
    Dialog dialog(target, true);
    const pc::Headless& machine = dialog.machine;
    EXPECT_EQ(machine.Text(18, 8, 46), "\xDA" + std::string(44, '\xC4') + "\xBF");
    // The borders are in columns 18 and 63. Line covers columns 20 to 61, so the expected row has
    // one blank cell on each side of the text.
    EXPECT_EQ(machine.Text(18, 9, 46),
              "\xB3" + std::string(44, ' ').replace(1, 42, dialog.Line(9)) + "\xB3");
    EXPECT_EQ(machine.Text(63, 10, 1), "\xB3");
    EXPECT_EQ(machine.Text(18, 11, 46), "\xC0" + std::string(44, '\xC4') + "\xD9");
    EXPECT_EQ(machine.Text(17, 8, 1), " ");
    EXPECT_EQ(machine.Text(64, 11, 1), " ");
    const std::string where = target == kScreen ? "SCREEN." : "PRINTER.";
    EXPECT_EQ(dialog.Line(9), Padded("Current output sent to " + where));
    EXPECT_EQ(dialog.Line(10), Padded("Send output to (P)rinter, or (S)creen:  "));
    // The question starts in column 20 and is 40 characters long with its two trailing blanks, so
    // the answer is typed in column 60.
    EXPECT_EQ(machine.CursorX(), 60);
    EXPECT_EQ(machine.Attr(20, 9), dialog.colors.MenuBack * 16 + dialog.colors.MenuText);
  }
}

// Each key: what the box shows when the dialog returns, the target after it,
// and whether it paused 1.2 seconds first.
TEST(OutputTargetDialog, Keys) {
  const std::string noChanges = "No changes...";
  struct Case {
    const char* name;
    output::OutputTarget before;
    bool fitted;
    std::string keys;
    std::string line9, line10;  // columns 20-61; empty: "No changes..." in its window
    output::OutputTarget after;
    bool pause;
  };
  const Case cases[] = {
      {"P, ready", kScreen, true, "P{Space}", "Press any key...Change to Printer.", "", kPrinter,
       true},
      {"p, ready", kScreen, true, "p{Space}", "Press any key...Change to Printer.", "", kPrinter,
       true},
      {"P, no printer", kScreen, false, "P{Space}", "", "", kScreen, true},
      {"P, already", kPrinter, true, "P", "", "", kPrinter, true},
      {"S", kPrinter, true, "s", "Send output to (P)rinter, or (S)creen:  s", "Change to Screen.",
       kScreen, true},
      {"S, already", kScreen, true, "S", "", "", kScreen, true},
      {"ESC", kPrinter, true, "{Esc}", "", "", kPrinter, false},
      {"F1, read whole", kScreen, true, "{F1}", "", "", kScreen, true},
      {"another key", kScreen, true, "x", "", "", kScreen, true},
  };
  for (const Case& c : cases) {
    Dialog dialog(c.before, c.fitted);
    // Read while the dialog already waits for its first key, so the difference is only the time
    // spent after the keys: exactly 1200, or 0 for ESC.
    const std::uint64_t start = dialog.machine.Clock();
    dialog.machine.Keys(c.keys);
    ASSERT_TRUE(dialog.returned) << c.name << "\n" << dialog.machine.Screen();
    EXPECT_FALSE(dialog.machine.Finished()) << c.name << ": a key was left over";
    EXPECT_EQ(dialog.target, c.after) << c.name;
    EXPECT_EQ(dialog.machine.Clock() - start, c.pause ? 1200u : 0u) << c.name;
    if (c.line9.empty()) {
      EXPECT_EQ(dialog.machine.Text(20, 9, 42), Padded("     " + noChanges))
          << c.name << "\n"
          << dialog.machine.Screen();
      EXPECT_EQ(dialog.machine.Text(20, 10, 42), Padded("")) << c.name;
    } else {
      EXPECT_EQ(dialog.Line(9), Padded(c.line9)) << c.name << "\n" << dialog.machine.Screen();
      EXPECT_EQ(dialog.Line(10), Padded(c.line10)) << c.name;
    }
  }
}

// P with no parallel port: the reason and "Press any key..." first.
TEST(OutputTargetDialog, PWithoutAPrinterSaysWhyBeforeNoChanges) {
  Dialog dialog(kScreen, false);
  // Only P is sent, so the dialog is still waiting when the error is examined.
  dialog.machine.Keys("P");
  EXPECT_EQ(dialog.Line(9), Padded("ERROR:  No printer found...")) << dialog.machine.Screen();
  EXPECT_EQ(dialog.Line(10), Padded("Press any key..."));
  EXPECT_FALSE(dialog.returned);
  dialog.machine.Keys("{Enter}");
  EXPECT_EQ(dialog.machine.Text(25, 9, 13), "No changes...");
  EXPECT_EQ(dialog.target, kScreen);
}

// From the main loop: Alt-P, then the menu bar and its screen again.
TEST(OutputTargetDialog, FromTheMainLoop) {
  const auto printer = std::make_shared<pc::ScriptedPrinter>();
  pc::Headless machine({.printer = printer});
  machine.Start(shell::RunQuidqt);
  machine.Keys("x");
  const std::string desktop = machine.Screen();
  machine.Keys("{Alt-P}");
  EXPECT_NE(machine.FindRow("Current output sent to SCREEN."), 0) << machine.Screen();
  machine.Keys("p{Space}");
  // Closing the dialog must restore the screen exactly as it was before Alt-P.
  EXPECT_EQ(machine.Screen(), desktop);
  machine.Keys("{Alt-P}");
  EXPECT_NE(machine.FindRow("Current output sent to PRINTER."), 0) << machine.Screen();
  machine.Keys("{Esc}{Alt-Q}");
  EXPECT_TRUE(machine.Finished());
}

}  // namespace
