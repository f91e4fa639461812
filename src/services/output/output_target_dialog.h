#pragma once
#include "engine/output/output_target.h"
#include "services/settings/screen.h"

namespace output {

// The Alt-P dialog: a box over the screen asks where results go, P the
// printer (selected only after a live test finds it ready), S the screen;
// any other answer changes nothing. The answer stays 1.2 seconds (not after
// ESC). The caller redraws its screen.
void OutputTargetDialog(settings::Screen screen, OutputTarget& target);

// "No changes..." in the middle of the dialog's box.
void NoChangesNotice(settings::Screen screen);

}  // namespace output
