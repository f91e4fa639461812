/*
 * Runs help::ExplainLoanMethods on a headless machine to check its layout, its colours and how
 * keys change the method, then runs the whole shell to show that the next loan calculation follows
 * the choice. In the fixture tests Open comes first, keys follow, and the result is read from the
 * screen or from the method variable that the explanation writes to. The last test uses no fixture
 * and carries one machine through three calculations, so its key strings depend on their order.
 */
#include "services/help/loan_methods.h"

#include <gtest/gtest.h>

#include <string>

#include "pc/headless/headless.h"
#include "shell/quidqt.h"
#include "shell/quidqt_state.h"

namespace {

constexpr auto kMethodA = calc::CalcMethod::A;
constexpr auto kMethodE = calc::CalcMethod::E;

// The explanation over a fresh machine, the method the test's own.
struct LoanMethodsTest : ::testing::Test {
  pc::Headless machine;
  settings::ColorScheme colors = settings::DefaultColors();
  calc::CalcMethod method = kMethodA;

  // The lambda works on the fixture's own method, so a test can read the choice there once its
  // keys are sent.
  void Open(calc::CalcMethod start) {
    method = start;
    machine.Start([this](pc::Pc& pc) {
      help::ExplainLoanMethods({pc, colors}, method);
      return 0;
    });
  }
};

TEST_F(LoanMethodsTest, LinesRightAlignedWithTheComparisonBarInOneColumn) {
  Open(kMethodA);
  const std::string first = "QUIDQUOTIENT has two different modes for loan calculation, and";
  // The text ends at column 66: its 62 characters get 4 spaces in front, and 14 columns stay empty
  // behind.
  EXPECT_EQ(machine.Row(1), std::string(66 - first.size(), ' ') + first + std::string(14, ' '))
      << machine.Screen();
  EXPECT_EQ(machine.Text(1, 7, 10), "    rather");
  EXPECT_EQ(machine.Row(8), std::string(80, ' '));
  EXPECT_EQ(machine.Text(28, 15, 25), "Principle:      $8,000.00");
  EXPECT_EQ(machine.Text(28, 17, 18), "# of Payments:  60");
  // 0xB3 is the vertical line of the PC character set. In the rows below, 29 characters from
  // column 11 precede it, which puts it at column 40.
  for (int row = 19; row <= 23; ++row) EXPECT_EQ(machine.Char(40, row), 0xB3) << row;
  // The last comparison line stays above the question.
  EXPECT_EQ(machine.Text(11, 23, 59),
            "  Payment Amount: $  169.98  \xB3  Payment Amount:  $  167.22 ");
  EXPECT_EQ(machine.Text(11, 22, 59),
            "  Total Interest: $2,198.58  \xB3  Total Interest:  $2,033.33 ");
  const std::uint8_t prompt = colors.WorkBack * 16 + colors.PromptText;
  EXPECT_EQ(machine.Attr(1, 1), prompt);  // the padding is written too
  EXPECT_EQ(machine.Attr(40, 23), prompt);
  EXPECT_EQ(machine.Attr(80, 23), colors.WorkBack * 17);
}

TEST_F(LoanMethodsTest, QuestionInMenuColoursWithHotLetters) {
  Open(kMethodA);
  EXPECT_EQ(machine.Text(9, 24, 45), "Do you wish to change modes (Add-On/Equal):  ");
  EXPECT_EQ(machine.Text(60, 24, 11), "ESC to Exit");
  EXPECT_EQ(machine.Row(25), std::string(80, ' '));
  const std::uint8_t text = colors.MenuBack * 16 + colors.MenuText;
  const std::uint8_t hot = colors.MenuBack * 16 + colors.MenuHotLetter;
  EXPECT_EQ(machine.Attr(1, 24), colors.MenuBack * 17);
  EXPECT_EQ(machine.Attr(1, 25), colors.MenuBack * 17);
  EXPECT_EQ(machine.Attr(9, 24), text);
  // The question starts at column 9 and has 29 characters before the A, so that falls on column
  // 38, and the E comes 7 columns later.
  EXPECT_EQ(machine.Attr(38, 24), hot);   // A
  EXPECT_EQ(machine.Attr(39, 24), text);  // dd-On/
  EXPECT_EQ(machine.Attr(45, 24), hot);   // E
  EXPECT_EQ(machine.Attr(46, 24), text);  // qual
  EXPECT_EQ(machine.Attr(60, 24), text);
  // The question takes 45 columns from column 9, so the cursor waits right behind it.
  EXPECT_EQ(machine.CursorX(), 54);
  EXPECT_EQ(machine.CursorY(), 24);
}

TEST_F(LoanMethodsTest, KeysSetTheMethodOrLeaveIt) {
  struct Case {
    calc::CalcMethod start;
    const char* keys;
    calc::CalcMethod expected;
  };
  // clang-format off
  const Case cases[] = {
      {kMethodA, "e", kMethodE},     {kMethodA, "E", kMethodE},
      {kMethodE, "a", kMethodA},     {kMethodE, "A", kMethodA},
      {kMethodA, "a", kMethodA},     {kMethodE, "{Esc}", kMethodE},
      {kMethodA, "{Esc}", kMethodA},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each case gets its own machine and method; only the colours come from the fixture.
    pc::Headless run;
    calc::CalcMethod method = c.start;
    run.Start([&](pc::Pc& pc) {
      help::ExplainLoanMethods({pc, colors}, method);
      return 0;
    });
    run.Keys(c.keys);
    EXPECT_TRUE(run.Finished()) << c.keys;
    EXPECT_EQ(method, c.expected) << c.keys;
    EXPECT_EQ(run.Machine().crt.CurrentWindow(), (pc::WindowRect{1, 1, 80, 25}));
  }
}

TEST_F(LoanMethodsTest, OtherKeysAndExtendedKeysAreIgnored) {
  Open(kMethodA);
  // F5 is 0 then 63 ('?'); E's scan code 18 with a zero byte is Alt-E, not E.
  machine.Keys("{F1}{F5}{Alt-E}{Ctrl-F1}{Enter}x1 {key:0,30}");
  EXPECT_FALSE(machine.Finished());
  EXPECT_EQ(method, kMethodA);
  EXPECT_EQ(machine.Text(9, 24, 45), "Do you wish to change modes (Add-On/Equal):  ");
  // A valid letter still works, which shows that the ignored keys left nothing half read.
  machine.Keys("e");
  EXPECT_TRUE(machine.Finished());
  EXPECT_EQ(method, kMethodE);
}

// The explanation's worked comparison is what F1 computes by each method.
TEST(LoanMethodsFromTheMainLoop, TheNextLoanCalculationUsesTheChosenMethod) {
  pc::Headless machine;
  machine.Start(shell::RunQuidqt);
  machine.Keys("x");
  // Empties a prompt of up to eight characters, so that the typed number does not join what
  // already stands there.
  const std::string clear = "{End}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}";
  const std::string loan =
      "{F1}" + clear + "8000{Enter}" + clear + "10{Enter}" + clear + "60{Enter}";
  // The last amount is principal plus interest over the 60 payments: 10,198.58 / 60 gives 169.98
  // and 10,033.33 / 60 gives 167.22. The letter at the end names the method used.
  const std::string byA = "$      2,198.58    10.00%          60   $        169.98 A";
  const std::string byE = "$      2,033.33    10.00%          60   $        167.22 E";

  machine.Keys(loan);  // A at start
  EXPECT_NE(machine.FindRow(byA), 0) << machine.Screen();
  // Alt-M at the change-parameter question: the explanation, then the question again.
  machine.Keys("{Alt-M}");
  EXPECT_NE(machine.FindRow("Do you wish to change modes (Add-On/Equal):"), 0) << machine.Screen();
  machine.Keys("e");
  EXPECT_NE(machine.FindRow("Change Parameters (Y/N):"), 0) << machine.Screen();
  // Answers the change-parameter question, which would otherwise receive the keys of the next
  // loan.
  machine.Keys("n");
  machine.Keys(loan);
  EXPECT_NE(machine.FindRow(byE), 0) << machine.Screen();
  // This time Alt-M comes after the question has been answered, not while it waits.
  machine.Keys("n{Alt-M}a");
  machine.Keys(loan);
  EXPECT_NE(machine.FindRow(byA), 0) << machine.Screen();
  machine.Keys("n{Alt-Q}");
  EXPECT_TRUE(machine.Finished());
}

}  // namespace
