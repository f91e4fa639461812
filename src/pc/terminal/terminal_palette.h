#pragma once
#include <cstdint>

// The PC's sixteen text colours on a host terminal.
namespace pc {

// How many colours the terminal can show, as the front-end uses them.
enum class ColourDepth { Xterm256, Ansi16, Ansi8, Mono };

struct Rgb {
  int r, g, b;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

// The VGA text palette (colour 6 is brown, not dark yellow).
Rgb VgaColour(int pcColour);

// The colour of xterm's palette numbered 16-255 (the 6 x 6 x 6 cube and the
// grey ramp).
Rgb Xterm256Colour(int index);

// The xterm colour of 16-255 nearest to the PC colour. Colours 0-15 are never
// chosen: themes redefine them.
int NearestXterm256(int pcColour);

// The ANSI colour number (red 1, blue 4) of a PC colour (blue 1, red 4);
// bright PC colours 8-15 give the bright ANSI colours 8-15.
int AnsiColour(int pcColour);

}  // namespace pc
