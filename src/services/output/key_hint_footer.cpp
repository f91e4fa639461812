/*
 * Draws the key hints on the bottom five rows, then makes the twenty rows above them the window
 * for the work that follows.
 */
#include "services/output/key_hint_footer.h"

#include <string>

#include "engine/output/text_fields.h"
#include "pc/keys/box_chars.h"
#include "pc/machine/pc.h"
#include "services/settings/color_scheme.h"

namespace output {

void KeyHintFooter(settings::Screen screen, calc::FooterVariant variant) {
  pc::Crt& crt = screen.pc.crt;
  // A rule fills its row: the cursor goes on to the next.
  const std::string rule(80, pc::kSingleLine.horizontal);
  crt.Window(1, 21, 80, 25);
  crt.SetBackgroundWhole(screen.colors.FooterBack);
  crt.ClrScr();
  crt.TextColor(screen.colors.FooterText);
  crt.Write(rule);
  crt.WriteLn("  F5:  RETURN    F10:  HELP" +
              RightAligned("Alt-C:  Calculator      ESC to Exit Process", 51));
  if (variant == calc::FooterVariant::Loan) {
    crt.WriteLn("  Alt-M:  Change Calc. Mode" +
                RightAligned("Alt-N:  New Colors      Alt-P:  Printer", 47));
  } else {
    crt.WriteLn("  Alt-N:  New Colors" + RightAligned("Alt-P:  Printer", 30));
  }
  // This rule fills row 24 and the cursor moves on to row 25. The window needs that fifth row:
  // without it the move would scroll the upper rule away.
  crt.Write(rule);
  crt.Window(1, 1, 80, 20);
}

}  // namespace output
