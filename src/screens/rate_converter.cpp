/*
 * Converts an annual interest rate between its simple and compound forms beneath a page of
 * explanation. Control runs straight through: the page, a two-row box that asks the rate and the
 * compoundings per year, the S or C question, then the result in the same two rows until a key is
 * pressed. Each stage sets the text window and colours that the next one writes in, so their order
 * matters. ESC before the result returns at once, without setting the whole screen as the window
 * again.
 */
#include "screens/rate_converter.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/calc/power.h"
#include "engine/calc/rate_formulas.h"
#include "engine/output/text_fields.h"
#include "entry/value_prompts.h"
#include "pc/keys/scan_codes.h"
#include "pc/machine/pc.h"
#include "services/entry/any_key.h"

namespace calc {
namespace {

constexpr std::uint8_t kScreenAttr = 0x74;  // red on light grey
// Text and background are both 7, the grey behind the explanation, so clearing with it makes the
// wide prompt box vanish into the page.
constexpr std::uint8_t kBoxShadeAttr = 0x77;

constexpr const char* kTitle = "CONVERT BETWEEN SIMPLE AND COMPOUND ANNUAL INTEREST RATES";

// The title and these 20 lines fill rows 1 to 21, just above the box in rows 22 and 23. A line
// more or less, or one wider than the window's 78 columns, would shift everything below it.
constexpr const char* kExplanation[] = {
    "Interest rates come in two forms:  1) the Simple interest rate (also",
    "called the Nominal rate), 2) the Compound interest rate.  The most common",
    "form of declaration of these rates is the ANNUAL interest rate (although",
    "credit cards often quote a monthly percentage rate [MPR].  Do not let this",
    "throw you. Simply multiply the MPR by 12 to get the annual percentage rate",
    "[APR]).",
    "The simple annual interest rate is the amount of interest paid to your",
    "account at the end of the year.",
    "The compound annual interest rate takes into account a compounding frequency",
    "(that is, interest paid to your account) more often than once per year.",
    "Look at the following examples:",
    "   1) $10,000.00 at 7.00% simple annual rate is worth $10,700.00 at the end",
    "      of the year ($10,000.00 original principal plus $700.00 interest).",
    "   2) $10,000.00 at 7.00% simple annual rate compounded quarterly is worth",
    "      $10,719.00 at the end of the year ($10,000.00 original principle plus",
    "      $719.00 interest {1st qtr: $175,  2nd qtr: $178,  3rd qtr: $181,  4th",
    "      qtr: $185}).  This is actually the same as a compound annual rate of",
    "      7.19%",
    "Simply, a compound annual rate is the same as a simple annual rate that is",
    "compounded a specific number of times.",
};

constexpr const char* kBottomLine =
    "CONVERT BETWEEN INTEREST RATES                                 ESC to Quit";

enum class Wanted { None, Simple, Compound };

// The result row of the box takes 30 characters: a 31st would wrap and push
// the row out of the two-row box.
constexpr std::size_t kResultWidth = 30;

void ShowExplanation(pc::Crt& crt) {
  crt.Window(1, 1, 80, 25);
  crt.SetTextAttr(kScreenAttr);
  crt.ClrScr();
  crt.Window(3, 1, 80, 25);
  crt.WriteLn(output::RightAligned(kTitle, 68));
  for (const char* line : kExplanation) crt.WriteLn(line);
  // The cursor stands on row 22 after the explanation; three empty lines bring it to row 25 for
  // the bottom line.
  crt.WriteLn();
  crt.WriteLn();
  crt.WriteLn();
  // Written without a line end, which on the last row would scroll the title off the screen.
  crt.Write(kBottomLine);
}

// The S/C question; None after ESC.
Wanted AskWhichRate(pc::Pc& pc) {
  pc.crt.Write("Calculate (S)imple or (C)ompound rate:  ");
  for (;;) {
    const std::uint8_t key = pc.keyboard.ReadKey();
    if (key == 0) {
      // The scan code is read and dropped. Otherwise Del, whose scan code 83 is also the letter S,
      // would answer the question.
      pc.keyboard.ReadKey();
      continue;
    }
    if (key == pc::key_char::Esc) return Wanted::None;
    if (key == 'C' || key == 'c' || key == 'S' || key == 's') {
      pc.crt.WriteLn(std::string(1, static_cast<char>(key)));
      return key == 'C' || key == 'c' ? Wanted::Compound : Wanted::Simple;
    }
  }
}

// The label, the rate with two decimals and "%". A rate too large for the row
// (a tiny compounding frequency can give one) fills its room with asterisks.
std::string ResultLine(Wanted wanted, double rate) {
  const std::string label =
      wanted == Wanted::Compound ? "Compound Rate is:  " : "Simple Rate is:  ";
  // One character is kept for the percent sign. The compound label takes 19 of the 30, which
  // leaves 10 for the figure: 9999999.99 still fits, 10000000.00 becomes asterisks.
  const std::size_t room = kResultWidth - label.size() - 1;
  std::string figure = output::FixedText(rate, 0, 2);
  if (!std::isfinite(rate) || figure.size() > room) figure.assign(room, '*');
  return label + figure + "%";
}

void ShowResult(settings::Screen screen, Wanted wanted, double rate) {
  pc::Crt& crt = screen.pc.crt;
  // The prompt box is wider than the result box, so it is cleared to the page's grey first;
  // otherwise its ends would show on both sides.
  crt.Window(6, 22, 75, 23);
  crt.SetTextAttr(kBoxShadeAttr);
  crt.ClrScr();
  crt.Window(25, 22, 57, 23);
  crt.SetBackgroundWhole(screen.colors.WorkBack);
  crt.ClrScr();
  crt.TextColor(screen.colors.PromptText);
  // Set after the box is cleared, to leave a margin of two columns. It is 31 columns wide: the 30
  // of the result row and one for the cursor to rest in.
  crt.Window(27, 22, 57, 23);
  crt.TextColor(screen.colors.TableOddText);
  crt.WriteLn(ResultLine(wanted, rate));
  crt.TextColor(screen.colors.QuestionText);
  crt.ClrEol();
  crt.Write("Press any key to continue...");
  entry::WaitForAnyKey(screen.pc);
  crt.Window(1, 1, 80, 25);
}

}  // namespace

void ConvertInterestRates(settings::Screen screen) {
  pc::Crt& crt = screen.pc.crt;
  ShowExplanation(screen.pc.crt);
  crt.Window(6, 22, 75, 23);
  crt.SetBackgroundWhole(screen.colors.WorkBack);
  crt.ClrScr();
  crt.TextColor(screen.colors.PromptText);
  // The box is already painted from column 6; the narrower window only indents the prompts.
  crt.Window(8, 22, 75, 23);

  const std::optional<double> r = entry::AskValue(screen, CalcInput::Rate, 0);
  if (!r) return;
  const std::optional<double> m = entry::AskValue(screen, CalcInput::Compoundings, 0);
  if (!m) return;

  const Wanted wanted = AskWhichRate(screen.pc);
  if (wanted == Wanted::None) return;
  const std::optional<double> rate =
      wanted == Wanted::Compound ? CompoundRateOf(*r, *m) : SimpleRateOf(*r, *m);
  if (!rate) crt.WriteLn(kImaginaryNumberNote);
  ShowResult(screen, wanted, rate.value_or(0));
}

}  // namespace calc
