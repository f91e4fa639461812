#pragma once
#include "cli/command.h"
#include "cli/ledger_file.h"

namespace cli {

// quidqt-cli ledger show, export and check: the ledger files of QUIDQT's
// loan tracker, read with the reader given; show's charts in UTF-8 block
// characters or ASCII.
void AddLedgerCommands(Command& ledger, const FileReader& read, bool utf8);

}  // namespace cli
