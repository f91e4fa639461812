#include "calc/special_cases.h"

#include "output/text_fields.h"
#include "pc/pc.h"

namespace calc {
namespace {

// The two message rows at the top, black; the question then goes on row 3.
void ClearMessageRows(pc::Crt& crt) {
  crt.Window(1, 1, 80, 2);
  crt.SetTextAttr(0);
  crt.ClrScr();
}

// The payment never repays the loan: the message blinks for a moment, then
// stays with the least payment that would.
void ShowInfiniteDiversion(pc::Pc& pc, double minimum_payment) {
  pc::Crt& crt = pc.crt;
  ClearMessageRows(crt);
  crt.TextColor(140);
  crt.Write("Infinite Diversion...");
  pc.timer.Delay(1200);
  crt.DelLine();
  crt.GotoXY(1, crt.WhereY());
  crt.SetTextAttr(0);
  crt.TextColor(12);
  crt.WriteLn("Infinite Diversion...");
  crt.Write("Minimum Payment:  $ " + output::FixedText(minimum_payment, 0, 2));
  crt.Window(1, 3, 80, 3);
}

// A term beyond the 32-bit count of payments: told in full instead of a row.
void ShowTermTooLong(pc::Crt& crt, double months) {
  ClearMessageRows(crt);
  crt.TextColor(12);
  crt.WriteLn("Term exceeds 2147483647 payments...");
  crt.Write("Payments needed:  " + output::FixedText(months, 0, 0));
  crt.Window(1, 3, 80, 3);
}

// F7 at a zero rate: the principal never grows.
void ShowNoChange(pc::Crt& crt) {
  crt.ClrScr();
  crt.WriteLn();
  crt.WriteLn("No change in Principle.");
  crt.WriteLn("Interest Rate = 0");
}

void ShowOneBillion(pc::Crt& crt) {
  crt.ClrScr();
  crt.WriteLn("Maturity value equals or exceeds $1 billion.");
}

// Alt-F9 when the withdrawal does not exceed the interest: the sum never
// runs out.
void ShowInfiniteDivergence(pc::Crt& crt, double minimum_withdrawal) {
  crt.ClrScr();
  crt.TextColor(12);
  crt.WriteLn("Infinite Divergence...");
  crt.WriteLn("If these values are correct, your account cannot decrease significantly.");
  crt.WriteLn("Minimum Reasonable Withdrawl:  $ " + output::FixedText(minimum_withdrawal, 0, 2));
}

}  // namespace

void ShowSpecialCase(pc::Pc& pc, const SpecialCaseMessage& message) {
  switch (message.kind) {
    case SpecialCase::InfiniteDiversion:
      return ShowInfiniteDiversion(pc, message.figure);
    case SpecialCase::TermTooLong:
      return ShowTermTooLong(pc.crt, message.figure);
    case SpecialCase::NoChangeInPrincipal:
      return ShowNoChange(pc.crt);
    case SpecialCase::OverOneBillion:
      return ShowOneBillion(pc.crt);
    case SpecialCase::InfiniteDivergence:
      return ShowInfiniteDivergence(pc.crt, message.figure);
  }
}

}  // namespace calc
