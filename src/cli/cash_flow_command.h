#pragma once
#include "cli/ledger_file.h"

namespace CLI {
class App;
}

namespace cli {

class Commands;

// calc npv, irr, xnpv and xirr: the net present value of cash flows and the
// rate at which it is zero, one flow a period or dated. xnpv and xirr read
// a CSV file of flows with read.
void AddCashFlowCommands(CLI::App& calc, Commands& commands, const FileReader& read);

}  // namespace cli
