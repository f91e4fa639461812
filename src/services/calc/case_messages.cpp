#include "services/calc/case_messages.h"

#include <string>
#include <vector>

#include "engine/calc/case_message_text.h"
#include "pc/machine/pc.h"

namespace calc {
namespace {

using Lines = std::vector<std::string>;

// The two message rows at the top, black; the question then goes on row 3.
void ClearMessageRows(pc::Crt& crt) {
  crt.Window(1, 1, 80, 2);
  crt.SetTextAttr(0);
  crt.ClrScr();
}

// The payment never repays the loan: the message blinks for a moment, then
// stays with the least payment that would.
void ShowInfiniteDiversion(pc::Pc& pc, const Lines& lines) {
  pc::Crt& crt = pc.crt;
  ClearMessageRows(crt);
  crt.TextColor(140);
  crt.Write(lines[0]);
  pc.timer.Delay(1200);
  crt.DelLine();
  crt.GotoXY(1, crt.WhereY());
  crt.SetTextAttr(0);
  crt.TextColor(12);
  crt.WriteLn(lines[0]);
  crt.Write(lines[1]);
  crt.Window(1, 3, 80, 3);
}

// A term beyond the 32-bit count of payments: told in full instead of a row.
void ShowTermTooLong(pc::Crt& crt, const Lines& lines) {
  ClearMessageRows(crt);
  crt.TextColor(12);
  crt.WriteLn(lines[0]);
  crt.Write(lines[1]);
  crt.Window(1, 3, 80, 3);
}

// F7 at a zero rate (the principal never grows) and Alt-F7 beyond a billion:
// in the current colours, F7's after an empty line. Alt-F9 when the
// withdrawal does not exceed the interest (the sum never runs out): in red.
void ShowInWindow(pc::Crt& crt, const Lines& lines, bool emptyLineFirst, bool red) {
  crt.ClrScr();
  if (red) crt.TextColor(12);
  if (emptyLineFirst) crt.WriteLn();
  for (const std::string& line : lines) crt.WriteLn(line);
}

}  // namespace

void ShowSpecialCase(pc::Pc& pc, const SpecialCaseMessage& message) {
  const Lines lines = SpecialCaseLines(message);
  switch (message.kind) {
    case SpecialCase::InfiniteDiversion:
      return ShowInfiniteDiversion(pc, lines);
    case SpecialCase::TermTooLong:
      return ShowTermTooLong(pc.crt, lines);
    case SpecialCase::NoChangeInPrincipal:
      return ShowInWindow(pc.crt, lines, true, false);
    case SpecialCase::OverOneBillion:
      return ShowInWindow(pc.crt, lines, false, false);
    case SpecialCase::InfiniteDivergence:
      return ShowInWindow(pc.crt, lines, false, true);
  }
}

}  // namespace calc
