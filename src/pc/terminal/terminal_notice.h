#pragma once
#include <string>
#include <vector>

#include "pc/keys/bios_key.h"

// What the terminal shows while it is too small for the PC's screen, and the
// keys that leave the program from there.
namespace pc {

// The screen fits a terminal of at least 80 x 25.
bool ScreenFits(int columns, int rows);

// How the notice offers to leave. Before the program has had a key nothing
// can be lost, and one leaving key ends it; once it has, two in a row do,
// the first making the notice ask for the second.
enum class NoticeLeave { Once, Twice, Again };

// Esc, Ctrl-C, q (either case) and Alt-Q.
bool LeavesNotice(BiosKey key);

// The sentence that says the terminal is too small.
std::string SizeSentence(int columns, int rows);

// The notice for a terminal of that size: the size sentence, then how to go
// on or leave on a line of its own, in lines of at most `columns` characters
// broken between words (a word longer than a line is cut), and no more lines
// than the terminal has.
std::vector<std::string> SizeNotice(int columns, int rows, NoticeLeave leave);

}  // namespace pc
