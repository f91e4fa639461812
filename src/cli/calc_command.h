#pragma once
#include "cli/command.h"

namespace cli {

// quidqt-cli calc KIND: one subcommand for each calculator of the screens,
// by the name in its record, with an option for each of its prompts.
// Answers the calc subcommand, under which calc rate and calc schedule go.
Command AddCalcCommand(Command& program);

}  // namespace cli
