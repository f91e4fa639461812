#pragma once
#include "pc/machine/pc_fwd.h"

namespace entry {

// Reads one key and discards it; an extended key's scan code is read too.
void WaitForAnyKey(pc::Pc& pc);

}  // namespace entry
