#pragma once
#include "cli/command.h"
#include "cli/ledger_file.h"

namespace cli {

// calc npv, irr, xnpv and xirr: the net present value of cash flows and the
// rate at which it is zero, one flow a period or dated. xnpv and xirr read
// a CSV file of flows with read.
void AddCashFlowCommands(Command& calc, const FileReader& read);

}  // namespace cli
