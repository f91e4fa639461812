#pragma once
#include <string>
#include <vector>

// What the terminal shows while it is too small for the PC's screen.
namespace pc {

// The screen fits a terminal of at least 80 x 25.
bool ScreenFits(int columns, int rows);

// The notice for a terminal of that size, in lines of at most `columns`
// characters, broken between words (a word longer than a line is cut), and
// no more lines than the terminal has.
std::vector<std::string> SizeNotice(int columns, int rows);

}  // namespace pc
