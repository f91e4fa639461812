#pragma once

namespace CLI {
class App;
}

namespace cli {

class Commands;

// quidqt-cli calc KIND: one subcommand for each calculator of the screens,
// by the name in its record, with an option for each of its prompts.
// Answers the calc subcommand, under which calc rate and calc schedule go.
CLI::App& AddCalcCommand(CLI::App& app, Commands& commands);

}  // namespace cli
