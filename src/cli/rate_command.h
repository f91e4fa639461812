#pragma once
#include "cli/command.h"

namespace cli {

// quidqt-cli calc rate: the annual rate of a loan from its principal, monthly
// payment and number of payments, under method A or E.
void AddRateCommand(Command& calc);

}  // namespace cli
