#include <cstdio>
#include <string>

#include "pc/pc.h"
#include "pc/shared_video.h"
#include "pc/terminal.h"
#include "pocketcalc/tallypad.h"

// Started by QUIDQT, TALLYPAD shares its screen and pops up over it; run
// alone, it starts over a blank screen.
int main() {
  std::string error;
  auto terminal = pc::Terminal::Open(&error);
  if (!terminal) {
    std::fprintf(stderr, "tallypad: %s\n", error.c_str());
    return 1;
  }
  pc::Pc machine(*terminal, pc::HostPcConfig(), pc::InheritedVideoBlock());
  return pocketcalc::RunTallypad(machine);
}
