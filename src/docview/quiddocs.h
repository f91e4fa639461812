#pragma once
#include "pc/machine/pc_fwd.h"

namespace docview {

// The whole run of QUIDDOCS: the list of the twelve documents that lie beside
// the program, each read in a full-screen pager, until Esc or Alt-Q. Answers
// the exit code, always 0.
int RunQuiddocs(pc::Pc& pc);

}  // namespace docview
