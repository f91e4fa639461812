/*
 * Explains the two ways of calculating a loan and lets the user choose between them. The
 * explanation is a table of rows drawn on the cleared screen, and the question then gets a window
 * of its own on the two rows below. The key loop runs until A, E or ESC, and only the letters
 * write to the caller's method. Nothing is returned, so a caller that must know whether the method
 * changed has to compare it before and after.
 */
#include "services/help/loan_methods.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/calc/loan_method.h"
#include "engine/output/text_fields.h"
#include "pc/keys/box_chars.h"
#include "pc/keys/scan_codes.h"
#include "pc/machine/pc.h"

namespace help {
namespace {

constexpr char kBar = pc::kSingleLine.vertical;

// One row of the explanation. As each row is written from column 1, width is also the screen
// column its last character stands in.
struct ExplanationLine {
  int width;  // 0: an empty row
  std::string_view text;
  // The comparison's rows: the bar, then the second column.
  std::optional<std::string_view> afterBar = std::nullopt;
};

// The explanation, one row each from row 1, right-aligned in its width. In
// the comparison the bar stands in column 30 of each text.
constexpr ExplanationLine kExplanation[] = {
    {66, "QUIDQUOTIENT has two different modes for loan calculation, and"},
    {70, "the results for each vary slightly.  The first, used by many banks"},
    {70, "and loan institutions, is the method of add-on installments.  With"},
    {71, "this mode, payments will generally be slightly higher than with the"},
    {72, "second mode.  This is because interest is compounded over the entire"},
    {70, "loan period.  This means interest is charged on the unpaid balance"},
    {46, "rather than on the unpaid principle alone."},
    {0, ""},
    {67, "The second is the method of equal principle reductions in which"},
    {69, "interest is charged on the unpaid principle only.  No compounding"},
    {71, "of interest is done.  The principle is reduced by a constant amount"},
    {69, "each time.  The payments are slightly lower because less interest"},
    {44, "is generated over the total loan period."},
    {0, ""},
    {52, "Principle:      $8,000.00"},
    {49, "Interest Rate:  10.00%"},
    {45, "# of Payments:  60"},
    {0, ""},
    {69, "     ADD-ON INSTALLMENTS     ", "  EQUAL PRINCIPLE REDUCTION  "},
    {69, "     -------------------     ", "  -------------------------  "},
    {40, "                             ", ""},  // the bar alone
    {69, "  Total Interest: $2,198.58  ", "  Total Interest:  $2,033.33 "},
    {69, "  Payment Amount: $  169.98  ", "  Payment Amount:  $  167.22 "},
};

void ShowExplanation(pc::Crt& crt, const settings::ColorScheme& colors) {
  crt.Window(1, 1, 80, 25);
  // ClrScr fills the window with the current background, so the colour has to be set before it.
  crt.SetBackgroundWhole(colors.WorkBack);
  crt.ClrScr();
  crt.TextColor(colors.PromptText);
  int row = 1;
  // The 23 entries fill rows 1 to 23. One more would land on row 24, which ShowQuestion clears for
  // its own window.
  for (const ExplanationLine& line : kExplanation) {
    std::string text(line.text);
    // An empty second column still counts as present and gets its bar. The row with the bar alone
    // has 30 characters set in 40, so the bar stands in column 40; the full rows have 59 set in
    // 69, which puts theirs at 10 + 30, the same column.
    if (line.afterBar) text.append(1, kBar).append(*line.afterBar);
    crt.GotoXY(1, row++);
    crt.Write(output::RightAligned(text, line.width));
  }
}

void ShowQuestion(pc::Crt& crt, const settings::ColorScheme& colors) {
  crt.Window(1, 24, 80, 25);
  crt.SetBackgroundWhole(colors.MenuBack);
  crt.ClrScr();
  crt.TextColor(colors.MenuText);
  // The hint on the right is written before the question, so that the cursor ends behind the
  // question, where the answer is awaited. Row 1 here is screen row 24.
  crt.GotoXY(60, 1);
  crt.Write("ESC to Exit");
  crt.GotoXY(9, 1);
  crt.Write("Do you wish to change modes ");
  WriteMethodChoice(crt, colors, colors.MenuText);
}

}  // namespace

// Changes only the text colour and leaves textColour set at the end; the background is the one the
// caller chose.
void WriteMethodChoice(pc::Crt& crt, const settings::ColorScheme& colors, std::uint8_t textColour) {
  crt.Write("(");
  crt.TextColor(colors.MenuHotLetter);
  crt.Write("A");
  crt.TextColor(textColour);
  crt.Write("dd-On/");
  crt.TextColor(colors.MenuHotLetter);
  crt.Write("E");
  crt.TextColor(textColour);
  crt.Write("qual):  ");
}

void ExplainLoanMethods(settings::Screen screen, calc::CalcMethod& method) {
  ShowExplanation(screen.pc.crt, screen.colors);
  ShowQuestion(screen.pc.crt, screen.colors);
  // A break inside the switch leaves only the switch, so the flag is what ends the loop.
  for (bool done = false; !done;) {
    const std::uint8_t key = screen.pc.keyboard.ReadKey();
    switch (key) {
      case 0:
        screen.pc.keyboard.ReadKey();  // an extended key is ignored whole
        break;
      case pc::key_char::Esc:
        done = true;
        break;
      case 'A':
      case 'a':
        method = calc::CalcMethod::A;
        done = true;
        break;
      case 'E':
      case 'e':
        method = calc::CalcMethod::E;
        done = true;
        break;
      default:
        break;
    }
  }
  screen.pc.crt.Window(1, 1, 80, 25);
}

}  // namespace help
