#pragma once

#include "services/settings/color_scheme.h"
#include "services/settings/screen.h"

namespace help {

// The full-screen help viewer: shows the help text 20 lines at a time,
// scrolls it with Up and Down, pages it with PgUp and PgDn (one line of
// overlap), goes to its top with Home and its end with End, and to the
// headings of sections 1 to 9 with Alt-1 to Alt-9. Esc or F5 leave it.
// The screen under the viewer is not restored: the caller puts back or
// redraws its own screen, colours, window and cursor. Ends with the whole
// screen as the window.
void ShowHelp(settings::Screen screen);

}  // namespace help
