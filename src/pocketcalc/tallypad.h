#pragma once
#include "pc/machine/pc_fwd.h"

namespace pocketcalc {

// The whole run of TALLYPAD: the keypad pops up over the right part of the
// screen, calculates until Esc, and puts back what it covered. Answers the
// exit code, always 0.
int RunTallypad(pc::Pc& pc);

}  // namespace pocketcalc
