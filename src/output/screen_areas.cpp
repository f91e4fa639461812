/*
 * Clears the 80 by 25 screen and leaves the full-screen window set.
 */
#include "output/screen_areas.h"

#include "pc/pc.h"

namespace output {

void ClearWholeScreen(pc::Pc& pc, std::uint8_t colour) {
  pc.crt.Window(1, 1, 80, 25);
  pc.crt.SetBackgroundWhole(colour);
  pc.crt.ClrScr();
}

}  // namespace output
