#pragma once

namespace CLI {
class App;
}

namespace cli {

class Commands;

// quidqt-cli calc rate: the annual rate of a loan from its principal, monthly
// payment and number of payments, under method A or E.
void AddRateCommand(CLI::App& calc, Commands& commands);

}  // namespace cli
