/*
 * Clears the full screen or just the current window; the background is set before ClrScr in both,
 * because ClrScr fills with the current one.
 */
#include "services/output/screen_areas.h"

#include "pc/machine/pc.h"
#include "services/settings/color_scheme.h"

namespace output {

void ClearWholeScreen(pc::Pc& pc, std::uint8_t colour) {
  pc.crt.Window(1, 1, 80, 25);
  pc.crt.SetBackgroundWhole(colour);
  pc.crt.ClrScr();
}

void ClearWorkArea(settings::Screen screen) {
  pc::Crt& crt = screen.pc.crt;
  crt.SetBackgroundWhole(screen.colors.WorkBack);
  crt.ClrScr();
  crt.TextColor(screen.colors.PromptText);
}

}  // namespace output
