#pragma once
#include <string>
#include <vector>

#include "cli/ledger_file.h"

// ledger check: what in a ledger file is not as QUIDQT would have written it.
namespace cli {

// Whether a stored amount and the one computed again differ as the screen
// shows them, to the cent. Two amounts within a Real6's precision of each
// other do not (only an amount on a half cent can round apart so).
bool AmountsDiffer(double stored, double computed);

// Each problem on a line of its own, in file order, the ledger's lines by
// their line number (the opening line is 0): the size against the count of
// lines, a count beyond the 481 lines a ledger holds, a method or a number
// of payments that QUIDQT never writes, a date opened that is not on the
// calendar; then for every line its number, a date that is not on the
// calendar or comes before the line above's, and the balances computed
// again from the line above under the file's method (the scheduled balance
// under method E alone; the opening line from the loan's terms). None when
// the file is sound.
std::vector<std::string> LedgerProblems(const LedgerFile& file);

}  // namespace cli
