#pragma once

#include "cli/ledger_file.h"

namespace CLI {
class App;
}

namespace cli {

class Commands;

// quidqt-cli ledger show, export and check: the ledger files of QUIDQT's
// loan tracker, read with the reader given; show's charts in UTF-8 block
// characters or ASCII. Answers the ledger subcommand.
CLI::App& AddLedgerCommand(CLI::App& app, Commands& commands, const FileReader& read, bool utf8);

}  // namespace cli
