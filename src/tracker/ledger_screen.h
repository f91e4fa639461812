#pragma once
#include "services/settings/screen.h"

namespace tracker {

struct TrackerItems;

// A ledger with more lines than the table takes is shown and printed, never
// changed or saved.
enum class LedgerAccess { Edit, ReadOnly };

// The ledger of a file just opened and parsed: the loan's terms and six of
// its lines over "Add More Data (Y/N):  ". Y appends a payment line, Ins and
// Del insert and delete lines (the lines after them computed again), the
// arrows and PgUp/PgDn move the view, Alt-P prints the whole ledger when the
// printer is ready, Alt-C and F10 run the pocket calculator and help; N or
// Esc leaves. A Y that brings the ledger to its number of payments plus the
// opening line leaves by itself. The image holds every change, with its line
// count stored, for the caller to save. Read only, Y, Ins and Del are
// refused by ReadOnlyText in the prompt area and the image is left as read.
void LedgerScreen(settings::Screen screen, TrackerItems& items, LedgerAccess access);

}  // namespace tracker
