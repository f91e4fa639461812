#pragma once
#include "pc/machine/pc_fwd.h"

namespace shell {

struct QuidqtState;

// The whole run of QUIDQT: start-up, the main loop, shut-down. Answers the
// exit code.
int RunQuidqt(pc::Pc& pc);

// The start-up screens.
bool CheckDosVersion(pc::Pc& pc);  // false: the user chose to stop
void ShowTitleBox(pc::Pc& pc);
void ShowDisclaimer(pc::Pc& pc);

// One extended key of the main loop, by scan code.
void Dispatch(pc::Pc& pc, QuidqtState& state, int scan);

}  // namespace shell
