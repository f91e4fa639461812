#pragma once
#include "cli/command.h"

namespace cli {

// quidqt-cli calc KIND: one subcommand of calc for each calculator of the
// screens, by the name in its record, with an option for each of its prompts.
void AddCalculatorCommands(Command& calc);

}  // namespace cli
