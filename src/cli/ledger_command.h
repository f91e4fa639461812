#pragma once
#include "cli/command.h"
#include "cli/ledger_file.h"

namespace cli {

// quidqt-cli ledger show, export and check: the ledger files of QUIDQT's
// loan tracker, read with the reader given.
void AddLedgerCommand(Command& program, const FileReader& read);

}  // namespace cli
