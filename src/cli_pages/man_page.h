#pragma once
#include <string>
#include <string_view>

#include "cli_pages/command_page.h"

namespace cli_pages {

// The manual page (section 1, man(7) macros) of the program the tree
// describes: its synopsis, description and footer, its options, and every
// command with its own options, as their --help tells them; SEE ALSO
// names quidqt(1) and hledger(1).
std::string ManPage(const CommandPage& program, std::string_view versionLine,
                    std::string_view date);

// A text as roff text: backslashes and hyphens escaped, and a control
// character at a line's start made plain.
std::string RoffText(std::string_view text);

}  // namespace cli_pages
