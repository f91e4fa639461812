#pragma once
#include <string>

#include "cli_pages/command_page.h"

// The shell completions of the program the tree describes: its commands,
// their options, an option's choices ("A|E") and the files where a FILE is
// taken.
namespace cli_pages {

// For bash: a function for `complete -F`, answering COMPREPLY from
// COMP_WORDS and COMP_CWORD (bash-completion's completions directory).
std::string BashCompletion(const CommandPage& program);
// For zsh: an autoloaded #compdef file (a directory of fpath), a function
// for each command that tells _arguments its options.
std::string ZshCompletion(const CommandPage& program);
// For fish: `complete` lines (its vendor_completions.d directory).
std::string FishCompletion(const CommandPage& program);

}  // namespace cli_pages
