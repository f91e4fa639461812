#pragma once

#include "cli/ledger_file.h"

namespace CLI {
class App;
}

namespace cli {

class Commands;

// quidqt-cli ledger new, add, insert and delete: a ledger file kept as
// QUIDQT's loan tracker keeps it (Alt-F3's dialogue, Y, Ins and Del), read
// with the reader and saved with the writer given.
void AddLedgerEditCommands(CLI::App& ledger, Commands& commands, const FileReader& read,
                           const FileWriter& write);

}  // namespace cli
