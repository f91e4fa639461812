#pragma once
#include "services/settings/screen.h"

namespace dos {

// Alt-C: starts TALLYPAD.EXE over the screen as it stands, found in the
// current directory, else beside QUIDQT or in the installed program
// directory; when it cannot start, a box says so. The screen, window and
// cursor are as they were afterwards; callers set their colours again.
void RunPocketCalculator(settings::Screen screen);

// Alt-X: the command processor COMSPEC names (its first 30 characters), else
// SHELL or /bin/sh by their whole paths, on a cleared screen, until the user
// types EXIT. The screen is left as the shell left it.
void DosShell(settings::Screen screen);

// The box "ERROR:  (Dos #code)  Request denied!", until a key is pressed.
void ShowDosError(settings::Screen screen, int code);

}  // namespace dos
